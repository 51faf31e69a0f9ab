# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# deutsch ORDNER: sets LANG to German (de_DE.UTF-8) for what the test starts
# next: the machine's own locale if it has one, else one made in ORDNER for
# this test alone, from the locales package's sources (the machine's own
# locales stay as they are); C.UTF-8 where neither is possible. Orca takes
# its language from it, Wine the Windows user's locale.
deutsch() {
    export LANG=C.UTF-8 LANGUAGE=de
    if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
        LANG=de_DE.UTF-8
    elif [ -f /usr/share/i18n/locales/de_DE ] && localedef -i de_DE -f UTF-8 "$1/locale/de_DE.UTF-8" 2>/dev/null; then
        export LOCPATH="$1/locale" LANG=de_DE.UTF-8
    fi
    unset LC_ALL
}

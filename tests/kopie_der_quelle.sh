# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# kopie_der_quelle QUELLE ZIEL: the source as a second clone would hold it,
# at another path: in a git checkout the tracked files as they stand in the
# working tree (uncommitted changes included, with nothing git ignores and
# no .git), otherwise everything but the build folder.
kopie_der_quelle() {
    local quelle="$1" ziel="$2" datei
    mkdir -p "$ziel"
    if git -C "$quelle" rev-parse --git-dir >/dev/null 2>&1; then
        (cd "$quelle" && git ls-files -z --cached --others --exclude-standard) |
            while IFS= read -r -d '' datei; do
                [ -e "$quelle/$datei" ] || [ -L "$quelle/$datei" ] || continue # deleted, not yet committed
                (cd "$quelle" && cp -P --parents "$datei" "$ziel")
            done
    else
        (cd "$quelle" && tar --exclude=./build -cf - .) | tar -xf - -C "$ziel"
    fi
}

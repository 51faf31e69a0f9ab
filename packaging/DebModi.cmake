# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Run by CPack on the finished package: the ar members of a .deb (its
# debian-binary, control and data) carry the modes CPack's own files had,
# and so the umask of whoever packaged it. They are set to rw-r--r--, as
# dpkg-deb writes them: the same package whatever the umask. The header
# fields are fixed-width text, rewritten in place (Perl is essential on
# every Debian system).
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
    if(NOT paket MATCHES "\\.deb$")
        continue()
    endif()
    execute_process(COMMAND perl -e [=[
        open(my $f, "+<:raw", $ARGV[0]) or die "$ARGV[0]: $!\n";
        my $kopf;
        read($f, $kopf, 8) == 8 && $kopf eq "!<arch>\n" or die "$ARGV[0]: not an ar archive\n";
        while (read($f, my $eintrag, 60) == 60) {
            my $stelle = tell($f) - 60;
            my $groesse = substr($eintrag, 48, 10) + 0;
            seek($f, $stelle + 40, 0); print $f sprintf("%-8s", "100644");
            seek($f, $stelle + 60 + $groesse + ($groesse % 2), 0);
        }
        close($f) or die "$ARGV[0]: $!\n";
    ]=] "${paket}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

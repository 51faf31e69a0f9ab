# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
# Running commands inside a Debian root (the Debian 13 root that
# scripts/debian13.sh makes), each in a mount namespace of its own.
# Sourced after scripts/common.sh.

# in_root ROOT COMMAND...: runs COMMAND as root inside the Debian root ROOT,
# in a mount namespace of its own, so every mount made for it (proc, sys,
# dev, a fresh /tmp, the project's clone at its own path) ends with it.
in_root() {
    local root="$1"
    shift
    unshare --mount --propagation private --fork bash -euo pipefail -c '
        root="$1" project="$2"
        shift 2
        # A mount point of its own, as a root file system is: tools that
        # change mount propagation (unshare) want one.
        mount --bind "$root" "$root"
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/run"
        mkdir -p "$root/run/lock"
        mkdir -p "$root$project"
        mount --bind "$project" "$root$project"
        cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
    ' in_root "$root" "$ROOT" "$@"
}

# in_root_overlay ROOT COMMAND...: in_root on a throwaway layer over ROOT:
# what COMMAND installs or writes is gone when it ends, so a test leaves the
# cached root as it was made.
in_root_overlay() {
    local root="$1" layer
    shift
    layer="$(mktemp -d)"
    mkdir -p "$layer/oben" "$layer/arbeit" "$layer/wurzel"
    local status=0
    unshare --mount --propagation private --fork bash -euo pipefail -c '
        source "$1/scripts/common.sh"
        source "$1/scripts/lib/debian-root.sh"
        root="$2" layer="$3"
        shift 3
        mount -t overlay overlay -o "lowerdir=$root,upperdir=$layer/oben,workdir=$layer/arbeit" "$layer/wurzel"
        in_root "$layer/wurzel" "$@"
    ' in_root_overlay "$ROOT" "$root" "$layer" "$@" || status=$?
    rm -rf "$layer"
    return "$status"
}

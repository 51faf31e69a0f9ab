#!/usr/bin/env bash
# Builds Kalkulon into build/ (installing what is missing) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$BUILD/kalkulon"

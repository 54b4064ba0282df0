# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# shellcheck shell=bash

OBRYLAN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running need on Debian 12.
OBRYLAN_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    fonts-liberation fonts-dejavu-core
)

# apt-get update once, then install exactly the packages not yet present.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$OBRYLAN_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# What the tests need besides: the desktop-file validators, a real X server for the
# end-to-end tests, and for the accessibility test a session bus, the accessibility bus and
# Debian's Python bindings of AT-SPI.
OBRYLAN_TEST_PACKAGES=(
    desktop-file-utils appstream
    xvfb xauth
    dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0
    libmpfr-dev
)

# What `cpack -G DEB` needs to compute the package's dependencies: dpkg-shlibdeps, and
# `file`, with which CPack finds the executables to hand it.
OBRYLAN_PACKAGE_BUILD_PACKAGES=(
    dpkg-dev file
)

# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run, scripts/test and scripts/package: install what is missing (on a
# fresh Debian 12 too), then configure and build.
# shellcheck shell=bash

OBRYLAN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building and running need on Debian 12 (GNU MPFR rounds the own function's elementary
# functions; libmpfr-dev brings the library, libmpfr6, with it; Qt's translation tools
# compile the English catalogue).
OBRYLAN_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libmpfr-dev
    qt6-l10n-tools qt6-tools-dev
    fonts-liberation fonts-dejavu-core
)

# What the tests need besides:
# - the validators of the desktop files and man-db for the manual page;
# - a real X server for the end-to-end tests, and for the accessibility test a session bus,
#   the accessibility bus and Debian's Python bindings of AT-SPI;
# - DejaVu Sans Condensed (fonts-dejavu-extra) for the tests with DejaVu alone, and the
#   pl_PL locale source (locales) for the tests with a decimal comma;
# - a window manager and the X tools for the desktop tests (and ImageMagick, which reads the
#   projector test's screenshot);
# - poppler's tools (pdfinfo, pdftotext, pdfimages), which read the handout's PDFs back.
OBRYLAN_TEST_PACKAGES=(
    desktop-file-utils appstream man-db
    xvfb xauth
    dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0
    fonts-dejavu-extra locales
    openbox xdotool wmctrl x11-utils imagemagick
    poppler-utils
)

# What `cpack -G DEB` needs: dpkg-shlibdeps and dpkg-buildflags (dpkg-dev), and `file`,
# with which CPack finds the executables to hand to dpkg-shlibdeps.
OBRYLAN_PACKAGE_BUILD_PACKAGES=(
    dpkg-dev file
)

# root runs apt-get itself; anyone else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Needs root: run as root or install sudo, then again: $*" >&2
        return 1
    fi
}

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
    echo "Installing: ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=900 update
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
}

# ensure_locale NAME (e.g. pl_PL.UTF-8): generate the locale for the whole system when the
# C library does not have it yet (needs the package locales).
ensure_locale() {
    local name=$1
    local normalized
    normalized=$(tr '[:upper:]' '[:lower:]' <<<"${name/UTF-8/utf8}")
    if locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$normalized"; then
        return 0
    fi
    echo "Generating the locale $name"
    local line="$name ${name#*.}"
    if grep -qE "^# *$line\$" /etc/locale.gen 2>/dev/null; then
        as_root sed -i -E "s/^# *($line)\$/\\1/" /etc/locale.gen
    elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
        echo "$line" | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen
}

# configure_and_build BUILD_DIR [cmake options...] [-- build options...]
configure_and_build() {
    local dir=$1
    shift
    local configure=() build=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    build=("$@")
    cmake -S "$OBRYLAN_ROOT" -B "$dir" -G Ninja "${configure[@]}"
    cmake --build "$dir" --parallel "$(nproc)" "${build[@]}"
}

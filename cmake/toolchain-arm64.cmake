# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for Debian's arm64 with the distribution's cross compiler and the multiarch
# arm64 libraries (Qt, MPFR); Qt's code generators and the tests' emulator come from the host.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(OBRYLAN_TRIPLET aarch64-linux-gnu)
set(OBRYLAN_QEMU qemu-aarch64-static)
# The package's Architecture field.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake)

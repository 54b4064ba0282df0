# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for Debian's armhf with the distribution's cross compiler and the multiarch
# armhf libraries (Qt, MPFR); Qt's code generators and the tests' emulator come from the host.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(OBRYLAN_TRIPLET arm-linux-gnueabihf)
set(OBRYLAN_QEMU qemu-arm-static)
# Silences notes on an argument-passing change of GCC 7.1, which concerns no code here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
# The package's Architecture field.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-debian-cross.cmake)

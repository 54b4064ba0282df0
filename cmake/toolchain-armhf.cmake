# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for Debian's armhf with the distribution's cross compiler and the multiarch
# armhf libraries (Qt, MPFR); Qt's code generators and the tests' emulator come from the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# Silences notes on an argument-passing change of GCC 7.1, which concerns no code here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)

# Target libraries only from the multiarch directories; programs from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH /)

# moc, uic and rcc of the host's qt6-base-dev-tools.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# CTest runs every test program through the user-mode emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static;-L;/)

# The package's Architecture field.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)

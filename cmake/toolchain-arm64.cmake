# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-build for Debian's arm64 with the distribution's cross compiler and the multiarch
# arm64 libraries (Qt, MPFR); Qt's code generators and the tests' emulator come from the host.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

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
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static;-L;/)

# The package's Architecture field.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)

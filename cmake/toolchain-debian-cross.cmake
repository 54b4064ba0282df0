# SPDX-License-Identifier: GPL-3.0-or-later
# What both cross toolchains share: Debian's cross compiler for OBRYLAN_TRIPLET, the
# multiarch target libraries (Qt, MPFR), Qt's code generators from the host, and the
# user-mode emulator OBRYLAN_QEMU for the tests. Set those two and
# CMAKE_SYSTEM_PROCESSOR and CPACK_DEBIAN_PACKAGE_ARCHITECTURE first, then include this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${OBRYLAN_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${OBRYLAN_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${OBRYLAN_TRIPLET})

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
set(CMAKE_CROSSCOMPILING_EMULATOR ${OBRYLAN_QEMU};-L;/)

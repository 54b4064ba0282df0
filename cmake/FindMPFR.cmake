# SPDX-License-Identifier: GPL-3.0-or-later
# Finds GNU MPFR and the GMP it is built on (Debian: libmpfr-dev) as the imported target
# MPFR::MPFR. One lookup for the program (the own function rounds its elementary functions
# with it) and the tests (their reference arithmetic). In a cross build the toolchain's
# multiarch directories are searched, so the foreign architecture's libmpfr-dev is found.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
find_library(MPFR_GMP_LIBRARY gmp)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
    REQUIRED_VARS MPFR_LIBRARY MPFR_GMP_LIBRARY MPFR_INCLUDE_DIR
    REASON_FAILURE_MESSAGE "the program needs GNU MPFR (Debian: apt-get install libmpfr-dev)")
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY MPFR_GMP_LIBRARY)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
    add_library(MPFR::GMP UNKNOWN IMPORTED)
    set_target_properties(MPFR::GMP PROPERTIES IMPORTED_LOCATION "${MPFR_GMP_LIBRARY}")
    add_library(MPFR::MPFR UNKNOWN IMPORTED)
    set_target_properties(MPFR::MPFR PROPERTIES
        IMPORTED_LOCATION "${MPFR_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES MPFR::GMP)
endif()

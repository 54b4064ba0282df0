# SPDX-License-Identifier: GPL-3.0-or-later
# The random sequence's sources: the long random test runs them, and so does the benchmark's
# reading of the memory a long session keeps.
set(OBRYLAN_RANDOM_SESSION_SOURCES)
foreach(file randomsupport.h randomsession.h randomsession.cpp randomactions.cpp
        randomexplore.cpp randomfunction.cpp randommenus.cpp randomchecks.cpp)
    list(APPEND OBRYLAN_RANDOM_SESSION_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${file})
endforeach()

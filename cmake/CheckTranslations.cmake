# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the marked texts of SOURCES into a copy of TS_FILE and fails, naming them, when any
# text has no finished English translation (new in the code, or left unfinished).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS_FILE} NAME)
file(COPY ${TS_FILE} DESTINATION ${WORK})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${WORK}/${name}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
file(READ ${WORK}/${name} catalogue)
set(space "[ \t\r\n]*")
set(comment "<(extra|translator)?comment>[^<]*</(extra|translator)?comment>")
string(REGEX MATCHALL "<source>[^<]*</source>(${space}${comment})*${space}<translation type=\"unfinished\""
    missing "${catalogue}")
list(LENGTH missing count)
if(count GREATER 0)
    set(list "")
    foreach(entry IN LISTS missing)
        string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
        string(APPEND list "  ${text}\n")
    endforeach()
    message(FATAL_ERROR "${count} text(s) have no English translation in ${TS_FILE}:\n${list}"
        "Build the target update_translations and translate them (Qt Linguist, or the file itself).")
endif()
if(output MATCHES "[Ww]arning|[Ee]rror")
    message(FATAL_ERROR "lupdate reports a fault in the marked texts:\n${output}")
endif()
file(TOUCH ${STAMP})

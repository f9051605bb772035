# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the windows' texts afresh and compares them with the web app's committed copy.
# EMULATOR runs a cross-built tool (Wine for the Windows build); empty otherwise.
execute_process(COMMAND ${EMULATOR} ${TOOL} ${OUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "web_texts failed: ${failed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "web/texts.json is not what the windows show: run\n"
                        "  ${TOOL} ${COMMITTED}\nand commit it")
endif()

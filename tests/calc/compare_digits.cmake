# Runs the digits dump (under EMULATOR when cross-built) on CORPUS and compares
# its output with RECORD, the digits every platform must give. After a change
# that is meant to alter them, refresh the record from a native build:
#   build/ci/tests/calc/calc_digits tests/fuzz/corpus > tests/calc/digits.txt
set(command ${DUMP} ${CORPUS})
if(EMULATOR)
    set(command ${EMULATOR} ${command})
endif()
execute_process(COMMAND ${command} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DUMP} failed: ${status}")
endif()
# The record has Unix line ends; a Windows program's output may not.
file(READ ${OUTPUT} produced)
string(REPLACE "\r\n" "\n" produced "${produced}")
file(READ ${RECORD} recorded)
if(NOT produced STREQUAL recorded)
    execute_process(COMMAND diff -u ${RECORD} ${OUTPUT})
    message(FATAL_ERROR "The digits differ from ${RECORD}; see the difference above.")
endif()

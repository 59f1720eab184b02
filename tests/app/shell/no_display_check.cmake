# Starts the program with no display at all: it must say so in one line on
# standard error and exit with status 1, not abort with a core dump.
execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "exit status ${status}, expected 1; stderr: ${err}")
endif()
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT err MATCHES "^hourvane: cannot open a display \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)")
    message(FATAL_ERROR "unexpected message: ${err}")
endif()

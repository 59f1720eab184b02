# Checks that a --help shows an example and that the example prints what it
# says; included by a case file, which sets
#   program  the program as the test runs it (under Wine in a cross build)
#   command  the subcommand whose --help it is, or nothing for the program's
include(${CMAKE_CURRENT_LIST_DIR}/run_example.cmake)
execute_process(COMMAND ${program} ${command} --help
    OUTPUT_VARIABLE help ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" help "${help}")
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "hourvane-cli ${command} --help: exit status ${status}, standard error [${err}]")
endif()
string(REGEX MATCH "\nUsage: hourvane-cli ${command}[^\n]*\n" usage "${help}")
# The command after "$ ", and what it prints on the indented lines after it.
string(REGEX MATCH "\nExample:\n  \\$ ([^\n]*)\n(.*)" example "${help}")
if(usage STREQUAL "" OR example STREQUAL "")
    message(FATAL_ERROR "hourvane-cli ${command} --help shows no usage line or no example:\n${help}")
endif()
set(example_command "${CMAKE_MATCH_1}")
string(REGEX MATCH "^(  [^\n]*\n)*" printed "${CMAKE_MATCH_2}")
string(REPLACE "\n  " "\n" printed "\n${printed}")
string(REGEX REPLACE "^\n(.*)\n$" "\\1" printed "${printed}")

hourvane_run_example("${program}" "${example_command}" "${CMAKE_SCRIPT_MODE_FILE}.input")
set(arguments ${example_command})
set(expected_status 0)
set(expected_out "${printed}")
set(expected_err "")
include(${CMAKE_CURRENT_LIST_DIR}/check_run.cmake)

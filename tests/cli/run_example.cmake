# hourvane_run_example(PROGRAM_LIST COMMAND INPUT_FILE) runs the command of
# an example as a shell would, and sets out, err and status in the caller.
# COMMAND is "hourvane-cli ARGUMENTS", or "printf 'TEXT' | hourvane-cli
# ARGUMENTS" for an example that reads standard input, TEXT's \n line ends.
# The standard input is written to INPUT_FILE, empty when the example has
# none, so that no example waits for a terminal.
function(hourvane_run_example program command input_file)
    set(input "")
    if(command MATCHES "^printf '([^']*)' \\| hourvane-cli (.*)$")
        string(REPLACE "\\n" "\n" input "${CMAKE_MATCH_1}")
        set(arguments "${CMAKE_MATCH_2}")
    elseif(command MATCHES "^hourvane-cli (.*)$")
        set(arguments "${CMAKE_MATCH_1}")
    else()
        message(FATAL_ERROR "not the command of an example: ${command}")
    endif()
    file(WRITE "${input_file}" "${input}")
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    execute_process(COMMAND ${program} ${arguments} INPUT_FILE "${input_file}"
        OUTPUT_VARIABLE printed_out ERROR_VARIABLE printed_err RESULT_VARIABLE printed_status)
    set(out "${printed_out}" PARENT_SCOPE)
    set(err "${printed_err}" PARENT_SCOPE)
    set(status "${printed_status}" PARENT_SCOPE)
endfunction()

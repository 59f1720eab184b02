# Checks the exact bytes one run of hourvane-cli writes on standard output,
# where the check of check_run.cmake reads lines: a byte-order mark and
# CR LF line ends too. Included by the case files tests/cli/CMakeLists.txt
# generates, which run the program with its standard output into out_file
# and set, besides status and err:
#   arguments        the arguments it was given, for the failure message
#   expected_status  its exit status
#   expected_file    a file holding the bytes expected on standard output
#   expected_err     the whole of standard error, without the last line end
file(READ "${out_file}" out HEX)
file(READ "${expected_file}" wanted_out HEX)
set(failures)
if(NOT status STREQUAL expected_status)
    string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()
if(NOT out STREQUAL wanted_out)
    string(APPEND failures "standard output in hexadecimal\n[${out}]\nexpected\n[${wanted_out}]\n")
endif()
set(wanted_err "${expected_err}")
if(NOT wanted_err STREQUAL "")
    string(APPEND wanted_err "\n")
endif()
if(NOT err STREQUAL wanted_err)
    string(APPEND failures "standard error\n[${err}]\nexpected\n[${wanted_err}]\n")
endif()
if(failures)
    list(JOIN arguments " " shown)
    message(FATAL_ERROR "hourvane-cli ${shown}:\n${failures}")
endif()

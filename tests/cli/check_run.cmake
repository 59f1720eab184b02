# Checks one run of hourvane-cli against what its case expects; included by
# the case files tests/cli/CMakeLists.txt generates, which run the program
# and set, besides its output (out, err, status):
#   arguments        the arguments it was given, for the failure message
#   expected_status  0, 1 (a refused input) or 2 (a usage error)
#   expected_out     the whole of standard output, without the last line end
#   expected_err     standard error likewise; for a usage error, the reason
#                    after "hourvane-cli: ", which the usage must follow,
#                    but for one in JSON ("{..."), the whole of it
# A Windows program ends its lines with CR LF.
string(REPLACE "\r\n" "\n" out "${out}")
string(REPLACE "\r\n" "\n" err "${err}")

function(with_line_end variable text)
    if(text STREQUAL "")
        set(${variable} "" PARENT_SCOPE)
    else()
        set(${variable} "${text}\n" PARENT_SCOPE)
    endif()
endfunction()

set(failures)
if(NOT status STREQUAL expected_status)
    string(APPEND failures "exit status ${status}, expected ${expected_status}\n")
endif()
with_line_end(wanted_out "${expected_out}")
if(NOT out STREQUAL wanted_out)
    string(APPEND failures "standard output\n[${out}]\nexpected\n[${wanted_out}]\n")
endif()
string(FIND "${expected_err}" "{" json_at)
if(expected_status EQUAL 2 AND NOT json_at EQUAL 0)
    set(wanted_err "hourvane-cli: ${expected_err}\nUsage: hourvane-cli ")
    string(FIND "${err}" "${wanted_err}" found)
    if(NOT found EQUAL 0)
        string(APPEND failures "standard error\n[${err}]\ndoes not begin with\n[${wanted_err}]\n")
    endif()
else()
    with_line_end(wanted_err "${expected_err}")
    if(NOT err STREQUAL wanted_err)
        string(APPEND failures "standard error\n[${err}]\nexpected\n[${wanted_err}]\n")
    endif()
endif()

if(failures)
    list(JOIN arguments " " shown)
    message(FATAL_ERROR "hourvane-cli ${shown}:\n${failures}")
endif()

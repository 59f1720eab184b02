# Validates the metainfo as a software centre's build would, network checks
# included: every address it names must be reachable. On a machine that
# reaches no server, the network checks of the addresses a build names fail
# for that reason alone, and only such failures are let through; an address
# that a server answers for with an error, or any other issue, fails.
#
#     cmake -DAPPSTREAMCLI=... -DMETAINFO=... -P metainfo_check.cmake
cmake_minimum_required(VERSION 3.25)

foreach(argument APPSTREAMCLI METAINFO)
    if("${${argument}}" STREQUAL "")
        message(FATAL_ERROR "metainfo_check.cmake needs -D${argument}=...")
    endif()
endforeach()

# --strict fails on every issue above the pedantic ones.
execute_process(COMMAND ${APPSTREAMCLI} validate --strict ${METAINFO}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(status EQUAL 0)
    return()
endif()

# The report gives each issue as "S: ID:LINE: TAG" and its hint on the lines
# after it; S is E (error), W (warning), I (info) or P (pedantic).
set(network_tags url-not-reachable screenshot-image-not-found screenshot-video-not-found)
set(unreachable "(Could not resolve host|Could not connect|Couldn't connect|Network is unreachable)")
string(REPLACE ";" "\\;" report_text "${report}")
string(REPLACE "\n" ";" lines "${report_text}")
set(failing "")
set(network_only ON)
set(issue "")
macro(close_issue)
    if(issue MATCHES "^[EW]: [^ ]*: ([a-z0-9-]+)")
        set(tag ${CMAKE_MATCH_1})
        string(REGEX REPLACE "[ \t]+" " " flat "${issue}")
        list(FIND network_tags ${tag} network)
        if(network EQUAL -1 OR NOT flat MATCHES "${unreachable}")
            set(network_only OFF)
        endif()
        string(APPEND failing "${issue}\n")
    endif()
    set(issue "")
endmacro()
foreach(line IN LISTS lines)
    if(line MATCHES "^[EWIP]: ")
        close_issue()
        set(issue "${line}")
    elseif(line MATCHES "^[ \t]" AND issue)
        string(APPEND issue " ${line}")
    else()
        close_issue()
    endif()
endforeach()
close_issue()

if(NOT failing OR NOT network_only)
    message(FATAL_ERROR "appstreamcli validate --strict ${METAINFO} failed:\n${report}")
endif()
message(STATUS "Only the network checks failed, for want of a network:\n${failing}")

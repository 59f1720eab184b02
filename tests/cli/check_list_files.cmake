# Runs `hourvane-cli sum` on each file of tests/sum/files and checks its
# total, its lines counted and the lines it did not count against the
# expectations there, which the Time Sum window's test reads too, so that
# the two cannot come to differ. Included by its case file, which sets:
#   program       the program's command, as a list
#   files_folder  the folder of the files and of expected_sums.txt
file(STRINGS ${files_folder}/expected_sums.txt rows ENCODING UTF-8)
set(failures)
if(NOT rows)
    set(failures "no file to check in ${files_folder}/expected_sums.txt")
endif()
foreach(row IN LISTS rows)
    if(row MATCHES "^#" OR row STREQUAL "")
        continue()
    endif()
    string(REPLACE " | " ";" fields "${row}")
    list(POP_FRONT fields name total counted)
    set(wanted_err "")
    set(wanted_status 0)
    foreach(reason IN LISTS fields)
        string(APPEND wanted_err "${name}:${reason}\n")
        set(wanted_status 1)
    endforeach()
    execute_process(COMMAND ${program} sum ${name} WORKING_DIRECTORY ${files_folder}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    # A Windows program ends its lines with CR LF.
    string(REPLACE "\r\n" "\n" out "${out}")
    string(REPLACE "\r\n" "\n" err "${err}")
    string(REGEX MATCH "total [^\n]*" shown_total "${out}")
    string(REGEX MATCH "\nlines [^\n]*" shown_counted "${out}")
    if(NOT shown_total STREQUAL "total ${total}" OR NOT shown_counted STREQUAL "\nlines ${counted}"
            OR NOT err STREQUAL wanted_err OR NOT status STREQUAL wanted_status)
        string(APPEND failures "sum ${name}: status ${status}, standard output\n[${out}]\n"
            "standard error\n[${err}]\nexpected status ${wanted_status}, total ${total}, "
            "lines ${counted}, standard error\n[${wanted_err}]\n")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures}")
endif()

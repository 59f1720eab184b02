# Starts the program where it can reach no display: each time it must say so
# in one line on standard error, naming what it tried and what a person can
# do, and exit with status 1, not abort with a core dump.
set(advice "start it in a desktop session (X11 or Wayland), from one over ssh -X, or on a virtual X server that a VNC viewer shows (Xvfb and x11vnc)")
# Each case: the arguments of `env` it starts with, then what the line says
# was tried.
set(cases
    "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
    "neither DISPLAY nor WAYLAND_DISPLAY is set"
    # No X server answers on that display number.
    "-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000"
    "no connection to DISPLAY=:65000"
    "-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
    "the platform \"xcb\" did not start"
)
while(cases)
    list(POP_FRONT cases environment tried)
    separate_arguments(environment UNIX_COMMAND "${environment}")
    execute_process(
        COMMAND env ${environment} ${PROGRAM}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 30)
    set(expected "hourvane: cannot open a display (${tried}); ${advice}\n")
    if(NOT status STREQUAL "1" OR NOT err STREQUAL expected)
        list(JOIN environment " " environment)
        message(SEND_ERROR "started with env ${environment}: exit status ${status}, expected 1; "
            "stderr:\n${err}expected:\n${expected}")
    endif()
endwhile()

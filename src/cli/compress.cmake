# gzip -9n of one file, without its name and time inside, so that the same
# page always compresses to the same bytes:
#     cmake -DGZIP=... -DIN=... -DOUT=... -P compress.cmake
execute_process(COMMAND ${GZIP} -9nc ${IN} OUTPUT_FILE ${OUT} COMMAND_ERROR_IS_FATAL ANY)

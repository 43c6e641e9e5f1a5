# cmake -DCONVERT=convert -DOUTPUT=kelvara.ico -P MakeIcon.cmake: draws the
# programs' icon, a crate on the programs' clear colour, at the sizes Windows
# shows (Explorer, the task bar, a window's corner).
execute_process(COMMAND "${CONVERT}" -size 256x256 xc:none
                        -fill "#334d4d" -draw "roundrectangle 0,0 255,255 44,44"
                        -fill "#b07a40" -stroke "#5c3b1c" -strokewidth 14
                        -draw "rectangle 52,52 203,203" -draw "line 52,52 203,203" -draw "line 52,203 203,52"
                        -define icon:auto-resize=256,64,48,32,16 "${OUTPUT}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "${CONVERT} could not draw ${OUTPUT} (${result})")
endif()

# cmake -DSOURCE=<abc> -DOUTPUT=<ogg> -DWORK=<folder> -DLEVEL=<peak dB> -DSOUNDFONT=<sf2>
#       -DABC2MIDI=... -DFLUIDSYNTH=... -DSOX=... -DOGGENC=... -P RenderMusic.cmake
# Renders a tune as a seamless loop. The tune says how long one pass is with a comment line
# "% loop: N bars"; whatever rings on past the last bar (the release of the final notes) is laid
# over the start, so the loop sounds as if it had been playing before.
cmake_minimum_required(VERSION 3.25)
set(rate 44100)
file(STRINGS "${SOURCE}" meter REGEX "^M: *[0-9]+/[0-9]+")
file(STRINGS "${SOURCE}" tempo REGEX "^Q: *[0-9]+/[0-9]+ *= *[0-9]+")
file(STRINGS "${SOURCE}" bars REGEX "^% *loop: *[0-9]+ bars")
if(NOT meter OR NOT tempo OR NOT bars)
  message(FATAL_ERROR "${SOURCE}: a loop needs an M: meter, a Q: 1/4=120 tempo and a '% loop: N bars' line")
endif()
string(REGEX MATCH "([0-9]+)/([0-9]+)" _ "${meter}")
set(beats ${CMAKE_MATCH_1})
set(beat_unit ${CMAKE_MATCH_2})
string(REGEX MATCH "([0-9]+)/([0-9]+) *= *([0-9]+)" _ "${tempo}")
set(tempo_num ${CMAKE_MATCH_1})
set(tempo_den ${CMAKE_MATCH_2})
set(per_minute ${CMAKE_MATCH_3})
string(REGEX MATCH "([0-9]+) bars" _ "${bars}")
# One bar lasts (beats / beat_unit) / (tempo_num / tempo_den) tempo beats of 60 / per_minute s.
math(EXPR samples "${CMAKE_MATCH_1} * ${beats} * ${tempo_den} * 60 * ${rate} / (${beat_unit} * ${tempo_num} * ${per_minute})")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    list(GET ARGN 0 tool)
    message(FATAL_ERROR "${SOURCE}: ${tool} failed")
  endif()
endfunction()

file(MAKE_DIRECTORY "${WORK}")
run("${ABC2MIDI}" "${SOURCE}" -o "${WORK}/tune.mid")
run("${FLUIDSYNTH}" -ni -q -g 0.6 -r ${rate} -F "${WORK}/render.wav" "${SOUNDFONT}" "${WORK}/tune.mid")
run("${SOX}" -V1 "${WORK}/render.wav" "${WORK}/pass.wav" pad 0 ${samples}s trim 0 ${samples}s)
run("${SOX}" -V1 "${WORK}/render.wav" "${WORK}/tail.wav" trim ${samples}s)
run("${SOX}" -V1 -m "${WORK}/pass.wav" "${WORK}/tail.wav" "${WORK}/loop.wav" norm ${LEVEL})
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
run("${OGGENC}" -Q -q 4 -o "${OUTPUT}" "${WORK}/loop.wav")

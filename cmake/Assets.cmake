# Builds the game's pictures and sounds from their text sources under assets/ into
# ${FS_ASSET_DIR}, one command per file, so that a change rebuilds only what it touches:
#   assets/art/<path>.svg                       -> <path>.png
#   assets/art/<family>/_template.svg + _variants.tsv  -> <family>/<row>.png for every row
#   assets/art/<folder>/_template.svg + _variants.from naming <family> -> <folder>/<row>.png for every
#     row of <family>/_variants.tsv
#   assets/sound/effects.tsv (clip, peak dB, sox synthesis) -> <clip>.ogg
#   assets/sound/music/<clip>.abc               -> <clip>.ogg, a seamless loop
# Every picture may write {{name}} for a colour of assets/art/palette.tsv.
include(${CMAKE_CURRENT_LIST_DIR}/Tsv.cmake)

find_program(FS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FS_SOX sox REQUIRED)
find_program(FS_ABC2MIDI abc2midi REQUIRED)
find_program(FS_FLUIDSYNTH fluidsynth REQUIRED)
find_program(FS_OGGENC oggenc REQUIRED)
find_file(FS_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(FS_ASSET_SOURCE ${CMAKE_SOURCE_DIR}/assets)
set(FS_ASSET_WORK ${CMAKE_BINARY_DIR}/asset-work)
# Music is heard at about -18 dBFS RMS; every effect is louder, so a click is heard over it.
set(FS_MUSIC_RMS_DB -18)

set(art ${FS_ASSET_SOURCE}/art)
set(palette ${art}/palette.tsv)
set(render_svg ${CMAKE_CURRENT_LIST_DIR}/RenderSvg.cmake)
set(tsv_reader ${CMAKE_CURRENT_LIST_DIR}/Tsv.cmake)
set(asset_outputs "")

# A picture from its SVG; a family's picture from its template and its row of the table.
function(fs_picture source name)
  cmake_parse_arguments(ARG "" "TABLE;ROW" "" ${ARGN})
  set(output ${FS_ASSET_DIR}/${name}.png)
  set(variant "")
  if(ARG_TABLE)
    set(variant -DTABLE=${ARG_TABLE} -DROW=${ARG_ROW})
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DPALETTE=${palette} -DWORK=${FS_ASSET_WORK}/art/${name}.svg
            -DOUTPUT=${output} -DRSVG=${FS_RSVG_CONVERT} ${variant} -P ${render_svg}
    DEPENDS ${source} ${ARG_TABLE} ${palette} ${render_svg} ${tsv_reader}
    COMMENT "Drawing ${name}" VERBATIM)
  set(asset_outputs ${asset_outputs} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*.svg)
list(FILTER pictures EXCLUDE REGEX "(^|/)_template\\.svg$")
# The web app's icon is drawn for the page (cmake/WebGame.cmake), not packed with the game.
list(FILTER pictures EXCLUDE REGEX "^web/")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" "" name ${picture})
  fs_picture(${art}/${picture} ${name})
endforeach()

file(GLOB_RECURSE families CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*/_variants.tsv)
foreach(table IN LISTS families)
  get_filename_component(family ${table} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art}/${table})
  fs_read_tsv(${art}/${table} variant)
  foreach(row IN LISTS variant_ROWS)
    fs_picture(${art}/${family}/_template.svg ${family}/${row} TABLE ${art}/${table} ROW ${row})
  endforeach()
endforeach()

# A family drawn from another's rows (a strip's thumbnails, the model's eyelids in her skin
# tones) names that family in _variants.from instead of keeping a copy of its table:
# <folder>/_template.svg + <family>/_variants.tsv -> <folder>/<row>, so a colour changed for one
# changes the other too.
file(GLOB_RECURSE borrowed CONFIGURE_DEPENDS RELATIVE ${art} ${art}/*/_variants.from)
foreach(from IN LISTS borrowed)
  get_filename_component(folder ${from} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art}/${from})
  file(STRINGS ${art}/${from} family LIMIT_COUNT 1)
  set(table ${art}/${family}/_variants.tsv)
  if(NOT EXISTS ${table})
    message(FATAL_ERROR "${folder}: _variants.from names ${family}, which has no _variants.tsv")
  endif()
  fs_read_tsv(${table} variant)
  foreach(row IN LISTS variant_ROWS)
    fs_picture(${art}/${folder}/_template.svg ${folder}/${row} TABLE ${table} ROW ${row})
  endforeach()
endforeach()

set(effects ${FS_ASSET_SOURCE}/sound/effects.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${effects})
fs_read_tsv(${effects} effect)
# Effects are Ogg Vorbis like the music: a tenth of the WAV's size, which the browser build
# downloads, and every platform's sound layer decodes it.
foreach(clip IN LISTS effect_ROWS)
  set(output ${FS_ASSET_DIR}/${clip}.ogg)
  get_filename_component(folder ${output} DIRECTORY)
  separate_arguments(synthesis UNIX_COMMAND "${effect_${clip}_sox}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${FS_SOX} -V1 -n -r 44100 -c 1 -C 5 ${output} ${synthesis} norm ${effect_${clip}_peak}
    DEPENDS ${effects}
    COMMENT "Sounding ${clip}" VERBATIM)
  list(APPEND asset_outputs ${output})
endforeach()

set(music ${FS_ASSET_SOURCE}/sound/music)
set(render_music ${CMAKE_CURRENT_LIST_DIR}/RenderMusic.cmake)
file(GLOB_RECURSE tunes CONFIGURE_DEPENDS RELATIVE ${music} ${music}/*.abc)
foreach(tune IN LISTS tunes)
  string(REGEX REPLACE "\\.abc$" "" clip ${tune})
  set(output ${FS_ASSET_DIR}/${clip}.ogg)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${music}/${tune} -DOUTPUT=${output} -DWORK=${FS_ASSET_WORK}/music/${clip}
            -DLEVEL=${FS_MUSIC_RMS_DB} -DSOUNDFONT=${FS_SOUNDFONT} -DABC2MIDI=${FS_ABC2MIDI}
            -DFLUIDSYNTH=${FS_FLUIDSYNTH} -DSOX=${FS_SOX} -DOGGENC=${FS_OGGENC} -P ${render_music}
    DEPENDS ${music}/${tune} ${render_music}
    COMMENT "Playing ${clip} into a loop" VERBATIM)
  list(APPEND asset_outputs ${output})
endforeach()

add_custom_target(fs_assets ALL DEPENDS ${asset_outputs})
# Whatever runs the game finds its pictures and sounds built.
add_dependencies(fashion-studio fs_assets)
if(TARGET fs_tests)
  add_dependencies(fs_tests fs_assets)
endif()

add_test(NAME assets.svg-substitution
  COMMAND ${CMAKE_COMMAND} -DRENDER_SVG=${render_svg} -DRSVG=${FS_RSVG_CONVERT} -DWORK=${FS_ASSET_WORK}/check
          -P ${CMAKE_SOURCE_DIR}/tests/assets/SvgSubstitution.cmake)

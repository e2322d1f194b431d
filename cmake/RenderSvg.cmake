# cmake -DSOURCE=<svg> -DPALETTE=<tsv> -DWORK=<svg to write> -DOUTPUT=<png> -DRSVG=<rsvg-convert>
#       [-DTABLE=<variants tsv> -DROW=<name>] [-DSIZE=<pixels>] -P RenderSvg.cmake
# Fills the {{placeholders}} of one picture (from its row of the variants table, then from the
# palette) and renders it at the size its width and height attributes give, or SIZE pixels square.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Tsv.cmake)

file(READ "${SOURCE}" svg)
set(picture "${SOURCE}")

if(DEFINED TABLE)
  set(picture "${SOURCE}, row '${ROW}' of ${TABLE}")
  fs_read_tsv("${TABLE}" variant)
  list(REMOVE_AT variant_COLUMNS 0)
  foreach(column IN LISTS variant_COLUMNS)
    string(REPLACE "{{${column}}}" "${variant_${ROW}_${column}}" svg "${svg}")
  endforeach()
endif()

# After the row, so that a cell may name a palette colour.
file(STRINGS "${PALETTE}" entries REGEX "^[^\t]+\t")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([^\t]+)\t([^\t\r]*)" _ "${entry}")
  string(REPLACE "{{${CMAKE_MATCH_1}}}" "${CMAKE_MATCH_2}" svg "${svg}")
endforeach()

string(REGEX MATCH "{{[^}]*}}" unfilled "${svg}")
if(unfilled)
  message(FATAL_ERROR "${picture}: nothing gives ${unfilled}")
endif()

file(WRITE "${WORK}" "${svg}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(size "")
if(DEFINED SIZE)
  set(size --width ${SIZE} --height ${SIZE})
endif()
execute_process(COMMAND "${RSVG}" --format png ${size} --output "${OUTPUT}" "${WORK}" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${picture}: rsvg-convert could not render it")
endif()

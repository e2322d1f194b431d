# cmake -DRENDER_SVG=<RenderSvg.cmake> -DRSVG=<rsvg-convert> -DWORK=<folder> -P SvgSubstitution.cmake
# A family's row fills its template's {{columns}} (a cell may hold semicolons or name a palette
# colour), the palette fills the rest, and a placeholder nothing fills stops the build by name.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/palette.tsv" "rose\t#e0559a\nplum\t#6b2a48\n")
file(WRITE "${WORK}/_template.svg"
  "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'><rect width='2' height='2' style='{{look}}'/>"
  "<rect x='2' width='2' height='2' fill='{{trim}}'/></svg>")
file(WRITE "${WORK}/_variants.tsv" "name\tlook\ttrim\nfirst\tfill:#123456;opacity:1\t{{plum}}\nsecond\tfill:{{rose}}\t#000000\n")

function(render row)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK}/_template.svg -DPALETTE=${WORK}/palette.tsv
                          -DWORK=${WORK}/${row}.svg -DOUTPUT=${WORK}/out/${row}.png -DRSVG=${RSVG}
                          -DTABLE=${WORK}/_variants.tsv -DROW=${row} -P ${RENDER_SVG}
                  RESULT_VARIABLE failed ERROR_VARIABLE errors)
  set(failed "${failed}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_drawn row text)
  render(${row})
  file(READ "${WORK}/${row}.svg" drawn)
  string(FIND "${drawn}" "${text}" at)
  if(failed OR at EQUAL -1 OR NOT EXISTS "${WORK}/out/${row}.png")
    message(FATAL_ERROR "row ${row}: wanted ${text} and a picture, got: ${drawn} ${errors}")
  endif()
endfunction()

expect_drawn(first "style='fill:#123456;opacity:1'/><rect x='2' width='2' height='2' fill='#6b2a48'")
expect_drawn(second "style='fill:#e0559a'")

file(APPEND "${WORK}/_variants.tsv" "third\tfill:{{ruby}}\t#000000\n")
render(third)
string(FIND "${errors}" "{{ruby}}" named)
if(NOT failed OR named EQUAL -1 OR EXISTS "${WORK}/out/third.png")
  message(FATAL_ERROR "an unknown colour must stop the build by name, got: ${errors}")
endif()

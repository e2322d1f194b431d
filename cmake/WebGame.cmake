# The game in a browser: the same libraries, the player's store in IndexedDB, the canvas in a
# page, and the built assets packed into one download. Included from src/ when emscripten builds.
get_target_property(platform_sources fs_platform SOURCES)
list(FILTER platform_sources EXCLUDE REGEX "/platform/(Sqlite[A-Za-z]*|PlayerStore|ChildProcess|CurlWebRequests|ParallelDeflate|PngEncoder|PngFiles)\\.cpp$")
file(GLOB web_platform_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/*.cpp)
set_property(TARGET fs_platform PROPERTY SOURCES ${platform_sources} ${web_platform_sources})
# The packed assets sit at one fixed path of the page's file system.
set_property(TARGET fs_platform PROPERTY COMPILE_DEFINITIONS FS_ASSET_DIR="/assets")
set_property(TARGET fs_platform PROPERTY INTERFACE_COMPILE_DEFINITIONS FS_ASSET_DIR="/assets")
set_target_properties(fashion-studio PROPERTIES EXCLUDE_FROM_ALL ON)

set(FS_WEB_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB web_app_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp)
add_executable(fashion-studio-web ${web_app_sources})
target_link_libraries(fashion-studio-web PRIVATE fs_app)
set(glue ${PROJECT_SOURCE_DIR}/web/store.js)
set_target_properties(fashion-studio-web PROPERTIES
  OUTPUT_NAME index SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${FS_WEB_SITE} LINK_DEPENDS ${glue})
target_link_options(fashion-studio-web PRIVATE
  --pre-js ${glue}
  "SHELL:--preload-file ${FS_ASSET_DIR}@/assets"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall)
add_dependencies(fashion-studio-web fs_assets)

# The web app's icons, from its picture: the filled-in SVG itself (the favicon) and PNGs at the
# sizes phones and browsers ask for.
find_program(FS_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FS_BROTLI brotli REQUIRED)
set(icon_source ${PROJECT_SOURCE_DIR}/assets/art/web/icon.svg)
set(icons ${FS_WEB_SITE}/icons)
add_custom_command(OUTPUT ${icons}/icon.svg ${icons}/icon-512.png
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${icon_source} -DPALETTE=${PROJECT_SOURCE_DIR}/assets/art/palette.tsv
          -DWORK=${icons}/icon.svg -DOUTPUT=${icons}/icon-512.png -DRSVG=${FS_RSVG_CONVERT}
          -P ${PROJECT_SOURCE_DIR}/cmake/RenderSvg.cmake
  DEPENDS ${icon_source} ${PROJECT_SOURCE_DIR}/assets/art/palette.tsv ${PROJECT_SOURCE_DIR}/cmake/RenderSvg.cmake
  COMMENT "Drawing the web app's icon" VERBATIM)
set(icon_files ${icons}/icon.svg ${icons}/icon-512.png)
foreach(size 32 180 192)
  add_custom_command(OUTPUT ${icons}/icon-${size}.png
    COMMAND ${FS_RSVG_CONVERT} --width ${size} --height ${size} --output ${icons}/icon-${size}.png ${icons}/icon.svg
    DEPENDS ${icons}/icon.svg VERBATIM)
  list(APPEND icon_files ${icons}/icon-${size}.png)
endforeach()

# The page (our own, not emscripten's minifying template), the manifest and the offline worker,
# named after the build they belong to, and every file stored precompressed beside itself.
set(page_sources ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/web/pack-site.py)
add_custom_command(OUTPUT ${FS_WEB_SITE}/index.html ${FS_WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${FS_WEB_SITE}/manifest.webmanifest
  COMMAND python3 ${PROJECT_SOURCE_DIR}/web/pack-site.py ${FS_WEB_SITE}
          --page ${PROJECT_SOURCE_DIR}/web/index.html --worker ${PROJECT_SOURCE_DIR}/web/sw.js --brotli ${FS_BROTLI}
  DEPENDS fashion-studio-web $<TARGET_FILE:fashion-studio-web> ${icon_files} ${page_sources}
          ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest
  COMMENT "Packing the web site" VERBATIM)
add_custom_target(fs_web_site ALL DEPENDS ${FS_WEB_SITE}/index.html ${FS_WEB_SITE}/sw.js)

set(stb_library ${PROJECT_SOURCE_DIR}/web/StbLibrary.cpp)
target_sources(fs_engine PRIVATE ${stb_library})
set_source_files_properties(${stb_library} PROPERTIES COMPILE_OPTIONS -w)

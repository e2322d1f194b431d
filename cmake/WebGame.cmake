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
# The page is our own file, copied as it stands (emscripten's page templating would minify it).
add_custom_command(TARGET fashion-studio-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/index.html ${FS_WEB_SITE}/index.html)
target_link_options(fashion-studio-web PRIVATE
  --pre-js ${glue}
  "SHELL:--preload-file ${FS_ASSET_DIR}@/assets"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall)
add_dependencies(fashion-studio-web fs_assets)

set(stb_library ${PROJECT_SOURCE_DIR}/web/StbLibrary.cpp)
target_sources(fs_engine PRIVATE ${stb_library})
set_source_files_properties(${stb_library} PROPERTIES COMPILE_OPTIONS -w)

# The browser build compiles with emscripten, whose sysroot holds none of Debian's libraries: the
# header-only ones are taken from Debian's headers, staged so that no other host header is seen.
set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(COPY /usr/include/nlohmann DESTINATION ${web_include})

add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES /usr/include/stb)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})
# The store is IndexedDB and the page has one thread; these stand in for the desktop's links.
add_library(PkgConfig::SQLITE INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
# Web requests go through the browser's fetch and pictures are encoded with stb (see src/platform/web/).
add_library(PkgConfig::CURL INTERFACE IMPORTED)
add_library(PkgConfig::PNG INTERFACE IMPORTED)
add_library(PkgConfig::ZLIB INTERFACE IMPORTED)

# The ad layer and routines catch failures; emscripten leaves catching off unless asked. Routines
# hand over to each other by tail calls (every current browser has them).
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
# Standard headers this emscripten's libc++ lacks or keeps under other names.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)

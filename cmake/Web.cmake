# The web build's libraries: static libraries that scripts/web builds with emscripten from
# Debian's sources into one prefix (LS_WEB_DEPS), given the names the rest of the build links.
# Header-only libraries come from the machine's own packages, each through a folder of its own,
# since the machine's whole include folder would shadow emscripten's C++ library.
set(LS_WEB_DEPS "" CACHE PATH "Prefix holding the web build's libraries (scripts/web sets it)")
if(NOT IS_DIRECTORY "${LS_WEB_DEPS}/include/SDL2")
  message(FATAL_ERROR "LS_WEB_DEPS='${LS_WEB_DEPS}' holds no SDL2: build with bash scripts/web")
endif()

set(ls_web_headers "${CMAKE_BINARY_DIR}/host-headers")
foreach(folder IN ITEMS nlohmann glm)
  if(NOT EXISTS "${ls_web_headers}/${folder}")
    file(MAKE_DIRECTORY "${ls_web_headers}")
    file(CREATE_LINK "/usr/include/${folder}" "${ls_web_headers}/${folder}" SYMBOLIC)
  endif()
endforeach()

# ls_web_library(<target> <archives in LS_WEB_DEPS/lib, most dependent first>)
function(ls_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARGN PREPEND "${LS_WEB_DEPS}/lib/")
  # SDL2's own folder first: emscripten's sysroot carries SDL 1 headers of the same names.
  target_include_directories(${target} BEFORE INTERFACE "${LS_WEB_DEPS}/include/SDL2"
                                                        "${LS_WEB_DEPS}/include")
  target_link_libraries(${target} INTERFACE ${ARGN})
endfunction()

ls_web_library(PkgConfig::PNG libpng16.a libz.a)
ls_web_library(PkgConfig::SDL2 libSDL2_ttf.a libSDL2_image.a libharfbuzz.a libfreetype.a
               libpng16.a libz.a libSDL2.a)
ls_web_library(PkgConfig::COLOURING_BOOK libcairo.a libpixman-1.a libharfbuzz.a libfreetype.a
               libz.a)
target_include_directories(PkgConfig::COLOURING_BOOK INTERFACE "${LS_WEB_DEPS}/include/cairo"
                           "${LS_WEB_DEPS}/include/harfbuzz" "${LS_WEB_DEPS}/include/freetype2")
ls_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a libvorbisfile.a libvorbis.a libogg.a
               libSDL2.a)
# No fontconfig in a browser: the fonts travel with the assets.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED GLOBAL)
target_compile_definitions(PkgConfig::FONTCONFIG INTERFACE LS_BUNDLED_FONTS)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${ls_web_headers}")
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
target_include_directories(glm::glm INTERFACE "${ls_web_headers}")

# The executable becomes the page's module (little-shapes.js and .wasm); the page, the assets'
# package and the service worker around it are written by scripts/web.
function(ls_web_module)
  set_target_properties(little-shapes PROPERTIES SUFFIX ".js")
  target_link_options(little-shapes PRIVATE
    # The engine's loop and the script runner give the browser its turn where they wait for
    # the next frame, so the same code runs here and on the desktop.
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_ls_queue_script,_ls_page_back
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=ls_sdl_sound_needs
    --js-library ${PROJECT_SOURCE_DIR}/web/module-library.js
    -lidbfs.js --pre-js ${PROJECT_SOURCE_DIR}/web/module-pre.js)
  set_property(TARGET little-shapes APPEND PROPERTY LINK_DEPENDS
               ${PROJECT_SOURCE_DIR}/web/module-pre.js ${PROJECT_SOURCE_DIR}/web/module-library.js)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL ls_web_module)

# The libraries that the engine stands on. packages.txt names their Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image libpng vorbisfile glesv2 freetype2 bullet sqlite3 yaml-cpp libcurl)
# Their feature macros would keep the precompiled header from being used.
set_property(TARGET PkgConfig::WRAPPED PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)

add_library(unpackaged INTERFACE)  # those that come without a pkg-config file
foreach(name tinygltf Recast Detour DetourCrowd)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(unpackaged INTERFACE ${${name}_LIBRARY})
endforeach()
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(unpackaged SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})

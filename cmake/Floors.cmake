# One precompiled header serves every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges> <span>
  <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_precompiled_header target)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_floor(NAME [FOLDERS ...] [ON floor]): a library of every source in the folders (by default the one
# called NAME) that may use the floor it stands on, and those below.
function(add_floor name)
  cmake_parse_arguments(FLOOR "" "ON" "FOLDERS" ${ARGN})
  if(NOT FLOOR_FOLDERS)
    set(FLOOR_FOLDERS ${name})
  endif()
  list(TRANSFORM FLOOR_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${FLOOR_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/(main|jvm[a-z_]*)\\.cpp$")  # these have targets of their own
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PUBLIC ${FLOOR_ON})
  use_precompiled_header(${name})
endfunction()

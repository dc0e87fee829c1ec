# All code is compiled with the same definitions, so that one precompiled header serves every target. It holds the
# standard library, GLM, fmt and the scene model, which nearly every file includes.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
include_directories(${PROJECT_SOURCE_DIR}/src)
link_libraries(fmt::fmt glm::glm)

set(SCRIMO_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> <engine/scene/component.h>)
file(GLOB SCRIMO_SCENE_HEADERS src/engine/log/*.h src/engine/math/*.h src/engine/scene/*.h src/engine/time/wall_clock.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SCRIMO_SCENE_HEADERS})

function(scrimo_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${SCRIMO_COMMON_HEADERS} ${ARGN})
    # No two builds of a precompiled header are alike, so ccache is told what went into it instead.
    string(SHA1 recipe "${SCRIMO_COMMON_HEADERS} ${ARGN} ${fmt_VERSION} ${glm_VERSION} ${GTest_VERSION}")
    foreach(header IN LISTS SCRIMO_SCENE_HEADERS)
        file(SHA1 ${header} hash)
        string(APPEND recipe " ${hash}")
    endforeach()
    file(GENERATE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
         CONTENT "${recipe}")
endfunction()

# Sets `variable` to the sources in that folder and below it. A main.cpp belongs to a program, and is left out.
function(scrimo_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library scrimo_<name> from a folder. The remaining arguments go to target_link_libraries.
function(scrimo_library name folder)
    scrimo_sources(sources ${folder})
    add_library(scrimo_${name} STATIC ${sources})
    target_link_libraries(scrimo_${name} ${ARGN})
    target_precompile_headers(scrimo_${name} REUSE_FROM scrimo_headers)
endfunction()

# Makes a program at the top of the build folder from one source file and libraries.
function(scrimo_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()

scrimo_precompile(scrimo_headers)

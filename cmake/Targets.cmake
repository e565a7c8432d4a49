# The standard headers are compiled once, for every target that calls use_common_settings().
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/vec2.hpp> <glm/geometric.hpp>)
add_library(common-headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common-headers PUBLIC checks fmt::fmt glm::glm)
target_precompile_headers(common-headers PRIVATE ${COMMON_HEADERS})

function(use_common_settings target)
    target_link_libraries(${target} PUBLIC checks fmt::fmt glm::glm)
    target_precompile_headers(${target} REUSE_FROM common-headers)
endfunction()

# Every .cpp below the given folders. No list is kept by hand, so adding a file edits no shared one.
function(sources_below result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name ENTRY...): a library made of the given folders and headers of the current directory.
# Its include path shows those entries and nothing else, so including a higher layer fails to build.
function(add_layer name)
    sources_below(sources ${ARGN})
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
    use_common_settings(${name})
    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(entry ${ARGN})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${view})
endfunction()

# add_generator(name SOURCE...): a program that the build itself runs. Always optimised, never sanitized.
function(add_generator name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -O2)
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()

# Adds each folder of the current directory that has a build file of its own.
macro(add_subdirectories)
    file(GLOB build_files CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(build_file ${build_files})
        cmake_path(GET build_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endmacro()

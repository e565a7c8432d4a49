set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Without the first two settings ccache caches nothing that uses a precompiled header. The base folder lets two
    # checkouts at the same depth share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

add_compile_options(-pthread -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
add_link_options(-pthread -fuse-ld=mold)

# What every target that runs in the client or in a test is built with.
add_library(checks INTERFACE)
if(JADEGATE_CHECK)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    # The counters cost little, and let the fuzzers link the very libraries that the tests do.
    target_compile_options(checks INTERFACE ${sanitizers} -fsanitize-coverage=inline-8bit-counters,pc-table -Werror)
    target_compile_definitions(checks INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(checks INTERFACE ${sanitizers})
endif()

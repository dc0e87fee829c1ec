option(SCRIMO_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Records are filled with the few designated fields that matter, so missing initialisers are no mistake.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# GCC 12 reports these falsely inside the standard library's strings and vectors.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# Vectors that start as zero have copy constructors, but are as cheap to copy as any three floats.
add_compile_options(-Wno-range-loop-construct)
# Fused multiply-adds would make prices and battles depend on the processor.
add_compile_options(-ffp-contract=off)

if(SCRIMO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(scrimo_keep_libraries_loaded OBJECT tools/keep_libraries_loaded.cpp)
    link_libraries($<TARGET_OBJECTS:scrimo_keep_libraries_loaded>)
endif()

# The libraries are never shipped, so they need only list their objects.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Relative paths let all checkouts share one cache; the sloppiness is what ccache needs for precompiled headers.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

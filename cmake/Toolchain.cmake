set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(OUTGROW_WERROR "Treat warnings as errors" OFF)
set(OUTGROW_ENGINE_FLAGS "" CACHE STRING "Extra compiler flags for the engine alone")

# A universe must come out the same on every device, so the compiler may not fuse or reorder arithmetic.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wfloat-conversion -Wimplicit-fallthrough
                    $<$<BOOL:${OUTGROW_WERROR}>:-Werror>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The loader looks each symbol up in the libraries in the order that they are named, and nearly every library, the
# renderer's above all, takes most of its symbols from these: named first, they are found sooner, and a program starts
# a few milliseconds earlier.
function(name_common_libraries_first target)
    target_link_options(${target} PRIVATE LINKER:--push-state,--no-as-needed,-lstdc++,-lm,-lgcc_s,-lc,--pop-state)
endfunction()

# Sets `result` to every .cpp file below the given folders.
function(sources_in result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

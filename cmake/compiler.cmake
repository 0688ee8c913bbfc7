if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Quorbel needs clang 19 or later: g++ 12 destroys a capturing lambda inside a co_await "
                        "expression twice. ./check installs it, and `cmake --preset default` selects it.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# ccache, shared by checkouts of the project in other folders where CCACHE_BASEDIR covers them: the precompiled header
# is hashed by the sum that cmake/pch_sum writes beside it, its defines and the time macros are left to it, and what a
# source includes is taken from the compiler's own list of it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=true CCACHE_PCH_EXTSUM=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)
# -fPIC everywhere, programs too, so that one precompiled header fits all.
add_compile_options(-fPIC -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# The stable sorts of libstdc++ 12 call a function that it has itself marked deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

if(QUORBEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUORBEL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(QUORBEL_PCH)
    file(CONFIGURE OUTPUT common.cpp CONTENT "")
    add_library(common_header OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
    # Named through the include path, so that the generated header that includes it holds no path of this folder.
    target_precompile_headers(common_header PRIVATE <cmake/common.h>)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    target_compile_options(common_header PRIVATE "SHELL:-Xclang -fno-pch-timestamp" -fpch-instantiate-templates)
    # The header is loaded from its precompiled form alone, by a path that ccache can make relative: CMake would also
    # include it by its absolute path, behind an option that ccache hashes as it stands.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    if(CCACHE)
        set_property(TARGET common_header PROPERTY CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/pch_sum
                     ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
endif()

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

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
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
    target_precompile_headers(common_header PRIVATE cmake/common.h)
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    target_compile_options(common_header PRIVATE "SHELL:-Xclang -fno-pch-timestamp" -fpch-instantiate-templates)
endif()

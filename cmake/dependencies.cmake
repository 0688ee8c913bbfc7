find_package(PkgConfig REQUIRED)

# An interface target for some pkg-config modules. Their compiler flags are left out: they would not suit the
# precompiled header.
function(quorbel_packages target)
    pkg_check_modules(${target} REQUIRED QUIET ${ARGN})
    add_library(${target} INTERFACE)
    target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
    target_link_libraries(${target} INTERFACE ${${target}_LINK_LIBRARIES})
endfunction()

# What the library stands on. glm, nlohmann-json and CLI11 are headers only.
quorbel_packages(quorbel_backends fmt sdl2 SDL2_image SDL2_ttf glesv2 openal sndfile bullet libcurl libzip libcrypto sqlite3)
target_link_libraries(quorbel_backends INTERFACE box2d kissfft-float)

# For making content only.
quorbel_packages(quorbel_kit_backends librsvg-2.0 cairo)
target_link_libraries(quorbel_kit_backends INTERFACE espeak-ng)
set(QUORBEL_EMOJI_JSON ${PROJECT_SOURCE_DIR}/.cache/emoji/icons.json CACHE FILEPATH "The pictures that tools/setup fetches")
target_compile_definitions(quorbel_kit_backends INTERFACE QUORBEL_EMOJI_JSON="${QUORBEL_EMOJI_JSON}")

quorbel_packages(quorbel_test_backends gtest gmock cpp-httplib libssl)
target_compile_definitions(quorbel_test_backends INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT)

# A program loads only the libraries that it calls.
add_link_options(LINKER:--as-needed)

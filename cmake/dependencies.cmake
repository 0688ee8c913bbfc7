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
quorbel_packages(quorbel_backends fmt sdl2 SDL2_image SDL2_ttf glesv2 openal sndfile bullet libcurl libzip zlib libcrypto sqlite3
    libavformat libavcodec libavutil libswscale libswresample)
target_link_libraries(quorbel_backends INTERFACE box2d kissfft-float)

# Gives `source`, as QUORBEL_LATE_LIBRARY or the definition named after `name`, the file name under which the program
# loads the library `name` where it is first used: the SONAME of the very file that the headers and the link are taken
# from, so that a new version of the library is followed at the next configure instead of failing to load only when the
# program runs.
function(quorbel_late_library source name)
    set(definition QUORBEL_LATE_LIBRARY)
    if(ARGC GREATER 2)
        set(definition ${ARGV2})
    endif()
    get_target_property(libraries quorbel_backends INTERFACE_LINK_LIBRARIES)
    set(file "")
    foreach(library IN LISTS libraries)
        get_filename_component(library_name "${library}" NAME)
        if(library STREQUAL name)
            # Linked by its name alone: the file that the linker's search finds.
            find_library(QUORBEL_LIBRARY_${name} ${name} NO_CACHE)
            set(file "${QUORBEL_LIBRARY_${name}}")
        elseif(IS_ABSOLUTE "${library}" AND library_name MATCHES "^lib(.*)\\.so$" AND CMAKE_MATCH_1 STREQUAL name)
            set(file "${library}")
        endif()
    endforeach()
    if(NOT file)
        message(FATAL_ERROR "The library ${name}, loaded where first used by ${source}, is not among those linked")
    endif()
    set(headers "")
    if(CMAKE_OBJDUMP)
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${file}" OUTPUT_VARIABLE headers ERROR_VARIABLE errors)
    endif()
    if(NOT headers MATCHES "SONAME[ \t]+([^ \t\r\n]+)")
        message(FATAL_ERROR "The SONAME of the library ${name} could not be read from ${file} (${CMAKE_OBJDUMP} -p): "
                            "${errors}")
    endif()
    set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ${definition}="${CMAKE_MATCH_1}")
    # A new version of the library configures again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
endfunction()

quorbel_late_library(engine/audio/backend/fourier.cpp kissfft-float)
quorbel_late_library(engine/audio/backend/speaker.cpp openal)
quorbel_late_library(engine/net/curl/curl_library.cpp curl)
quorbel_late_library(engine/render/sdl/sdl_png.cpp SDL2_image)
quorbel_late_library(engine/store/sqlite/settings_file.cpp sqlite3)
quorbel_late_library(engine/ui/fonts/sdl/sdl_typeface.cpp SDL2_ttf)
# The test that none of them is loaded with the program.
foreach(late IN ITEMS "SDL2_ttf FONTS" "SDL2_image PICTURES" "curl CURL" "sqlite3 SETTINGS" "openal SPEAKER"
                      "kissfft-float FOURIER")
    separate_arguments(late)
    list(GET late 0 library)
    list(GET late 1 use)
    quorbel_late_library(tests/engine/late_libraries_test.cpp ${library} QUORBEL_LATE_${use})
endforeach()
foreach(library avutil avcodec avformat swscale swresample)
    string(TOUPPER ${library} upper)
    quorbel_late_library(engine/video/ffmpeg/ffmpeg.cpp ${library} QUORBEL_LATE_${upper})
endforeach()

# For making content only.
quorbel_packages(quorbel_kit_backends librsvg-2.0 cairo)
target_link_libraries(quorbel_kit_backends INTERFACE espeak-ng)
set(QUORBEL_EMOJI_JSON ${PROJECT_SOURCE_DIR}/.cache/emoji/icons.json CACHE FILEPATH "The pictures that tools/setup fetches")
# Given to the one file that reads it: a path of this folder in every compile would keep the compiler cache from being
# shared between checkouts.
set_property(SOURCE content/kit/art/emoji.cpp APPEND PROPERTY COMPILE_DEFINITIONS QUORBEL_EMOJI_JSON="${QUORBEL_EMOJI_JSON}")

quorbel_packages(quorbel_test_backends gtest gmock cpp-httplib libssl)
target_compile_definitions(quorbel_test_backends INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT CPPHTTPLIB_BROTLI_SUPPORT)

# A program loads only the libraries that it calls.
add_link_options(LINKER:--as-needed)

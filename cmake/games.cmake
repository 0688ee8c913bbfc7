# Each family has four folders: its rules, its recipes, its players and its other tests.
#
#   games/FAMILY/GAME/      content/FAMILY/GAME*.cpp, GAME/      tests/games/FAMILY/GAME*_player.cpp, GAME*_test.cpp
#
# With QUORBEL_GAMES=FAMILY/GAME only that game is built, with whatever is named "shared" in the family's folders.

# The painting kit is a target of its own, since several families stand on it.
quorbel_folder(painter SOURCES games/tracing/painter/*.cpp USES host)

file(GLOB all_families CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/games games/*)
set(QUORBEL_FAMILIES "")
set(QUORBEL_RULES host)
set(QUORBEL_RECIPES builtin)

foreach(family IN LISTS all_families)
    set(chosen ${QUORBEL_GAMES})
    list(FILTER chosen INCLUDE REGEX "^${family}/")
    # The template game is always there: the host's tests launch it.
    if(NOT QUORBEL_GAMES OR family IN_LIST QUORBEL_GAMES OR family STREQUAL "demo")
        set(rules games/${family}/*.cpp)
        set(recipes content/${family}/*.cpp)
        set(tests tests/games/${family}/*)
    elseif(chosen)
        list(APPEND chosen ${family}/shared)
        list(TRANSFORM chosen REPLACE "(.+)" "games/\\1/*.cpp" OUTPUT_VARIABLE rules)
        list(TRANSFORM chosen REPLACE "(.+)" "content/\\1*.cpp;content/\\1/*.cpp" OUTPUT_VARIABLE recipes)
        list(TRANSFORM chosen REPLACE "(.+)" "tests/games/\\1*" OUTPUT_VARIABLE tests)
    else()
        continue()
    endif()

    set(uses host)
    if(family MATCHES "^(tracing|cooking|dinosaur|body|vehicletown)$")
        list(APPEND uses painter)
    endif()
    quorbel_folder(${family} SOURCES ${rules} EXCEPT games/tracing/painter/ USES ${uses})
    quorbel_folder(${family}_recipes SOURCES ${recipes} USES ${family} kit)
    list(TRANSFORM tests APPEND "_player.cpp" OUTPUT_VARIABLE ${family}_PLAYERS)
    list(TRANSFORM tests APPEND "_test.cpp" OUTPUT_VARIABLE ${family}_TESTS)
    list(APPEND QUORBEL_FAMILIES ${family})
    list(APPEND QUORBEL_RULES ${family})
    list(APPEND QUORBEL_RECIPES ${family}_recipes)
endforeach()

quorbel_folder(test_main SOURCES tests/support/test_main.cpp USES engine quorbel_test_backends)

# Tests and players find the built content through QUORBEL_BUILD_DIR.
function(quorbel_tests name)
    quorbel_program(${name}_tests ${ARGN} test_main)
    if(TARGET ${name}_tests)
        add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
    endif()
endfunction()

quorbel_folder(test_paths SOURCES tests/support/paths.cpp)
target_compile_definitions(test_paths PRIVATE QUORBEL_BUILD_DIR="${PROJECT_BINARY_DIR}" QUORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

quorbel_tests(engine SOURCES tests/engine/*.cpp USES engine test_paths)
quorbel_tests(framework SOURCES tests/framework/*.cpp USES framework test_paths)
quorbel_tests(kit SOURCES tests/kit/*.cpp USES builder test_paths)
quorbel_tests(host SOURCES tests/host/*.cpp USES ${QUORBEL_RULES} test_paths)
if(TARGET host_tests)
    add_dependencies(host_tests content quorbel)
    # For the test that builds the example of docs/embedding.md.
    set(c_command ${CMAKE_C_COMPILER})
    if(QUORBEL_SANITIZE)
        string(APPEND c_command " -fsanitize=address,undefined -fsanitize-link-c++-runtime -Wl,--no-as-needed -lstdc++")
    endif()
    set_source_files_properties(tests/host/desktop_host_test.cpp PROPERTIES COMPILE_DEFINITIONS
                                "QUORBEL_CMAKE=\"${CMAKE_COMMAND}\";QUORBEL_C_COMMAND=\"${c_command}\"")
endif()

# The playthrough runner, and each family's own tests, which may play its games too.
quorbel_folder(play SOURCES tests/support/play/*.cpp USES host test_paths)
set(all_players "")
foreach(family IN LISTS QUORBEL_FAMILIES)
    quorbel_folder(${family}_players SOURCES ${${family}_PLAYERS} USES ${family} play)
    list(APPEND all_players ${family}_players)
    quorbel_tests(${family} SOURCES ${${family}_TESTS} USES ${family}_players)
    if(TARGET ${family}_tests)
        add_dependencies(${family}_tests content)
    endif()
endforeach()
# What several families keep in the settings store, read back as each of them reads it.
if(TARGET body AND TARGET dessert AND TARGET makeover)
    quorbel_tests(saved SOURCES tests/saved/*.cpp USES body dessert makeover test_paths)
endif()

quorbel_program(playthrough SOURCES tests/support/runner/*.cpp USES ${all_players})
add_dependencies(playthrough content)

# The runner's own tests, on the template game: its hands, and the program as ./check runs it.
quorbel_tests(playthrough SOURCES tests/support/playthrough_test.cpp USES demo_players)
add_dependencies(playthrough_tests playthrough)

# quorbel_fuzzer(NAME folder...) makes fuzz_NAME of tests/fuzz/NAME.cpp. The target `fuzzers` builds them and no more.
function(quorbel_fuzzer name)
    quorbel_program(fuzz_${name} SOURCES tests/fuzz/${name}.cpp USES ${ARGN})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
endfunction()

if(QUORBEL_FUZZ)
    add_custom_target(fuzzers)
    quorbel_fuzzer(package_loader framework)
    quorbel_fuzzer(launch_request host)
endif()

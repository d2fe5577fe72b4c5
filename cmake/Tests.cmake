# The test programs. Each case is a test of its own to ctest, which runs them in parallel.

find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(TEST_SOUNDS REQUIRED IMPORTED_TARGET sndfile)
include(GoogleTest)

function(add_test_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE
        GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB nlohmann_json::nlohmann_json Threads::Threads)
    target_compile_definitions(${name} PRIVATE
        FENNOW_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FENNOW_BUILD_DIR="${PROJECT_BINARY_DIR}")
    # Optimising the assertion macros takes longer than it ever saves.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

find_sources(engine_test_sources tests/engine)
add_test_program(engine-tests ${engine_test_sources} tests/support/LeakCheck.cpp)
target_link_libraries(engine-tests PRIVATE engine PkgConfig::ENGINE_LIBRARIES PkgConfig::TEST_SOUNDS)

find_sources(game_test_sources tests)
list(FILTER game_test_sources EXCLUDE REGEX "^tests/(engine|tools)/")
add_test_program(game-tests ${game_test_sources})
target_link_libraries(game-tests PRIVATE driver)

# Scripts that work a program in a real window.
function(add_window_test name script program)
    add_test(NAME ${name} COMMAND xvfb-run --auto-servernum "--server-args=-screen 0 1280x720x24"
        "${PROJECT_SOURCE_DIR}/tests/window/${script}" $<TARGET_FILE:${program}>)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK display TIMEOUT 300)
endfunction()

add_test(NAME Start.SaysInOneLineWhatIsMissing
    COMMAND "${PROJECT_SOURCE_DIR}/tests/window/start.sh" $<TARGET_FILE:fennow>)

add_executable(widget-gallery tests/window/main.cpp)
target_link_libraries(widget-gallery PRIVATE engine)
target_compile_definitions(widget-gallery PRIVATE
    FENNOW_SOURCE_DIR="${PROJECT_SOURCE_DIR}" FENNOW_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_window_test(Window.EveryWidgetAnswers widgets.sh widget-gallery)
add_window_test(Window.TheGameIsPlayedByClicksAndKeys game.sh fennow)
add_test(NAME CommandLine.AGameThatCannotStartSaysWhy
    COMMAND "${PROJECT_SOURCE_DIR}/tests/window/refusals.sh" $<TARGET_FILE:fennow>)

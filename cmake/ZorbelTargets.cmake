# zorbel_library(NAME DIR DEPS...): a static library from every source under src/DIR but main.cpp.
function(zorbel_library name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        # A subsystem whose headers come first still links like one.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zorbel_test(NAME DIR DEPS...): one GoogleTest binary from every source under tests/DIR.
# Tests run headless: no display, no sound card, a throwaway data folder.
function(zorbel_test name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources} ${ZORBEL_SANITIZER_SOURCES})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE ZORBEL_CONTENT_DIR="${ZORBEL_CONTENT_DIR}"
                                               ZORBEL_BINARY="$<TARGET_FILE:zorbel>")
    set(environment "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data")
    if(ZORBEL_SANITIZE)
        # Leaks are errors, except the few the GL driver makes on purpose and never frees.
        list(APPEND environment "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
             "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
             "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 30
        PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# Helpers shared by every CMakeLists of the suite.

# Warnings are errors in our own code (never in third-party headers, which come in as SYSTEM).
function(suite_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
        -Wno-missing-field-initializers)
endfunction()

# suite_library(NAME SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
function(suite_library name)
    cmake_parse_arguments(L "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_DEPS} PRIVATE ${L_DEPS})
    suite_warnings(${name})
endfunction()

# What every test of a sanitizer build runs with: every report ends the test, and the one known leak outside our
# code (tools/sanitizers/lsan.supp) is suppressed. Plain builds add nothing.
set(SUITE_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
if(SUITE_SANITIZE)
    list(APPEND SUITE_TEST_ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0")
endif()

# suite_fixture_library(NAME SOURCES ... DEPS ...): a library of a program's fixture writers, which the demo
# disc writer links by itself (each program's demo part uses its own writers).
function(suite_fixture_library name)
    suite_library(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY SUITE_FIXTURE_LIBRARIES ${name})
endfunction()

# suite_test(NAME SOURCES ... DEPS ...): one GoogleTest executable, its cases listed to ctest.
function(suite_test name)
    if(NOT SUITE_TESTS)
        return()
    endif()
    cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
    # Tests that drive programs also run whole on a laptop's screen, and fail where a window they showed was not
    # whole there (the platform's own tests show windows that are not whole on purpose), or where texts they
    # printed run into each other.
    set(whole OFF)
    if("platform_headless" IN_LIST T_DEPS AND NOT name MATCHES "^platform_")
        set(whole ON)
        list(APPEND T_SOURCES ${PROJECT_SOURCE_DIR}/platform/headless/whole_windows_check.cpp
            ${PROJECT_SOURCE_DIR}/platform/headless/prints_apart_check.cpp)
    endif()
    add_executable(${name} ${T_SOURCES})
    # platform_unprivileged: a test that needs file permissions to apply runs as an unprivileged user under root.
    target_link_libraries(${name} PRIVATE ${T_DEPS} platform_unprivileged GTest::gtest GTest::gtest_main
        GTest::gmock)
    suite_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE SUITE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${SUITE_TEST_ENVIRONMENT};SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    if(whole)
        add_test(NAME whole-windows:${name} COMMAND ${name} --gtest_brief=1)
        set_tests_properties(whole-windows:${name} PROPERTIES ENVIRONMENT
            "${SUITE_TEST_ENVIRONMENT};SUITE_SOURCE_DIR=${PROJECT_SOURCE_DIR};SUITE_SCREEN=1366x768;SUITE_WHOLE_WINDOWS=1;SUITE_PRINTS_APART=1")
    endif()
endfunction()

# suite_bench(NAME SOURCES ... DEPS ...)
function(suite_bench name)
    if(NOT SUITE_BENCH)
        return()
    endif()
    cmake_parse_arguments(B "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
    suite_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# suite_fuzz(NAME SOURCES ... DEPS ...)
function(suite_fuzz name)
    if(NOT SUITE_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_DEPS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    suite_warnings(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    set_property(GLOBAL APPEND PROPERTY SUITE_FUZZ_TARGETS ${name})
endfunction()

# suite_program(NAME FOLDER DIR SOURCES ... [DEPS ...])
# A program of the suite: its library app_NAME (windows, modules, registration function register_NAME), and where
# the desktop backend is built, its executable in build/suite/DIR with the files it keeps beside itself (files/).
function(suite_program name)
    cmake_parse_arguments(P "" "FOLDER" "SOURCES;DEPS" ${ARGN})
    add_library(app_${name} STATIC ${P_SOURCES})
    target_include_directories(app_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(app_${name} PUBLIC platform_ui ${P_DEPS})
    target_compile_definitions(app_${name} PRIVATE APP_FILES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/files")
    suite_warnings(app_${name})
    set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
    if(NOT P_FOLDER)
        set(P_FOLDER ${name})
    endif()
    set_property(GLOBAL PROPERTY SUITE_FOLDER_${name} ${P_FOLDER})
    if(SUITE_QT AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
        add_executable(${name} main.cpp)
        target_link_libraries(${name} PRIVATE app_${name} platform_qt)
        suite_warnings(${name})
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR}/${P_FOLDER})
        # The faces' fallbacks for fontconfig, once in each folder that holds programs.
        string(MAKE_C_IDENTIFIER "${P_FOLDER}" _folder_id)
        if(NOT TARGET faces_${_folder_id})
            add_custom_target(faces_${_folder_id} ALL
                COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/platform/qt/faces.conf
                        ${SUITE_DIR}/${P_FOLDER}/faces.conf
                VERBATIM)
        endif()
        add_dependencies(${name} faces_${_folder_id})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/files)
            # At every build, not only when the program relinks: a shipped file changed alone (a regenerated
            # normals file) must reach the installed suite too.
            add_custom_target(${name}_shipped ALL
                COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_CURRENT_SOURCE_DIR}/files -DDST=${SUITE_DIR}/${P_FOLDER}
                        -P ${PROJECT_SOURCE_DIR}/cmake/copy_newer.cmake
                VERBATIM)
            add_dependencies(${name} ${name}_shipped)
        endif()
    endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt. The layers' own folders come first, in
# the order they link (text files draw ui headless qt, then fixtures), the rest by name.
function(suite_add_subfolders)
    set(_order text files draw ui headless qt fixtures)
    foreach(_d ${_order})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
            add_subdirectory(${_d})
        endif()
    endforeach()
    file(GLOB _children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
    list(SORT _children)
    foreach(_c ${_children})
        get_filename_component(_d ${_c} DIRECTORY)
        if(NOT _d IN_LIST _order)
            add_subdirectory(${_d})
        endif()
    endforeach()
endfunction()

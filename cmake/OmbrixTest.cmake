# ombrix_add_test(NAME <name> MODULE <label> SOURCES <files...> LIBS <targets...>)
# One QtTest executable, registered with CTest under the module's label.
# A test ends after six minutes (25 in the sanitized build, which runs several times slower):
# about three times the longest test on an idle machine, so that a machine loaded by parallel
# builds and suites still passes, while a hang ends the test long before CI's budget. QtTest's
# own limit on one test function is set to the same, so that the whole test's is the one.
if(OMBRIX_SANITIZE)
    set(OMBRIX_TEST_TIMEOUT 1500)
else()
    set(OMBRIX_TEST_TIMEOUT 360)
endif()

function(ombrix_add_test)
    cmake_parse_arguments(T "" "NAME;MODULE" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${T_NAME} PRIVATE
        QTEST_QPA_MOUSE_HANDLING
        OMBRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        OMBRIX_PROGRAM_DIR="${OMBRIX_PROGRAM_DIR}")
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${OMBRIX_TESTS_DIR})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    # Each test has a home and a runtime folder of its own, so that files the program and Qt
    # keep in the user's folders never reach the real ones, nor another test's, nor those of
    # a suite run from another build at the same time.
    set(home ${OMBRIX_TESTS_DIR}/home/${T_NAME})
    file(MAKE_DIRECTORY ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    math(EXPR function_limit "${OMBRIX_TEST_TIMEOUT} * 1000")
    set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_MODULE} TIMEOUT ${OMBRIX_TEST_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share;XDG_RUNTIME_DIR=${home}/runtime;QTEST_FUNCTION_TIMEOUT=${function_limit}")
endfunction()

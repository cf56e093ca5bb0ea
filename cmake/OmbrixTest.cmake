# ombrix_add_test(NAME <name> MODULE <label> SOURCES <files...> LIBS <targets...>)
# One QtTest executable, registered with CTest under the module's label.
if(OMBRIX_SANITIZE)
    set(OMBRIX_TEST_TIMEOUT 600)
else()
    set(OMBRIX_TEST_TIMEOUT 120)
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
    # A test waiting on a dialog nobody answers fails after two minutes (ten in the sanitized
    # build, which runs several times slower) instead of holding up the whole run. Each test
    # has a home of its own, so that files the program keeps in the user's folders never reach
    # the real ones, nor another test's.
    set(home ${OMBRIX_TESTS_DIR}/home/${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES LABELS ${T_MODULE} TIMEOUT ${OMBRIX_TEST_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/.config;XDG_DATA_HOME=${home}/.local/share")
endfunction()

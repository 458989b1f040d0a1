# qav_add_test(NAME <exe> SOURCES <files...> [LIBS <targets...>] [LABELS gui|opengl|mysql...])
# Builds one Qt Test executable and registers it with CTest. Every test runs with a temporary
# data root; the test command starts Xvfb and a MariaDB server for the whole run.
set(QAV_TEST_ENV
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "QT_LOGGING_RULES=*.debug=false" "QTWEBENGINE_DISABLE_SANDBOX=1")

function(qav_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE QavCoreApi QavTestSupport Qt5::Test ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(env ${QAV_TEST_ENV})
  if(NOT "gui" IN_LIST T_LABELS AND NOT "opengl" IN_LIST T_LABELS)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if("opengl" IN_LIST T_LABELS)
    # Mesa's driver is unloaded before LeakSanitizer reports, so its own allocations show up as
    # leaks of an unknown module that no suppression can name: leak checks are off for GL tests.
    list(TRANSFORM env REPLACE "detect_leaks=1" "detect_leaks=0")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}" TIMEOUT 600)
endfunction()

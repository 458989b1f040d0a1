# qav_add_test(NAME <exe> SOURCES <files...> [LIBS <targets...>] [LABELS gui|opengl|mysql|pointer|display|program...])
# Builds one Qt Test executable and registers it with CTest. Every test runs with a temporary
# data root; the test command starts Xvfb and a MariaDB server for the whole run.

# The sanitizer options come from their one place, tests/sanitizer_options (tools/qav reads the
# same file for the fuzz targets).
file(STRINGS "${CMAKE_SOURCE_DIR}/tests/sanitizer_options" qav_sanitizer_lines REGEX "^(ASAN|LSAN|UBSAN)_OPTIONS=")
list(TRANSFORM qav_sanitizer_lines REPLACE "@SOURCE_DIR@" "${CMAKE_SOURCE_DIR}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/sanitizer_options")
# No test reaches a printer of the machine: the print server's address is a socket that does not
# exist, so that Qt's print support lists no printer and every print goes to the file it names. The
# tests set the same address for themselves before main (tests/support/x_no_print_server.cpp).
set(QAV_TEST_CUPS_SERVER "/nonexistent/qav-tests-have-no-print-server")
set(QAV_TEST_ENV ${qav_sanitizer_lines} "QT_LOGGING_RULES=*.debug=false"
  # QtWebEngine refuses to start as root with its sandbox on; tests may run as root.
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "CUPS_SERVER=${QAV_TEST_CUPS_SERVER}"
  # The settings a window keeps (QSettings: layouts, docks) go to a folder of the build, never to
  # the user's own configuration; each test executable writes a file of its own name there.
  "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/config-home")

function(qav_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE QavCoreApi QavTestSupport QavTestNoPrintServer Qt5::Test ${T_LIBS})
  if("display" IN_LIST T_LABELS)
    # A test that keeps pictures of the whole screen, or that types into fields of an active window
    # and pastes through the clipboard, runs on an X server of its own, so that no other test's
    # window lies over what it shows or takes its focus or clipboard (each such test has its own
    # display number).
    get_property(display GLOBAL PROPERTY QAV_TEST_DISPLAY)
    if(NOT display)
      set(display 940)
    endif()
    math(EXPR display "${display} + 1")
    set_property(GLOBAL PROPERTY QAV_TEST_DISPLAY ${display})
    # (-noreset: the server refuses connections while it resets after its last client left)
    add_test(NAME ${T_NAME} COMMAND xvfb-run -a -n ${display} -s "-screen 0 1920x1080x24 -noreset" $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set(env ${QAV_TEST_ENV})
  if("gui" IN_LIST T_LABELS OR "opengl" IN_LIST T_LABELS)
    # Windows go through Mesa under Xvfb: its driver stays loaded until the leak check at exit.
    target_link_libraries(${T_NAME} PRIVATE QavTestGlResident ${CMAKE_DL_LIBS})
  else()
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}" TIMEOUT 600)
  # All tests of a run share one X server and so one mouse pointer: tests that move it (hover,
  # enter and leave) never run at the same time as each other.
  if("pointer" IN_LIST T_LABELS)
    set_property(TEST ${T_NAME} PROPERTY RESOURCE_LOCK x_pointer)
  endif()
  # A test that runs the sanitizer-built program as a child process (with its web engine's
  # processes and an X server of its own) keeps several cores busy: it counts as three of the
  # run's jobs, so that fewer of them start at once, and it may take long on a loaded machine.
  if("program" IN_LIST T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES PROCESSORS 3 TIMEOUT 1800)
    set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=1500000)
  endif()
endfunction()

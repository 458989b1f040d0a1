# qav_add_fuzz_target(NAME <exe> SOURCES <files...> CORPUS <seed folder> [LIBS <targets...>])
# Builds one libFuzzer target (clang only) and lists it for the regression run of the test
# command, which runs every listed target once over each file of its seed folder.
function(qav_add_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_CORPUS OR NOT IS_DIRECTORY "${F_CORPUS}")
    message(FATAL_ERROR "qav_add_fuzz_target(${F_NAME}): the seed folder '${F_CORPUS}' does not exist")
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE QavCoreApi ${F_LIBS} -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY QAV_FUZZ_TARGETS ${F_NAME})
  set_property(GLOBAL PROPERTY QAV_FUZZ_CORPUS_${F_NAME} "${F_CORPUS}")
endfunction()

# Writes build/<dir>/fuzz_targets.txt (one "<executable><TAB><seed folder>" line per target) and
# the target qav_fuzz_targets that builds them all; called once, after every folder is added.
function(qav_write_fuzz_manifest)
  get_property(targets GLOBAL PROPERTY QAV_FUZZ_TARGETS)
  set(lines "")
  foreach(target IN LISTS targets)
    get_property(corpus GLOBAL PROPERTY QAV_FUZZ_CORPUS_${target})
    string(APPEND lines "$<TARGET_FILE:${target}>\t${corpus}\n")
  endforeach()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/fuzz_targets.txt" CONTENT "${lines}")
  add_custom_target(qav_fuzz_targets DEPENDS ${targets})
endfunction()

# saffrel_add_test(<name> SOURCES ... LIBS ... [GUI] [LABELS ...] [TIMEOUT s])
# One CTest test per executable. Every test runs with its own HOME and TMPDIR under the
# build tree, so nothing a test writes reaches the real per-user folders.
find_package(GTest REQUIRED)
include(GoogleTest)

function(saffrel_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  if(T_GUI AND "saffrel_mainwindow_core" IN_LIST T_LIBS)
    saffrel_use_pch(${name} WINDOW_TEST)
  elseif(T_GUI)
    saffrel_use_pch(${name} GUI_TEST)
  else()
    saffrel_use_pch(${name} TEST)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  set(home ${CMAKE_BINARY_DIR}/tests/home/${name})
  set(tmp ${CMAKE_BINARY_DIR}/tests/tmp/${name})
  file(MAKE_DIRECTORY ${home} ${tmp})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set(env "HOME=${home}" "TMPDIR=${tmp}" "SAFFREL_SHARE_DIR=${SAFFREL_SHARE_DIR}"
          "SAFFREL_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  # The suppressions go in front of what the caller's environment gives (halt_on_error,
  # second_deadlock_stack, ...), which thus reaches every test and wins where both set one.
  # ThreadSanitizer sees of the uninstrumented libraries (Qt, GLib, glibc) only their calls
  # into the allocator, memcpy and the like, never the futex-based locks that order them:
  # those calls are left out, as their plain reads and writes are, and every access made by
  # our own code is still checked.
  set(sanitizer_env
      "LSAN_OPTIONS=string_prepend:suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp "
      "TSAN_OPTIONS=string_prepend:suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp ignore_noninstrumented_modules=1 ")
  set(labels ${T_LABELS})
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    list(APPEND labels gui)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${env}" ENVIRONMENT_MODIFICATION "${sanitizer_env}"
    TIMEOUT ${T_TIMEOUT} LABELS "${labels}")
endfunction()

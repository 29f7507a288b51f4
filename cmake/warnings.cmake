# One place for the compiler warnings of every target.
function(gradewise_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  # g++ 12 at -O3 reports -Wrestrict on string concatenation inside libstdc++ itself (GCC bug
  # 105329), a false alarm that would stop a Release build with warnings as errors.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(GRADEWISE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A GoogleTest program of one test folder, registered with CTest.
#   gradewise_add_test(NAME test_model SOURCES a.cpp b.cpp LIBS gradewise_core)
function(gradewise_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gradewise_set_warnings(${T_NAME})
  gtest_discover_tests(${T_NAME} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "GRADEWISE_BUILD_DIR=${CMAKE_BINARY_DIR}"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# A test that drives the real program in a tmux pane (tests/tmux/NAME.sh). Its waits end as
# soon as the screen shows what they wait for; their limits only bound a failing test, and
# grow with GRADEWISE_TMUX_SLOWDOWN for the sanitizer build, which is several times slower.
function(gradewise_add_tmux_test name script)
  set(slowdown 1)
  if(GRADEWISE_SANITIZE)
    set(slowdown 3)
  endif()
  math(EXPR timeout "120 * ${slowdown}")
  add_test(NAME ${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS tmux TIMEOUT ${timeout}
                       ENVIRONMENT "GRADEWISE_TMUX_SLOWDOWN=${slowdown}")
endfunction()

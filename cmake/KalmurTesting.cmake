# GoogleTest and the registration of test suites, for the native build and
# for the Windows build, whose tests run under Wine.
#
# kalmur_add_test_suite(TARGET [PROPERTIES name value ...])
#   natively: every test case of TARGET becomes a CTest test;
#   Windows:  TARGET runs as one CTest test through the emulator
#             (scripts/wine-run) in the build's Wine prefix: one Wine start
#             per suite, where a start per case would cost more than the cases.

if(CMAKE_CROSSCOMPILING AND WIN32)
  # No MinGW build of GoogleTest is packaged: build Debian's sources with
  # this toolchain (they define the GTest:: names themselves).
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  # The prefix is prepared once per run, before the first suite, and its
  # session is ended after the last one.
  set(KALMUR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  add_test(NAME wine_prefix_setup
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix ${KALMUR_WINEPREFIX})
  add_test(NAME wine_prefix_stop
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix --stop ${KALMUR_WINEPREFIX})
  set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix)
  set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(kalmur_add_test_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "PROPERTIES")
  if(CMAKE_CROSSCOMPILING AND WIN32)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES
      FIXTURES_REQUIRED wine_prefix
      ENVIRONMENT WINEPREFIX=${KALMUR_WINEPREFIX}
      ${suite_PROPERTIES})
  elseif(suite_PROPERTIES)
    gtest_discover_tests(${target} PROPERTIES ${suite_PROPERTIES})
  else()
    gtest_discover_tests(${target})
  endif()
endfunction()

# GoogleTest and the registration of test suites, for the native build and
# for cross builds, whose tests run through CMAKE_CROSSCOMPILING_EMULATOR:
# Wine for Windows, qemu-user for other processors, node for WebAssembly.
#
# kalmur_add_test_suite(TARGET [PROPERTIES name value ...])
#   natively: every test case of TARGET becomes a CTest test, found when
#             ctest starts;
#   cross:    TARGET runs as one CTest test through the emulator: one start
#             of Wine, qemu or node per suite, where a start per case would
#             cost more than the cases. On Windows it runs in the build's
#             Wine prefix (scripts/wine-run).

if(CMAKE_CROSSCOMPILING)
  # GoogleTest is packaged for the build machine only: build Debian's
  # sources with this toolchain (they define the GTest:: names themselves).
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its own speed never matters, its build time does: it is built once per
  # processor.
  foreach(library gtest gtest_main gmock gmock_main)
    target_compile_options(${library} PRIVATE -O1)
  endforeach()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

if(CMAKE_CROSSCOMPILING AND WIN32)
  # The prefix is prepared once per run, before the first suite, and its
  # session is ended after the last one.
  set(KALMUR_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  add_test(NAME wine_prefix_setup
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix ${KALMUR_WINEPREFIX})
  add_test(NAME wine_prefix_stop
           COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-prefix --stop ${KALMUR_WINEPREFIX})
  # Both the in-process suites and the end-to-end cases run in it.
  set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix LABELS "unit;e2e")
  set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix LABELS "unit;e2e")
  set(KALMUR_EMULATED_TEST_PROPERTIES
      FIXTURES_REQUIRED wine_prefix ENVIRONMENT WINEPREFIX=${KALMUR_WINEPREFIX})
endif()

function(kalmur_add_test_suite target)
  cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "PROPERTIES")
  if(EMSCRIPTEN)
    kalmur_runs_under_node(${target})
    kalmur_links_quickly(${target})
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES LABELS unit
      ${KALMUR_EMULATED_TEST_PROPERTIES} ${suite_PROPERTIES})
  else()
    # The cases are listed when ctest starts, not when the suite is linked:
    # a build runs none of the programs it makes. A loaded machine may take
    # more than the default 5 s to start a suite that only lists them.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS unit ${suite_PROPERTIES})
  endif()
endfunction()

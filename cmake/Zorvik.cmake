# Shared build settings and the one-line helpers every folder uses.

set(ZORVIK_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports false -Wrestrict overlaps inside std::string at -O3 (GCC bug 105651).
  list(APPEND ZORVIK_WARNINGS -Wno-restrict)
endif()
if(ZORVIK_WERROR)
  list(APPEND ZORVIK_WARNINGS -Werror)
endif()

# Where the build puts the program; the modules it loads at run time go
# beside it.
set(ZORVIK_PROGRAM_DIR ${PROJECT_BINARY_DIR}/src/app)

# cpp-httplib serves the sample forum and the tests' loopback servers.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
find_package(Threads REQUIRED)

# zorvik_library(NAME SOURCES ... [DEPS ...]): a static library of one folder.
function(zorvik_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${ZORVIK_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# zorvik_test(NAME SOURCES ... [DEPS ...] [QT]): a GoogleTest program registered
# with ctest. QT links the test main that makes a QApplication (offscreen unless
# a platform is set).
function(zorvik_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZORVIK_WARNINGS})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} zorvik_qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# Every folder below DIR that has a CMakeLists.txt, in name order.
function(zorvik_add_subfolders dir)
  file(GLOB children RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Small helpers so that every subsystem's CMakeLists stays a few lines long.

set(QUOREL_WARNINGS -Wall -Wextra)
# GCC 12 at -O2 warns of overlapping or out-of-bounds copies inside std::string's own inlined
# code when strings are joined with + (its bug 105329 and kin, gone in GCC 13): noise that would
# hide a real warning. The sanitized test builds still catch real overlaps and overruns.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND QUOREL_WARNINGS -Wno-restrict -Wno-array-bounds)
endif()

# Seconds a test may run before CTest stops it as failed: a hung test fails within minutes
# instead of holding the whole run until the CI job's own limit. Tests that need longer set
# their own TIMEOUT.
set(QUOREL_TEST_TIMEOUT 300 CACHE STRING "Default CTest time limit of a test, in seconds")

function(quorel_apply_common target)
  target_compile_options(${target} PRIVATE ${QUOREL_WARNINGS})
  if(QUOREL_SANITIZE)
    # Undefined behaviour stops the test that ran into it, instead of only printing a warning.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
endfunction()

# The programs allocate through mimalloc. The markup checker makes and frees millions of small
# blocks on a large page: with the C library's allocator, shared with the tag walk running beside
# it, the document check of a 20 MB page took 2.3 s instead of 1.8 s. Sanitized builds keep the
# sanitizers' allocator, which checks every block.
function(quorel_program_allocator target)
  if(QUOREL_SANITIZE OR CMAKE_CXX_FLAGS MATCHES "sanitize")
    return()
  endif()
  find_package(mimalloc REQUIRED)
  target_link_libraries(${target} PRIVATE mimalloc)
endfunction()

# A Qt-free library: quorel_engine_library(<name> SOURCES ... DEPS ...)
function(quorel_engine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quorel_apply_common(${name})
endfunction()

# A library of windows or Qt glue: quorel_ui_library(<name> SOURCES ... DEPS ...)
function(quorel_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Core Qt6::Gui Qt6::Widgets)
  quorel_apply_common(${name})
endfunction()

# A GoogleTest program run by CTest: quorel_test(<name> LABEL unit SOURCES ... DEPS ...)
function(quorel_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QUOREL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  quorel_apply_common(${name})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${QUOREL_TEST_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

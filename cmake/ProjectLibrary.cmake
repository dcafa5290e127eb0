# Helpers shared by every folder: deliverable libraries with an exact export
# list, unit tests and benchmarks.

# project_shared_library(<name> EXPORTS <file> SOURCES ... [LINK ...])
#
# Builds lib<name>.so with hidden visibility.  <file> lists the exported
# symbols, one per line (C names as they are, C++ members by their Itanium
# names; '#' starts a comment).  The version script is generated from it, and
# a test checks with nm that the library exports exactly these symbols.
function(project_shared_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "EXPORTS" "SOURCES;LINK")
  add_library(${name} SHARED ${ARG_SOURCES})
  cmake_path(ABSOLUTE_PATH ARG_EXPORTS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
  endif()

  file(STRINGS ${ARG_EXPORTS} lines)
  set(symbols "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      string(APPEND symbols "    ${line};\n")
    endif()
  endforeach()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  file(WRITE ${map}.in "{\n  global:\n${symbols}  local:\n    *;\n};\n")
  configure_file(${map}.in ${map} COPYONLY)
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${map})
  target_link_options(${name} PRIVATE "LINKER:--version-script=${map}")
  # clang links the sanitizer runtimes into executables only, so a sanitized
  # library leaves their symbols to the program that loads it.
  if(NOT (PROJECT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    target_link_options(${name} PRIVATE "LINKER:-z,defs")
  endif()

  if(NOT PROJECT_TESTS)
    return()
  endif()
  add_test(NAME ${name}.exports
           COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${name}> -DLIST=${ARG_EXPORTS}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckExports.cmake)
endfunction()

# project_test(<name> SOURCES ... [LINK ...] [ENVIRONMENT VAR=value ...])
function(project_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK;ENVIRONMENT")
  if(NOT PROJECT_TESTS)
    # Declared, so that the folders may still set its properties, but never
    # built: GoogleTest is not required then.
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  if(ARG_ENVIRONMENT)
    # Set on the discovered tests once they are known (the discovery's own
    # property arguments would split the list).
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${script}
         "if(${name}_TESTS)\n"
         "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${ARG_ENVIRONMENT}\")\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# project_benchmark(<name> SOURCES ... [LINK ...])
function(project_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  if(NOT PROJECT_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} benchmark::benchmark benchmark::benchmark_main)
  # A benchmark must at least run: one short pass of each case as a test.
  add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
endfunction()

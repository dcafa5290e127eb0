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

# project_fuzz_coverage(<library>...)
#
# For each static or object library of the list: <library>_coverage, the same
# library (sources, include directories, compile definitions and options,
# links) compiled with libFuzzer's coverage instrumentation, its links to
# libraries of the list replaced by their copies.  A fuzz target links the
# copies, so that it gets coverage feedback from the libraries' code, while
# the libraries and every program built from them (the generator of the
# standard profile database among them) stay as in any build: instrumented
# code links only into a program with a fuzzer or sanitizer runtime.  A copy
# made once (by another folder's fuzz target) is shared.
function(project_fuzz_coverage)
  foreach(lib IN LISTS ARGN)
    set(copy ${lib}_coverage)
    if(TARGET ${copy})
      continue()
    endif()
    get_target_property(type ${lib} TYPE)
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(relative_sources ${lib} SOURCES)
    set(sources "")
    foreach(source IN LISTS relative_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND sources ${source})
    endforeach()
    if(type STREQUAL "OBJECT_LIBRARY")
      add_library(${copy} OBJECT EXCLUDE_FROM_ALL ${sources})
    else()
      add_library(${copy} STATIC EXCLUDE_FROM_ALL ${sources})
    endif()
    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES
                     COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS
                     COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS
                     LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(values ${lib} ${property})
      if(NOT values)
        set(values "")
      endif()
      if(property MATCHES "LINK_LIBRARIES$")
        set(linked "")
        foreach(item IN LISTS values)
          # A static library's private links reach its users as $<LINK_ONLY:x>.
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${item}")
          if(name IN_LIST ARGN)
            string(REPLACE "${name}" "${name}_coverage" item "${item}")
          endif()
          list(APPEND linked "${item}")
        endforeach()
        set(values ${linked})
      endif()
      set_property(TARGET ${copy} PROPERTY ${property} "${values}")
    endforeach()
    target_compile_options(${copy} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endfunction()

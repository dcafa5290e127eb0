# The plastic utilisation of a cross-section (partial internal forces method),
# kept apart from the profile store so that it builds and tests on its own.
# Included from jqx/CMakeLists.txt.
add_library(jqx_tsv STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tsv_utilization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsv_i_section.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsv_general.cpp)
target_include_directories(jqx_tsv PUBLIC ${CMAKE_CURRENT_LIST_DIR})

file(GLOB jqx_tsv_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/tsv_*_test.cpp)
project_test(jqx_tsv_tests SOURCES ${jqx_tsv_tests} LINK jqx_tsv)
project_benchmark(jqx_tsv_bench SOURCES ${PROJECT_SOURCE_DIR}/bench/tsv_bench.cpp LINK jqx_tsv)

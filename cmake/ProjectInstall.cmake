# What `cmake --install` delivers to hosts outside this tree:
#   lib/                          the eight libraries, finding each other through $ORIGIN
#   include/                      their public headers
#   bin/zqdomtool                 the document tool
#   share/StructuralDesign/       the standard profile database (JqxStandard.jqz) and the
#                                 sample installation (sample/registry.reg, sample/drive/)
#   lib/cmake/StructuralDesign/   the package config: find_package(StructuralDesign CONFIG)
#                                 gives StructuralDesign::<library>
#   lib/pkgconfig/<library>.pc    one pkg-config file per library
# Every installed path is relative to the prefix, so the prefix may be chosen at
# install time (`cmake --install <build> --prefix <dir>`).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(project_libraries MurvexG Murvex FerrantG Ferrant JqxReg ZQ_TEKTRA_Interface ZQMateU ZQDOMU)
set(project_data_dir ${CMAKE_INSTALL_DATADIR}/StructuralDesign)
set(project_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/StructuralDesign)

# What each library's pkg-config file says it is.
set(MurvexG_description "masonry wall design, typed records (MurvexG.h)")
set(Murvex_description "masonry wall design, arrays of doubles (Murvex.h)")
set(FerrantG_description "steel member design (FerrantG.h)")
set(Ferrant_description "steel member design, the narrow build (Ferrant.h)")
set(JqxReg_description "cross-sections and profile databases (JqxReg.h)")
set(ZQ_TEKTRA_Interface_description "the structural model interface (ZQ_TEKTRA_Interface.h, C++)")
set(ZQMateU_description "the material databases (ZQMateU.h)")
set(ZQDOMU_description "documents of named elements with typed attributes (ZQDOMU.h)")
# Libraries a library's header includes the header of.
set(ZQMateU_requires ZQDOMU)

# The prefix seen from lib/pkgconfig/.
file(RELATIVE_PATH pc_prefix_from_pc /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" pc_prefix_from_pc "${pc_prefix_from_pc}")
foreach(lib IN LISTS project_libraries)
  # The headers: include/ of the source tree in the build, of the prefix once
  # installed.
  set_property(TARGET ${lib} PROPERTY INTERFACE_INCLUDE_DIRECTORIES
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # The build tree's RUNPATH goes; the installed neighbours sit beside it.
  set_property(TARGET ${lib} PROPERTY INSTALL_RPATH "$ORIGIN")

  set(description ${${lib}_description})
  set(pc_requires "")
  if(${lib}_requires)
    set(pc_requires "Requires: ${${lib}_requires}")
  endif()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/library.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/${lib}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${lib}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()

install(TARGETS ${project_libraries} EXPORT StructuralDesignTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")

# zqdomtool carries the document library in itself.
install(TARGETS zqdomtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${JQX_STANDARD_DB} DESTINATION ${project_data_dir})
# The sample installation as the build made it: registry.reg and the drive
# root with Q:\Quarvel (program infos, stand-in programs, templates, the
# material and the user's cross-section database).
install(FILES ${sample_dir}/registry.reg DESTINATION ${project_data_dir}/sample)
install(DIRECTORY ${sample_dir}/drive DESTINATION ${project_data_dir}/sample
        USE_SOURCE_PERMISSIONS PATTERN stamp EXCLUDE)

# `deliverables`: what the install takes from the build, without the tests
# and benchmarks (the README's first command builds it).
add_custom_target(deliverables)
add_dependencies(deliverables ${project_libraries} zqdomtool jqx_standard_db sample_installation)

install(EXPORT StructuralDesignTargets NAMESPACE StructuralDesign::
        DESTINATION ${project_package_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/StructuralDesignConfig.cmake.in
  ${PROJECT_BINARY_DIR}/StructuralDesignConfig.cmake
  INSTALL_DESTINATION ${project_package_dir}
  PATH_VARS project_data_dir)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/StructuralDesignConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/StructuralDesignConfig.cmake
              ${PROJECT_BINARY_DIR}/StructuralDesignConfigVersion.cmake
        DESTINATION ${project_package_dir})

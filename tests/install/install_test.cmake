# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DHOSTS=<host sources>
#       -DGENERATOR=<generator> -DC_COMPILER=<cc> -DCXX_COMPILER=<c++>
#       [-DFLAGS=<sanitizer flags of the build>] -P install_test.cmake
#
# Installs the build into <scratch folder>/prefix and builds the hosts of
# <host sources> against the prefix alone, once through the package config
# (find_package(StructuralDesign CONFIG)) and once through pkg-config, and
# runs them: the C host on the installed standard profile database, the C++
# host on the installed sample installation.  The hosts compile with every
# warning an error, so that the installed headers stay clean for them.
set(prefix ${WORK}/prefix)
set(host_flags "-Wall -Wextra -Werror ${FLAGS}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command}\nfailed (${rc}):\n${out}")
  endif()
  message(STATUS "${out}")
endfunction()

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# What a host finds in the prefix.
include(GNUInstallDirs)
set(libdir ${prefix}/${CMAKE_INSTALL_LIBDIR})
set(datadir ${prefix}/${CMAKE_INSTALL_DATADIR}/StructuralDesign)
foreach(lib MurvexG Murvex FerrantG Ferrant JqxReg ZQ_TEKTRA_Interface ZQMateU ZQDOMU)
  foreach(file ${libdir}/lib${lib}.so ${prefix}/include/${lib}.h ${libdir}/pkgconfig/${lib}.pc)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  # Its neighbours through $ORIGIN, nothing of the build tree.
  execute_process(COMMAND readelf -d ${libdir}/lib${lib}.so OUTPUT_VARIABLE dynamic)
  string(REGEX MATCHALL "R(UN)?PATH[^\n]*" paths "${dynamic}")
  if(NOT paths MATCHES "\\[\\$ORIGIN\\]" OR paths MATCHES "${BUILD}")
    message(FATAL_ERROR "lib${lib}.so: ${paths}")
  endif()
endforeach()
foreach(file ${prefix}/${CMAKE_INSTALL_BINDIR}/zqdomtool ${datadir}/JqxStandard.jqz
             ${datadir}/sample/registry.reg ${datadir}/sample/drive/Q/Quarvel/Vorlagen)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

set(database ${datadir}/JqxStandard.jqz)
set(sample ZQ_REGISTRY_FILE=${datadir}/sample/registry.reg ZQ_DRIVE_ROOT=${datadir}/sample/drive)

# Through the package config.
run(${CMAKE_COMMAND} -S ${HOSTS} -B ${WORK}/package -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_C_FLAGS=${host_flags} -DCMAKE_CXX_FLAGS=${host_flags} -DCMAKE_EXE_LINKER_FLAGS=${FLAGS})
run(${CMAKE_COMMAND} --build ${WORK}/package)
file(READ ${WORK}/package/data_dir.txt package_data_dir)
if(NOT package_data_dir STREQUAL datadir)
  message(FATAL_ERROR "StructuralDesign_DATA_DIR is ${package_data_dir}, not ${datadir}")
endif()
run(${WORK}/package/steel_host ${database})
run(${CMAKE_COMMAND} -E env ${sample} ${WORK}/package/model_host)

# Through pkg-config, the library folder as the hosts' RUNPATH.
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
function(pkg_config var)
  execute_process(COMMAND pkg-config ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${ARGN}: ${err}")
  endif()
  separate_arguments(out UNIX_COMMAND "${out}")
  set(${var} ${out} PARENT_SCOPE)
endfunction()
separate_arguments(flags UNIX_COMMAND "${host_flags}")
file(MAKE_DIRECTORY ${WORK}/pkg-config)
pkg_config(steel --cflags --libs FerrantG)
pkg_config(steel_libdir --variable=libdir FerrantG)
run(${C_COMPILER} -std=c11 ${flags} ${HOSTS}/steel_host.c ${steel} -lm -Wl,-rpath,${steel_libdir}
    -o ${WORK}/pkg-config/steel_host)
pkg_config(model --cflags --libs ZQ_TEKTRA_Interface)
run(${CXX_COMPILER} -std=c++17 ${flags} ${HOSTS}/model_host.cpp ${model} -Wl,-rpath,${steel_libdir}
    -o ${WORK}/pkg-config/model_host)
run(${WORK}/pkg-config/steel_host ${database})
run(${CMAKE_COMMAND} -E env ${sample} ${WORK}/pkg-config/model_host)

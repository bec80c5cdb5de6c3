# The core as one library another program links: Delmesh::core, from this
# build tree (find_package(Delmesh) with Delmesh_DIR set to the build folder)
# or from an installation (headers under include/delmesh).
set(DELMESH_CORE_PARTS
  delmesh_texts delmesh_geometry delmesh_work delmesh_points delmesh_mesh delmesh_pslg delmesh_io delmesh_measure
  delmesh_sweep delmesh_vexa delmesh_check delmesh_watch delmesh_dynamic)
add_library(delmesh_core INTERFACE)
target_link_libraries(delmesh_core INTERFACE ${DELMESH_CORE_PARTS})
add_library(Delmesh::core ALIAS delmesh_core)
if(DELMESH_SANITIZE)
  # The core's objects call into the sanitizers' runtimes, so a program
  # linking this build of them links those too.
  target_link_options(delmesh_core INTERFACE $<BUILD_INTERFACE:-fsanitize=address,undefined>)
endif()
foreach(part ${DELMESH_CORE_PARTS})
  string(REPLACE "delmesh_" "" name ${part})
  set_target_properties(${part} PROPERTIES EXPORT_NAME ${name})
endforeach()
set_target_properties(delmesh_core PROPERTIES EXPORT_NAME core)

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS ${DELMESH_CORE_PARTS} delmesh_core EXPORT DelmeshTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT core)
foreach(folder texts geometry work points mesh pslg io measure sweep vexa check watch dynamic)
  # The algorithms' steps stay theirs: sweep.h and vexa.h are what a
  # program calls.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/delmesh/${folder}
          COMPONENT core FILES_MATCHING PATTERN "*.h" PATTERN "tests" EXCLUDE PATTERN "detail" EXCLUDE
          PATTERN "front" EXCLUDE)
endforeach()
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Delmesh)
install(EXPORT DelmeshTargets NAMESPACE Delmesh:: DESTINATION ${config_dir} COMPONENT core)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/DelmeshConfig.cmake.in
  ${PROJECT_BINARY_DIR}/DelmeshConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/DelmeshConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/DelmeshConfig.cmake ${PROJECT_BINARY_DIR}/DelmeshConfigVersion.cmake
        DESTINATION ${config_dir} COMPONENT core)
# The same package straight from the build tree.
export(EXPORT DelmeshTargets NAMESPACE Delmesh:: FILE ${PROJECT_BINARY_DIR}/DelmeshTargets.cmake)

if(DELMESH_TESTS)
  # A program outside the tree, as a user writes it, built against this tree.
  add_test(NAME core_library_example
    COMMAND ${CMAKE_COMMAND} -E env CXX=${CMAKE_CXX_COMPILER}
            bash ${PROJECT_SOURCE_DIR}/docs/example/build_and_run.sh ${PROJECT_SOURCE_DIR}/docs/example
                 ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/core-example)
  set_tests_properties(core_library_example PROPERTIES TIMEOUT 600)
  # The installed core inside a program with names of its own, two threads
  # triangulating at once under ThreadSanitizer.
  add_test(NAME core_embedded_in_a_program
    COMMAND ${CMAKE_COMMAND} -E env CXX=${CMAKE_CXX_COMPILER}
            bash ${PROJECT_SOURCE_DIR}/cmake/embedding/build_and_run.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_CURRENT_BINARY_DIR}/core-embedded)
  set_tests_properties(core_embedded_in_a_program PROPERTIES TIMEOUT 900)
endif()

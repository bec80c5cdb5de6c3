# The core as one library another program links: Delmesh::core, from this
# build tree (find_package(Delmesh) with Delmesh_DIR set to the build folder)
# or from an installation (headers under include/delmesh).
set(DELMESH_CORE_PARTS
  delmesh_texts delmesh_geometry delmesh_work delmesh_points delmesh_mesh delmesh_pslg delmesh_io delmesh_measure
  delmesh_sweep delmesh_vexa delmesh_check delmesh_watch delmesh_dynamic delmesh_constrain)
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

# The core as one shared library besides, libdelmesh.so (Delmesh::shared),
# for programs that would rather load it than link it in. Off by default:
# the Debian packages ship the static libraries, which need no runtime
# package of their own.
option(DELMESH_SHARED_LIBRARY "Also build the core as one shared library, libdelmesh.so" OFF)
if(DELMESH_SHARED_LIBRARY)
  set_target_properties(${DELMESH_CORE_PARTS} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  file(WRITE ${PROJECT_BINARY_DIR}/delmesh_shared.cpp "// The parts' objects make the library.\n")
  add_library(delmesh_shared SHARED ${PROJECT_BINARY_DIR}/delmesh_shared.cpp)
  set(static_parts)
  foreach(part ${DELMESH_CORE_PARTS})
    get_target_property(type ${part} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND static_parts ${part})
    endif()
    target_include_directories(delmesh_shared INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/layers/${part}>)
  endforeach()
  # Every object of every part goes in, used by the parts or not.
  target_link_libraries(delmesh_shared PRIVATE -Wl,--whole-archive ${static_parts} -Wl,--no-whole-archive)
  target_include_directories(delmesh_shared INTERFACE $<INSTALL_INTERFACE:include>)
  set_target_properties(delmesh_shared PROPERTIES OUTPUT_NAME delmesh EXPORT_NAME shared VERSION ${PROJECT_VERSION}
                                                  SOVERSION ${PROJECT_VERSION_MAJOR})
  add_library(Delmesh::shared ALIAS delmesh_shared)
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
install(TARGETS ${DELMESH_CORE_PARTS} delmesh_core EXPORT DelmeshTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT core)
if(DELMESH_SHARED_LIBRARY)
  install(TARGETS delmesh_shared EXPORT DelmeshTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT core)
endif()
foreach(folder texts geometry work points mesh pslg io measure sweep vexa check watch dynamic constrain)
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
# For builds that use pkg-config: the parts in the order a static link
# needs them, each before the ones it uses.
set(DELMESH_PKG_CONFIG_LIBS "")
if(DELMESH_SHARED_LIBRARY)
  set(DELMESH_PKG_CONFIG_LIBS -ldelmesh)
endif()
foreach(part ${DELMESH_CORE_PARTS})
  if(DELMESH_SHARED_LIBRARY)
    break()
  endif()
  get_target_property(type ${part} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")  # headers only: nothing to link
    set(DELMESH_PKG_CONFIG_LIBS "-l${part} ${DELMESH_PKG_CONFIG_LIBS}")
  endif()
endforeach()
string(STRIP "${DELMESH_PKG_CONFIG_LIBS}" DELMESH_PKG_CONFIG_LIBS)
file(RELATIVE_PATH DELMESH_PKG_CONFIG_UP /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" DELMESH_PKG_CONFIG_UP "${DELMESH_PKG_CONFIG_UP}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/delmesh.pc.in ${PROJECT_BINARY_DIR}/delmesh.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/delmesh.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT core)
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
  if(DELMESH_SHARED_LIBRARY)
    # The same example against the shared library, loaded at its start.
    add_executable(shared_library_example ${PROJECT_SOURCE_DIR}/docs/example/triangulate_points.cpp)
    target_link_libraries(shared_library_example PRIVATE delmesh_shared)
    add_test(NAME shared_library_example COMMAND shared_library_example)
    set_tests_properties(shared_library_example PROPERTIES PASS_REGULAR_EXPRESSION "7 triangles:.*\n7 triangles:")
  endif()
endif()

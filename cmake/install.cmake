# What an installation holds beside the core library, and the Debian
# packages made of it (cpack -G DEB in the build folder), one per kind of
# user so that none pulls in what it does not use:
#   delmesh            the command line, its manual page and completion
#   delmesh-workbench  the Qt workbench, its manual page, desktop entry,
#                      icon and point file type
#   python3-delmesh    the Python module (no Qt)
#   libdelmesh-dev     the core's headers, libraries, CMake and pkg-config
#                      files
# Each package carries the copyright file and the changelog Debian asks for;
# binaries are stripped.
install(TARGETS delmesh RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT cli)
install(TARGETS delmesh-workbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT workbench)

set(DELMESH_DEBIAN_REVISION 1)
set(DELMESH_DEBIAN_VERSION ${PROJECT_VERSION}-${DELMESH_DEBIAN_REVISION})
set(debian ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${debian})
# Manual pages and the changelog compressed as Debian wants them: gzip -9,
# without a name or time stamp, so that the same sources give the same bytes.
find_program(GZIP gzip REQUIRED)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(cli_docs ${PROJECT_SOURCE_DIR}/cli/install)
  add_custom_command(OUTPUT ${debian}/delmesh.1.gz ${PROJECT_BINARY_DIR}/delmesh.1 ${PROJECT_BINARY_DIR}/delmesh.bash
    COMMAND ${Python3_EXECUTABLE} ${cli_docs}/make_man.py $<TARGET_FILE:delmesh> ${PROJECT_VERSION}
            ${PROJECT_BINARY_DIR}/delmesh.1
    COMMAND ${GZIP} -9nc ${PROJECT_BINARY_DIR}/delmesh.1 > ${debian}/delmesh.1.gz
    COMMAND ${Python3_EXECUTABLE} ${cli_docs}/make_completion.py $<TARGET_FILE:delmesh> ${PROJECT_BINARY_DIR}/delmesh.bash
    DEPENDS delmesh ${cli_docs}/make_man.py ${cli_docs}/make_completion.py
    COMMENT "Manual page and completion of delmesh")
  add_custom_target(delmesh_cli_docs ALL DEPENDS ${debian}/delmesh.1.gz ${PROJECT_BINARY_DIR}/delmesh.bash)
  install(FILES ${debian}/delmesh.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
  install(FILES ${PROJECT_BINARY_DIR}/delmesh.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME delmesh COMPONENT cli)
endif()

set(desktop ${PROJECT_SOURCE_DIR}/gui/install)
add_custom_command(OUTPUT ${debian}/delmesh-workbench.1.gz
  COMMAND ${GZIP} -9nc ${desktop}/delmesh-workbench.1 > ${debian}/delmesh-workbench.1.gz
  DEPENDS ${desktop}/delmesh-workbench.1)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${debian}/changelog @ONLY)
add_custom_command(OUTPUT ${debian}/changelog.Debian.gz
  COMMAND ${GZIP} -9nc ${debian}/changelog > ${debian}/changelog.Debian.gz
  DEPENDS ${debian}/changelog)
add_custom_target(delmesh_debian_files ALL DEPENDS ${debian}/delmesh-workbench.1.gz ${debian}/changelog.Debian.gz)
install(FILES ${debian}/delmesh-workbench.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT workbench)
install(FILES ${desktop}/delmesh-workbench.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT workbench)
install(FILES ${desktop}/delmesh-workbench.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT workbench)
install(FILES ${desktop}/delmesh-points.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT workbench)

set(delmesh_packages cli:delmesh workbench:delmesh-workbench core:libdelmesh-dev)
if(DELMESH_PYTHON)
  list(APPEND delmesh_packages python:python3-delmesh)
endif()
foreach(entry ${delmesh_packages})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 component)
  list(GET entry 1 package)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${debian}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  # These packages are built from the project's tree, not uploaded to
  # Debian, so there is no bug asking for them whose closing the first
  # changelog entry could name.
  file(WRITE ${debian}/overrides/${package}
       "# Built from the project's own tree, not uploaded to Debian: no ITP bug to close.\n"
       "${package}: initial-upload-closes-no-bugs\n")
  install(FILES ${debian}/overrides/${package} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          COMPONENT ${component})
  string(TOUPPER ${component} COMPONENT)
  set(CPACK_DEBIAN_${COMPONENT}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${COMPONENT}_FILE_NAME ${package}_${DELMESH_DEBIAN_VERSION}_amd64.deb)
endforeach()

set(CPACK_PACKAGE_NAME delmesh)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${DELMESH_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT "Delmesh maintainers <maintainers@delmesh.example>")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put it before each
# package's own summary line.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli workbench core)
if(DELMESH_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://delmesh.example/")
# The libraries the programs link, as dpkg-shlibdeps finds them (Qt, GMP,
# the C++ runtime).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped. CPack's own -dbgsym packages (CPACK_DEBIAN_DEBUGINFO_PACKAGE)
# are not made: CMake 3.25 writes their md5sums with its build paths and
# gives them neither copyright file nor changelog, which lintian refuses.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# A summary line, then the extended description, wrapped for dpkg's 80 columns.
set(CPACK_COMPONENT_CLI_DESCRIPTION
    "Delaunay triangulations of planar point sets: the command line\nDelmesh triangulates points in the plane two ways: a sweep line with an\nadvancing front, and incremental insertion located from the nearest\ninserted point through a two-level grid. Every result can be judged\nexactly, and the two compared with each other and with CGAL.\n.\nThis package holds the command line delmesh: it reads point files (its\nown pnt and dat formats, point clouds in xyz, txt or csv, Triangle's\nnode files), writes meshes as PLY, OBJ, OFF, Triangle's node and ele\npair or SVG, times and checks both algorithms, and works in pipes.")
set(CPACK_COMPONENT_WORKBENCH_DESCRIPTION
    "Delaunay triangulations of planar point sets: the workbench\nDelmesh triangulates points in the plane two ways: a sweep line with an\nadvancing front, and incremental insertion located from the nearest\ninserted point through a two-level grid. Every result can be judged\nexactly, and the two compared with each other and with CGAL.\n.\nThis package holds the Qt workbench delmesh-workbench, which draws the\ntriangulations, times them, shows the quality of a mesh and its Voronoi\ndiagram, and plays either algorithm step by step.")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
    "Delaunay triangulations of planar point sets: the Python 3 module\nDelmesh triangulates points in the plane two ways: a sweep line with an\nadvancing front, and incremental insertion located from the nearest\ninserted point through a two-level grid. Every result can be judged\nexactly, and the two compared with each other and with CGAL.\n.\nThis package holds the module delmesh: both triangulations on numpy\narrays, with results in the conventions of scipy.spatial.Delaunay that\nscipy's interpolators take, the point readers, the mesh writers and the\nexact check. It needs no Qt.")
set(CPACK_COMPONENT_CORE_DESCRIPTION
    "Delaunay triangulations of planar point sets: the core library\nDelmesh triangulates points in the plane two ways: a sweep line with an\nadvancing front, and incremental insertion located from the nearest\ninserted point through a two-level grid. Every result can be judged\nexactly, and the two compared with each other and with CGAL.\n.\nThis package holds the core's static libraries, its headers (included as\ndelmesh/FOLDER/NAME.h), the CMake package Delmesh::core and the pkg-\nconfig file delmesh.pc, for programs that triangulate points themselves.")
set(CPACK_DEBIAN_CLI_PACKAGE_SECTION science)
set(CPACK_DEBIAN_WORKBENCH_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_CORE_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_CORE_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS "delmesh-workbench, python3-delmesh")
set(CPACK_DEBIAN_WORKBENCH_PACKAGE_RECOMMENDS "delmesh")
if(DELMESH_PYTHON)
  # The module is built for one interpreter's ABI (its file name says which).
  string(REPLACE "." ";" python_version ${DELMESH_PYTHON_VERSION})
  list(GET python_version 0 major)
  list(GET python_version 1 minor)
  math(EXPR next_minor "${minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${major}.${minor}~), python3 (<< ${major}.${next_minor}), python3-numpy")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SUGGESTS "python3-scipy, python3-matplotlib")
  foreach(script postinst prerm)
    file(MAKE_DIRECTORY ${debian}/python3-delmesh)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/python3-delmesh.${script} ${debian}/python3-delmesh/${script}
                   COPYONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                   WORLD_EXECUTE)
    list(APPEND CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA ${debian}/python3-delmesh/${script})
  endforeach()
endif()
include(CPack)

if(DELMESH_TESTS)
  # The packages as a user gets them: built, checked by lintian, each
  # installed into a scratch root with dpkg and run there, then removed,
  # leaving nothing behind.
  add_test(NAME debian_package
    COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/test_package.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/data/sample.pnt)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
endif()

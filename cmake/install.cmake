# What an installation holds beside the core library: the two programs, the
# manual page and bash completion made from the command line's own help, the
# desktop entry with its icon and the point file type, and a Debian package
# of it all (cpack -G DEB in the build folder).
install(TARGETS delmesh delmesh-workbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)

find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(cli_docs ${PROJECT_SOURCE_DIR}/cli/install)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/delmesh.1 ${PROJECT_BINARY_DIR}/delmesh.bash
    COMMAND ${Python3_EXECUTABLE} ${cli_docs}/make_man.py $<TARGET_FILE:delmesh> ${PROJECT_VERSION}
            ${PROJECT_BINARY_DIR}/delmesh.1
    COMMAND ${Python3_EXECUTABLE} ${cli_docs}/make_completion.py $<TARGET_FILE:delmesh> ${PROJECT_BINARY_DIR}/delmesh.bash
    DEPENDS delmesh ${cli_docs}/make_man.py ${cli_docs}/make_completion.py
    COMMENT "Manual page and completion of delmesh")
  add_custom_target(delmesh_cli_docs ALL DEPENDS ${PROJECT_BINARY_DIR}/delmesh.1 ${PROJECT_BINARY_DIR}/delmesh.bash)
  install(FILES ${PROJECT_BINARY_DIR}/delmesh.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
  install(FILES ${PROJECT_BINARY_DIR}/delmesh.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
          RENAME delmesh COMPONENT programs)
endif()

set(desktop ${PROJECT_SOURCE_DIR}/gui/install)
install(FILES ${desktop}/delmesh-workbench.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT programs)
install(FILES ${desktop}/delmesh-workbench.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT programs)
install(FILES ${desktop}/delmesh-points.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT programs)

set(CPACK_PACKAGE_NAME delmesh)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Delmesh maintainers <maintainers@delmesh.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Delaunay triangulations of planar point sets, two algorithms compared")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link, as dpkg-shlibdeps finds them (Qt, GMP,
# the C++ runtime); the Python module's interpreter and numpy are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
include(CPack)

if(DELMESH_TESTS)
  # The package as a user gets it: built, unpacked into a scratch root, and
  # the programs run from there.
  add_test(NAME debian_package
    COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/test_package.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/data/sample.pnt)
  set_tests_properties(debian_package PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
endif()

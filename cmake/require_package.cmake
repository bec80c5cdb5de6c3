# A dependency the build cannot do without stops the configure at once, with
# the Debian package to install, instead of surfacing later as a missing
# target, header or library in a compiler or linker message.

# delmesh_require_package(NAME DEBIAN_PACKAGE [find_package arguments...])
# A macro, so that NAME_FOUND and the package's other variables reach the
# caller as a plain find_package would leave them.
macro(delmesh_require_package name debian)
  find_package(${name} ${ARGN} QUIET)
  if(NOT ${name}_FOUND)
    message(FATAL_ERROR "${name} not found: install the Debian package ${debian} "
                        "(scripts/install-deps installs everything the build needs)")
  endif()
endmacro()

# delmesh_require_library(VARIABLE LIBRARY DEBIAN_PACKAGE)
function(delmesh_require_library variable library debian)
  find_library(${variable} ${library})
  if(NOT ${variable})
    message(FATAL_ERROR "library ${library} not found: install the Debian package ${debian} "
                        "(scripts/install-deps installs everything the build needs)")
  endif()
endfunction()

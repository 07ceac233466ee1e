# dreamguard_version: a small library with the project version and the commit of the build,
# refreshed at every build (a new commit needs no new configure).
set(DREAMGUARD_COMMIT "" CACHE STRING "The commit to name in the version when the sources are not a git checkout")
set(_version_cpp "${CMAKE_BINARY_DIR}/generated/BuildVersion.cpp")
add_custom_target(dreamguard_version_stamp
  COMMAND "${CMAKE_COMMAND}" -DVERSION=${PROJECT_VERSION} "-DCOMMIT=${DREAMGUARD_COMMIT}"
          "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/Version.cpp.in"
          "-DOUT=${_version_cpp}" -P "${CMAKE_CURRENT_LIST_DIR}/WriteVersion.cmake"
  BYPRODUCTS "${_version_cpp}"
  VERBATIM)
add_library(dreamguard_version STATIC "${_version_cpp}" "${CMAKE_SOURCE_DIR}/apps/dreamguard/Version.cpp")
target_include_directories(dreamguard_version PUBLIC "${CMAKE_SOURCE_DIR}/apps/dreamguard")
add_dependencies(dreamguard_version dreamguard_version_stamp)

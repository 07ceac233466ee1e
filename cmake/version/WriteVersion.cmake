# Run at every build (cmake -P): writes the build's version source from the project version and
# the commit the sources are at. Without git or a repository (a source tarball) the commit is
# DREAMGUARD_COMMIT when given, else none. The file is rewritten only when its text changes, so
# an unchanged checkout rebuilds nothing.
#   -DVERSION=1.2.3 -DCOMMIT=<override or empty> -DSOURCE_DIR=... -DTEMPLATE=... -DOUT=...
set(commit "${COMMIT}")
if(commit STREQUAL "")
  find_program(GIT git)
  if(GIT)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
      OUTPUT_VARIABLE head RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND head MATCHES "^[0-9a-f]+$")
      set(commit "${head}")
      # Edited tracked files make a build that no commit describes.
      execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" diff-index --quiet HEAD --
        RESULT_VARIABLE dirty OUTPUT_QUIET ERROR_QUIET)
      if(dirty EQUAL 1)
        string(APPEND commit "-dirty")
      endif()
    endif()
  endif()
endif()
set(DREAMGUARD_VERSION "${VERSION}")
set(DREAMGUARD_BUILD_COMMIT "${commit}")
configure_file("${TEMPLATE}" "${OUT}" @ONLY)

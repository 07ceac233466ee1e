# The libraries the desktop build takes from Debian, made for the browser build from sources that
# scripts/build-web fetches (nothing of them is kept in the repository):
#   DREAMGUARD_WEB_DEPS/box2d     Box2D's source tree
#   DREAMGUARD_WEB_DEPS/sqlite    sqlite3.c and sqlite3.h
#   DREAMGUARD_WEB_DEPS/include   nlohmann/json.hpp and friends
set(DREAMGUARD_WEB_DEPS "" CACHE PATH "Folder with the browser build's third-party sources")
if(NOT IS_DIRECTORY "${DREAMGUARD_WEB_DEPS}/box2d/src")
  message(FATAL_ERROR "DREAMGUARD_WEB_DEPS (${DREAMGUARD_WEB_DEPS}) has no box2d/src: run scripts/build-web")
endif()

# Before the toolchain's own headers: the C++20 pieces its library lacks.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/compat")

file(GLOB_RECURSE box2d_sources CONFIGURE_DEPENDS "${DREAMGUARD_WEB_DEPS}/box2d/src/*.cpp")
add_library(web_box2d STATIC ${box2d_sources})
target_include_directories(web_box2d SYSTEM PUBLIC "${DREAMGUARD_WEB_DEPS}/box2d/include"
                                          PRIVATE "${DREAMGUARD_WEB_DEPS}/box2d/src")
target_compile_options(web_box2d PRIVATE -w)
target_compile_definitions(web_box2d PUBLIC NDEBUG)
add_library(box2d::box2d ALIAS web_box2d)

# The store keeps one self-contained file, mirrored to the browser's storage after each commit.
enable_language(C)
add_library(web_sqlite STATIC "${DREAMGUARD_WEB_DEPS}/sqlite/sqlite3.c")
target_include_directories(web_sqlite SYSTEM PUBLIC "${DREAMGUARD_WEB_DEPS}/sqlite")
target_compile_definitions(web_sqlite PRIVATE SQLITE_OMIT_WAL SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION
                                              SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

add_library(web_json INTERFACE)
target_include_directories(web_json SYSTEM INTERFACE "${DREAMGUARD_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json ALIAS web_json)

# The code reports bad content by throwing; the browser build must catch as the desktop does.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

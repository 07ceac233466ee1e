# The browser build of the executable: dreamguard.js + dreamguard.wasm + dreamguard.data (the
# content folder and its composed forms), started by web/index.html. scripts/build-web puts them into build-web/.
add_executable(dreamguard web/WebMain.cpp web/WebProbe.cpp)
target_link_libraries(dreamguard PRIVATE dreamguard_runtime nlohmann_json::nlohmann_json)
set(web_dir "${CMAKE_CURRENT_SOURCE_DIR}/web")
target_link_options(dreamguard PRIVATE
  "SHELL:--pre-js ${web_dir}/runtime.js"
  "SHELL:--preload-file ${DREAMGUARD_CONTENT_DIR}@/content"
  "SHELL:--preload-file ${DREAMGUARD_COMPOSED_DIR}@/composed"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main,_dg_probe,_dg_check_content
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString)
set_property(TARGET dreamguard APPEND PROPERTY LINK_DEPENDS "${web_dir}/runtime.js")
add_dependencies(dreamguard dreamguard_composed)

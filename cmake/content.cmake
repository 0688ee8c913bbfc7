quorbel_folder(builder SOURCES content/builder/*.cpp EXCEPT content/builder/main.cpp USES kit)
quorbel_program(build_content SOURCES content/builder/main.cpp USES builder ${QUORBEL_RECIPES})
quorbel_program(kit_sheet SOURCES content/sheet/*.cpp USES kit)

# The recipes are code, so the content is stale exactly when their program is new. The catalogue is written on every
# run; the archives only when they differ.
add_custom_command(OUTPUT content/catalog.json
                   BYPRODUCTS builtin.zip
                   COMMAND build_content ${PROJECT_BINARY_DIR}/content ${PROJECT_BINARY_DIR}/builtin.zip
                   DEPENDS build_content
                   COMMENT "Building the content"
                   USES_TERMINAL)
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content/catalog.json)

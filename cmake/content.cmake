quorbel_folder(builder SOURCES content/builder/*.cpp EXCEPT content/builder/main.cpp USES kit)
quorbel_program(build_content SOURCES content/builder/main.cpp USES builder ${QUORBEL_RECIPES})
quorbel_program(kit_sheet SOURCES content/sheet/*.cpp USES kit)

# The recipes are code, so the content is stale exactly when their program is new. The catalogue is written on every
# run; the archives only when they differ. The credits go along, since the licence of the pictures asks for its notice.
add_custom_command(OUTPUT content/catalog.json
                   BYPRODUCTS builtin.zip content/CREDITS.md
                   COMMAND build_content ${PROJECT_BINARY_DIR}/content ${PROJECT_BINARY_DIR}/builtin.zip
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/CREDITS.md
                           ${PROJECT_BINARY_DIR}/content/CREDITS.md
                   DEPENDS build_content ${PROJECT_SOURCE_DIR}/CREDITS.md
                   COMMENT "Building the content"
                   USES_TERMINAL)
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content/catalog.json)

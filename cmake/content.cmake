quorbel_program(build_content SOURCES content/builder/*.cpp USES ${QUORBEL_RECIPES})
quorbel_program(kit_sheet SOURCES content/sheet/*.cpp USES kit)

add_custom_target(content ALL)

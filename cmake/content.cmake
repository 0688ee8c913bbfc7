quorbel_folder(builder SOURCES content/builder/*.cpp EXCEPT content/builder/main.cpp USES kit)
quorbel_program(build_content SOURCES content/builder/main.cpp USES builder ${QUORBEL_RECIPES})

# The builder's objects by family, "-" for those of no family, so that it runs again only the recipes whose code changed.
set(content_folders "")
foreach(used IN ITEMS builder ${QUORBEL_RECIPES})
    get_target_property(folders ${used} QUORBEL_FOLDERS)
    list(APPEND content_folders ${folders})
endforeach()
list(REMOVE_DUPLICATES content_folders)
set(content_objects "")
foreach(folder IN LISTS content_folders)
    set(family -)
    foreach(candidate IN LISTS QUORBEL_FAMILIES)
        if(folder STREQUAL candidate OR folder STREQUAL "${candidate}_recipes")
            set(family ${candidate})
        endif()
    endforeach()
    string(APPEND content_objects "${family} $<JOIN:$<TARGET_OBJECTS:${folder}>,\n${family} >\n")
endforeach()
string(APPEND content_objects "- $<JOIN:$<TARGET_OBJECTS:build_content>,\n- >\n")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/content_objects.txt CONTENT "${content_objects}")
quorbel_program(kit_sheet SOURCES content/sheet/*.cpp USES kit)

# The key material of the enciphered tables is configuration, not code: the kit enciphers with it, and the library reads
# it from its settings, which take the file beside the built-in package when the host gives none. A build makes its own
# at random, once, unless it is given one.
set(QUORBEL_TABLE_KEY_FILE "" CACHE FILEPATH "The key material of the enciphered tables; empty makes one for this build")
set(table_key ${PROJECT_BINARY_DIR}/table.key)
if(QUORBEL_TABLE_KEY_FILE)
    configure_file(${QUORBEL_TABLE_KEY_FILE} ${table_key} COPYONLY)
elseif(NOT EXISTS ${table_key})
    file(READ /dev/urandom random LIMIT 40 HEX)
    string(SUBSTRING "${random}" 0 32 key_secret)
    string(SUBSTRING "${random}" 32 32 iv_secret)
    string(SUBSTRING "${random}" 64 16 salt)
    file(WRITE ${table_key} "${key_secret}:${iv_secret}:${salt}\n")
    file(CHMOD ${table_key} PERMISSIONS OWNER_READ OWNER_WRITE)
endif()

# The recipes are code, so the content is stale exactly when their program is new; then the recipes whose objects, or
# the shared ones, changed run again. The catalogue is written on every run; the archives only when they differ. The
# credits go along, since the licence of the pictures asks for its notice.
add_custom_command(OUTPUT content/catalog.json
                   BYPRODUCTS builtin.zip content/CREDITS.md
                   COMMAND ${CMAKE_COMMAND} -E env QUORBEL_TABLE_KEY_FILE=${table_key}
                           $<TARGET_FILE:build_content> ${PROJECT_BINARY_DIR}/content ${PROJECT_BINARY_DIR}/builtin.zip
                           ${PROJECT_BINARY_DIR}/content_objects.txt
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/CREDITS.md
                           ${PROJECT_BINARY_DIR}/content/CREDITS.md
                   DEPENDS build_content ${PROJECT_SOURCE_DIR}/CREDITS.md ${table_key}
                           ${PROJECT_BINARY_DIR}/content_objects.txt
                   COMMENT "Building the content"
                   USES_TERMINAL)
add_custom_target(content ALL DEPENDS ${PROJECT_BINARY_DIR}/content/catalog.json)

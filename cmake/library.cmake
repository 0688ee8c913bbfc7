# The shared library that a host embeds, and the desktop host.
include(GNUInstallDirs)
set(data_dir ${CMAKE_INSTALL_DATADIR}/quorbel)
file(RELATIVE_PATH data_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_DATADIR}/quorbel)
file(RELATIVE_PATH libdir_from_bindir ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH includedir_from_libdir ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})

quorbel_glob(api_sources host/api/*.cpp "")
add_library(library SHARED ${api_sources})
quorbel_link(library ${QUORBEL_RULES})
set_source_files_properties(host/api/default_places.cpp PROPERTIES COMPILE_DEFINITIONS QUORBEL_DATA_FROM_LIBDIR="${data_from_libdir}")
target_link_options(library PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/host/api/exports.map)
set_target_properties(library PROPERTIES OUTPUT_NAME quorbel VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                      INTERFACE_LINK_LIBRARIES "") # a host links nothing that is inside

quorbel_glob(app_sources apps/*.cpp "")
add_executable(quorbel ${app_sources})
target_link_libraries(quorbel PRIVATE library)
set_target_properties(quorbel PROPERTIES INSTALL_RPATH $ORIGIN/${libdir_from_bindir})
add_dependencies(quorbel content)

# The component "library" is all that a host with a content server of its own needs.
configure_file(cmake/quorbel.pc.in quorbel.pc @ONLY)
install(TARGETS library LIBRARY COMPONENT library)
install(FILES include/quorbel.h TYPE INCLUDE COMPONENT library)
install(FILES ${PROJECT_BINARY_DIR}/quorbel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT library)
install(FILES ${PROJECT_BINARY_DIR}/builtin.zip CREDITS.md DESTINATION ${data_dir} COMPONENT library)
install(FILES ${PROJECT_BINARY_DIR}/table.key DESTINATION ${data_dir} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
        WORLD_READ COMPONENT library)
install(DIRECTORY ${PROJECT_BINARY_DIR}/content DESTINATION ${data_dir} COMPONENT content)
install(TARGETS quorbel RUNTIME COMPONENT desktop)

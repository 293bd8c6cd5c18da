# The game looks for its assets beside itself, so both go in one folder, and bin/ gets a link.
set(home lib/outgrow)
install(TARGETS outgrow DESTINATION ${home})
install(DIRECTORY ${ASSET_SOURCES}/ DESTINATION ${home}/assets REGEX "/assets/(Audio|Text)$" EXCLUDE)
install(DIRECTORY ${BAKED_ASSETS}/Audio ${BAKED_ASSETS}/Text DESTINATION ${home}/assets)
# The font set is links to the system's font packages, and stays so.
install(DIRECTORY ${BAKED_ASSETS}/Fonts DESTINATION ${home}/assets)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
file(CREATE_LINK ../${home}/outgrow ${PROJECT_BINARY_DIR}/packaging/outgrow SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/packaging/outgrow DESTINATION bin)

# The entry names the program by its full path, which is only known at installation.
install(CODE "configure_file([[${PROJECT_SOURCE_DIR}/packaging/outgrow.desktop.in]]
                             [[${PROJECT_BINARY_DIR}/packaging/outgrow.desktop]] @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/packaging/outgrow.desktop DESTINATION share/applications)
install(FILES packaging/outgrow.svg DESTINATION share/icons/hicolor/scalable/apps)

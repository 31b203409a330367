# `cmake --install`: the game, its generated content, and the desktop integration (launcher entry,
# AppStream metainfo, icon), where a Linux desktop looks for them. The installed game finds its content
# at <prefix>/share/thrumbo/Resources, beside its bin/ folder.
include(GNUInstallDirs)
set(THRUMBO_APP_ID com.thrumbo.game)

install(TARGETS thrumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The content folder may come from another build directory (the sanitizer build reads the normal one's).
install(DIRECTORY ${THRUMBO_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/thrumbo/Resources)
install(FILES ${THRUMBO_RESOURCES_DIR}/Images/App/Icon.png OPTIONAL
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${THRUMBO_APP_ID}.png)
install(FILES ${PROJECT_SOURCE_DIR}/content/art/App/Icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${THRUMBO_APP_ID}.svg)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${THRUMBO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${THRUMBO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

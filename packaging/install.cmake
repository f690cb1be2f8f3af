# The program with its files beside it, as in the build folder, but without what they were made from.
set(home lib/bramblenuts)
install(TARGETS bramblenuts RUNTIME DESTINATION ${home})
install(DIRECTORY content/ DESTINATION ${home}/sources
    REGEX "/content/art$" EXCLUDE
    REGEX "/(voice/.*[.](txt|list)|sound/.*[.](abc|sox)|(films|video)/.*[.]yaml)$" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION ${home} PATTERN stamps EXCLUDE)

install(PROGRAMS packaging/bramblenuts DESTINATION bin)
install(FILES packaging/bramblenuts.desktop DESTINATION share/applications)
# Where the desktops look for it under any prefix, ~/.local too.
install(FILES ${CMAKE_BINARY_DIR}/baked/textures/icon.png DESTINATION share/icons/hicolor/256x256/apps
    RENAME bramblenuts.png)

add_test(NAME App.RunsWhenInstalled COMMAND ${PROJECT_SOURCE_DIR}/tests/app/installed_game ${CMAKE_BINARY_DIR})
set_tests_properties(App.RunsWhenInstalled PROPERTIES SKIP_RETURN_CODE 77)

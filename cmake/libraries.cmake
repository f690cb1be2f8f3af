# Every library is a Debian package; tools/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED)

# What any header may include.
add_library(everywhere INTERFACE)
target_link_libraries(everywhere INTERFACE fmt::fmt Boost::headers)
target_compile_definitions(everywhere INTERFACE GLM_FORCE_CTOR_INIT)

# What only source files include.
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl bullet openal vorbisfile
    libcurl yaml-cpp libutf8proc freetype2 libsodium libzstd)
add_library(engine_libraries ALIAS PkgConfig::ENGINE_LIBRARIES)

# The engine loads these only when a film is played; the film recorder links them.
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)

pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET pugixml nlohmann_json libsodium)
add_library(game_libraries ALIAS PkgConfig::GAME_LIBRARIES)

find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    bullet fontconfig glesv2 libcrypto openal pangocairo pangoft2 sqlite3 vorbisfile yaml-0.1 zlib)
# The vector picture library is loaded when a picture is first drawn, so only its headers and its file are named here.
pkg_check_modules(VectorPictures REQUIRED librsvg-2.0)
pkg_get_variable(VectorPicturesLibraryFolder librsvg-2.0 libdir)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET egl glesv2 openal sdl2 sqlite3)

find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The system's interpreter is the one that sees the packaged modules.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Third-party libraries, all from Debian packages (tools/install-deps installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(CURL REQUIRED) # web content of the services (libcurl4-openssl-dev)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
# Window, GL context and input devices.
find_package(SDL2 REQUIRED CONFIG)
# GL entry points, and PNG writing (stb, compiled into libstb).
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet) # CMake's Bullet config is broken on Debian

# Detour ships no CMake config: find it by hand and wrap it in an imported target.
find_path(DETOUR_INCLUDE_DIR DetourNavMesh.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Detour::Detour UNKNOWN IMPORTED)
set_target_properties(Detour::Detour PROPERTIES IMPORTED_LOCATION "${DETOUR_LIBRARY}"
                                                INTERFACE_INCLUDE_DIRECTORIES "${DETOUR_INCLUDE_DIR}")

# Sound: OpenAL Soft plays and mixes (a device, or its loopback renderer headless); FluidSynth renders the
# game's own note data into music at build time; libvorbisenc compresses it (stb_vorbis reads it back).
find_package(OpenAL REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
# The General MIDI sound font the music is rendered with (Debian's timgm6mb-soundfont).
set(ZORBEL_SOUND_FONT "/usr/share/sounds/sf2/TimGM6mb.sf2" CACHE FILEPATH "General MIDI sound font for the music")

# The install's names and folders, set before the targets so the game knows where its installed data is.
# The documents go in share/doc/zorbel, the way packages name that folder.
set(CMAKE_INSTALL_DOCDIR "share/doc/zorbel" CACHE PATH "Documentation (DOCDIR)")
include(GNUInstallDirs)

# The desktop's name for the game: its desktop entry, icon and metainfo are named after it.
set(ZORBEL_APP_ID "org.zorbel.Zorbel" CACHE STRING "Application id (reverse DNS) of the desktop files")
set(ZORBEL_HOMEPAGE "https://zorbel.example" CACHE STRING "The game's home page, for the metainfo")
# Where the metainfo's screenshots are served from: docs/screenshots/ of the repository, on the web.
set(ZORBEL_SCREENSHOT_URL "${ZORBEL_HOMEPAGE}/screenshots" CACHE STRING
    "Web address of the folder holding docs/screenshots/*.png")
# The game's own data (content, generated sounds). Debian puts games' data under share/games: configure
# with -DCMAKE_INSTALL_BINDIR=games -DCMAKE_INSTALL_DATADIR=share/games.
set(ZORBEL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/zorbel" CACHE STRING
    "Folder of the game's installed content and sounds, relative to the prefix")

# The installed binary finds the data relative to itself, so a moved install or an unpacked tarball works.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_BINDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE _bin)
cmake_path(ABSOLUTE_PATH ZORBEL_INSTALL_DATADIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE _data)
file(RELATIVE_PATH ZORBEL_DATA_FROM_BIN "${_bin}" "${_data}")

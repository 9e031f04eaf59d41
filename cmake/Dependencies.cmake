# Third-party libraries, all from Debian packages (tools/install-deps installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED CONFIG)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

// Writes starting corpora for the fuzz targets: fuzz_seeds <dir> makes <dir>/json, <dir>/local, <dir>/nrbf.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "progress/GameDataJson.h"
#include "progress/GameDataNrbf.h"
#include "progress/LocalStorage.h"

namespace {

// Binary mode keeps newline bytes as they are on every platform. The temporary stream closes at
// the end of the statement, so the file is complete when Put returns.
void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Builds a filled record whose ship and level lists have the given lengths; the counts must not be
// negative because they are cast to size_t. Level 2, for example, gets a best time of 42.5.
zorbel::GameData Sample(int ships, int levels) {
    zorbel::GameData d;
    d.version = "1.2";
    d.money = 123456789;
    d.selectLevel = "Desert-2";
    d.currentCharacterSkin = {1, 2};
    d.ships.resize(std::size_t(ships));
    for (int i = 0; i < ships; ++i)
        d.ships[std::size_t(i)].shipPaints = {true, false};
    for (int i = 0; i < levels; ++i) {
        zorbel::LevelData l;
        l.name = "Level-" + std::to_string(i);
        l.bestTime = 40.5f + float(i);
        d.levels.push_back(l);
    }
    d.characters.resize(2);
    // Only the first of the two characters gets a skin list, so the seed holds a set and a default
    // entry side by side.
    d.characters[0].skins = {true};
    d.boosts.resize(2);
    d.helmts = {false, true};
    return d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::filesystem::path root = argv[1];
    for (const char* sub : {"json", "local", "nrbf"})
        std::filesystem::create_directories(root / sub);
    int n = 0;
    // An empty, a small and a larger record are each written in three forms, which makes nine
    // files.
    for (const zorbel::GameData& d : {zorbel::GameData{}, Sample(1, 1), Sample(3, 5)}) {
        std::string name = "seed" + std::to_string(n++);
        Put(root / "json" / name, zorbel::GameDataJson::Write(d));
        // If encoding gives no value, the seed becomes an empty file.
        Put(root / "local" / name, zorbel::LocalStorage::Encode(d).value_or(""));
        auto bytes = zorbel::GameDataNrbf::Write(d);
        Put(root / "nrbf" / name, std::string(bytes.begin(), bytes.end()));
    }
    return 0;
}

// Writes starting corpora for the fuzz targets: fuzz_seeds <dir> makes <dir>/json, <dir>/local, <dir>/nrbf
// (records in each stored form), <dir>/level (the shipped levels) and <dir>/content (the shipped tables, each
// after the byte that picks its reader), with a few values nested to the limit and past it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "progress/GameDataJson.h"
#include "progress/GameDataNrbf.h"
#include "progress/LocalStorage.h"

namespace {

// The stream is a temporary, so the file is closed by the end of the statement and can be read
// back at once. Binary mode keeps each byte as given, which the ciphertext-free object-graph bytes
// and the leading pick bytes need. A file of the same name is replaced.
void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Takes the file byte for byte; one that can't be opened gives an empty string.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A list `depth` deep around a number.
std::string Nested(std::size_t depth) {
    // A depth of 2 gives "[[1]]": the brackets balance, so depth is the only thing a reader can
    // object to.
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

// Fills lists of differing lengths, so that each stored form has repeated and nested values for
// the fuzzer to change. Five levels get the best times 40.5 to 44.5.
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
    d.characters[0].skins = {true};
    d.boosts.resize(2);
    d.helmts = {false, true};
    return d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    std::filesystem::path root = argv[1];
    for (const char* sub : {"json", "local", "nrbf", "level", "content"})
        std::filesystem::create_directories(root / sub);
    int n = 0;
    // An empty record, a small one and a larger one become seed0, seed1 and seed2 in each of the
    // three folders.
    for (const zorbel::GameData& d : {zorbel::GameData{}, Sample(1, 1), Sample(3, 5)}) {
        std::string name = "seed" + std::to_string(n++);
        Put(root / "json" / name, zorbel::GameDataJson::Write(d));
        // When encoding gives no value the seed is an empty file.
        Put(root / "local" / name, zorbel::LocalStorage::Encode(d).value_or(""));
        auto bytes = zorbel::GameDataNrbf::Write(d);
        Put(root / "nrbf" / name, std::string(bytes.begin(), bytes.end()));
    }

    const std::filesystem::path content = ZORBEL_CONTENT_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(content / "levels"))
        Put(root / "level" / entry.path().filename(), Read(entry.path()));
    // The object around the list adds one level: 60 brackets make a text 61 deep.
    Put(root / "level" / "near-limit.json", R"({"world": "Snow", "extra": )" + Nested(60) + "}");
    Put(root / "level" / "past-limit.json", R"({"world": )" + Nested(100000) + "}");
    // The order of the fuzz_content reader: the first byte picks it.
    const char* tables[] = {"motorcycles.json",     "riders.json", "traffic.json",
                            "traffic-effects.json", "items.json",  "powers.json"};
    // The pick is a raw byte from 0 to 5, not a digit, and must stay in step with the order of the
    // tables above.
    for (char pick = 0; pick < 6; ++pick) {
        const std::string text = Read(content / tables[int(pick)]);
        Put(root / "content" / tables[int(pick)], std::string(1, pick) + text);
        Put(root / "content" / (std::string("deep-") + tables[int(pick)]),
            std::string(1, pick) + R"({"a": )" + Nested(100000) + "}");
    }
    // Byte 6 goes before both animation graphs, and byte 7 before the language tables below.
    for (const char* graph : {"pickup.json", "traffic-vehicle.json"})
        Put(root / "content" / (std::string("graph-") + graph),
            std::string(1, '\x06') + Read(content / "animation" / graph));
    for (const char* table : {"en.lang", "es.lang", "fr.lang", "pt.lang"})
        Put(root / "content" / (std::string("lang-") + table),
            std::string(1, '\x07') + Read(content / "lang" / table));
    return 0;
}

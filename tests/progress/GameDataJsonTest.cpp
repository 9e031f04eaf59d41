/*
 * Checks the JSON form of the saved game in both directions. Write is held to an exact text, key
 * order and number format; Read is fed good, odd and hostile texts. Read has three outcomes: a
 * text that is no record object fails with an error, a value of the wrong type keeps its default
 * with a warning, and a value out of range is corrected with an error in the log. Most tests go
 * through ReadOrFail and look at both the record and the captured log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "progress/GameDataJson.h"
#include "progress/ProgressFixtures.h"
#include "progress/SaveLimits.h"

namespace zorbel {
namespace {

using progresstest::FullRecord;

// Takes the ordered JSON type because the library's plain one sorts keys by name, which would hide
// the order they were written in.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// A failed read marks the test as failed but doesn't stop it: the caller goes on with a default
// record, so the checks after it may fail too.
GameData ReadOrFail(const std::string& text) {
    std::string error;
    auto data = GameDataJson::Read(text, &error);
    EXPECT_TRUE(data) << error;
    return data.value_or(GameData{});
}

// The whole text is compared, so a renamed, moved or added key fails here, as does a changed
// default. A new record already holds three ships, while its other lists are empty.
TEST(GameDataJson, NewRecordHasExactlyTheStoredForm) {
    EXPECT_EQ(
        GameDataJson::Write(GameData{}),
        R"({"version":"","accelerateIsEnable":false,"money":0,"skulls":0,"sensibility":3,"selectedShip":0,)"
        R"("selectLevel":"","language":10,"endTicksRewardCoins":0,"startTicksRewardCoins":0,)"
        R"("countPhysicItems":0,"acumulatedMoney":0,"currentCharacterSkin":[],"vsync":0,"controlMode":0,)"
        R"("playerCharacter":0,"audio":{"musicLevel":-16,"sfxLevel":-16,"musicMute":false,"sfxMute":false,)"
        R"("musicIngameMute":false},"ships":[)"
        R"({"enable":false,"jump":0,"engine":0,"shield":0,"nitro":0,"km":0,"shipPaints":[],"skinShip":0,)"
        R"("skinCharacter":0,"skin":0,"travelDistance":0},)"
        R"({"enable":false,"jump":0,"engine":0,"shield":0,"nitro":0,"km":0,"shipPaints":[],"skinShip":0,)"
        R"("skinCharacter":0,"skin":0,"travelDistance":0},)"
        R"({"enable":false,"jump":0,"engine":0,"shield":0,"nitro":0,"km":0,"shipPaints":[],"skinShip":0,)"
        R"("skinCharacter":0,"skin":0,"travelDistance":0}],)"
        R"("levels":[],"characters":[],"boosts":[],"helmts":[],"skinHelmet":0})");
}

TEST(GameDataJson, KeysOfEveryRecordAreInFieldOrder) {
    auto json = nlohmann::ordered_json::parse(GameDataJson::Write(FullRecord(1, 1)));
    EXPECT_EQ(KeysOf(json["levels"][0]),
              (std::vector<std::string>{"lastTime", "bestTime", "status", "name", "lastCombo", "lastCoin",
                                        "skullCombo", "skullTime", "skullCoin", "attempts", "goldBlock",
                                        "played"}));
    EXPECT_EQ(KeysOf(json["characters"][0]),
              (std::vector<std::string>{"enable", "currentSkin", "skinHelmet", "skins"}));
    EXPECT_EQ(KeysOf(json["boosts"][0]), (std::vector<std::string>{"type", "isActive", "count"}));
}

TEST(GameDataJson, FullRecordRoundTripsFieldByField) {
    GameData original = FullRecord();
    GameData back = ReadOrFail(GameDataJson::Write(original));
    // Field by field first, so a failure names the field; then the whole record.
    EXPECT_EQ(back.money, original.money);
    EXPECT_EQ(back.countPhysicItems, original.countPhysicItems);
    EXPECT_EQ(back.endTicksRewardCoins, original.endTicksRewardCoins);
    EXPECT_EQ(back.startTicksRewardCoins, original.startTicksRewardCoins);
    EXPECT_EQ(back.sensibility, original.sensibility);
    EXPECT_EQ(back.selectLevel, original.selectLevel);
    EXPECT_EQ(back.currentCharacterSkin, original.currentCharacterSkin);
    EXPECT_EQ(back.audio, original.audio);
    EXPECT_EQ(back.ships, original.ships);
    EXPECT_EQ(back.levels, original.levels);
    EXPECT_EQ(back.characters, original.characters);
    EXPECT_EQ(back.boosts, original.boosts);
    EXPECT_EQ(back.helmts, original.helmts);
    EXPECT_EQ(back, original);
}

// 0.1f widened to a double would print as 0.10000000149011612. The writer has to use the shortest
// digits that give the same float back.
TEST(GameDataJson, FloatsUseTheirShortestExactForm) {
    GameData d;
    d.sensibility = 0.1f;
    d.audio.musicLevel = -33.3f;
    std::string text = GameDataJson::Write(d);
    EXPECT_NE(text.find(R"("sensibility":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("musicLevel":-33.3,)"), std::string::npos) << text;
}

TEST(GameDataJson, ReadingStartsFromDefaultsAndIgnoresUnknownKeys) {
    // A null counts as an absent value, so selectLevel stays empty. The empty object in the
    // characters list still makes one entry, filled with defaults.
    GameData d = ReadOrFail(R"({"money":5,"surprise":{"deep":[1,2]},"levels":[{"name":"A"}],)"
                            R"("characters":[{}],"selectLevel":null})");
    GameData expected;
    expected.money = 5;
    expected.levels.resize(1);
    expected.levels[0].name = "A"; // the entry's other fields are its own defaults
    expected.characters.resize(1);
    EXPECT_EQ(d, expected);
    EXPECT_EQ(d.ships.size(), 3u); // an absent list keeps the new record's three motorcycles
}

// A bad value costs only its own field: the read as a whole still succeeds. The list row shows
// this inside a list, where 7 becomes false but keeps its place, so the entries after it don't
// move.
TEST(GameDataJson, ValuesOfTheWrongTypeOrRangeKeepTheirDefaults) {
    struct Case {
        const char* json;
        bool (*keptDefault)(const GameData&);
    };
    // 4294967296 is 2^32 and would also be 0 if it were cut to 32 bits, so for that row only the
    // warning shows that it was noticed. 1e300 is a valid number but too large for a float, so it
    // counts as the wrong range and leaves 3, not the upper limit.
    const Case cases[] = {
        {R"({"money":-1})", [](const GameData& d) { return d.money == 0; }},
        {R"({"money":1.5})", [](const GameData& d) { return d.money == 0; }},
        {R"({"skulls":4294967296})", [](const GameData& d) { return d.skulls == 0; }},
        {R"({"skulls":"7"})", [](const GameData& d) { return d.skulls == 0; }},
        {R"({"sensibility":1e300})", [](const GameData& d) { return d.sensibility == 3.0f; }},
        {R"({"accelerateIsEnable":1})", [](const GameData& d) { return !d.accelerateIsEnable; }},
        {R"({"version":5})", [](const GameData& d) { return d.version.empty(); }},
        {R"({"audio":[1]})", [](const GameData& d) { return d.audio == AudioData{}; }},
        {R"({"ships":"many"})", [](const GameData& d) { return d.ships.size() == 3; }},
        {R"({"helmts":[true,7,false]})",
         [](const GameData& d) {
             return d.helmts == std::vector{true, false, false};
         }},
        {R"({"levels":[3]})",
         [](const GameData& d) { return d.levels.size() == 1 && d.levels[0] == LevelData{}; }},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps one row's warning from passing the check of the next.
        LogCapture log;
        GameData d = ReadOrFail(c.json);
        EXPECT_TRUE(c.keptDefault(d)) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "wrong type or range")) << c.json;
    }
}

// These fields choose an entry or a level by number, so a wrong one is replaced by 0 and not moved
// to the nearest limit. The rest of the record is still read.
TEST(GameDataJson, HostileIndicesAreRefusedWithAnError) {
    const char* cases[] = {
        R"({"selectedShip":2000000000})",
        R"({"selectedShip":-1})",
        R"({"playerCharacter":7})",
        R"({"skinHelmet":-5})",
        R"({"ships":[{"skin":99999999}]})",
        R"({"ships":[{"engine":-3}]})",
        R"({"characters":[{"currentSkin":-1}]})",
        R"({"boosts":[{"type":12}]})",
    };
    for (const char* json : cases) {
        LogCapture log;
        GameData d = ReadOrFail(json);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused")) << json;
        // The same checks fit every row, because a field that the row doesn't name has its default
        // of 0 anyway.
        EXPECT_EQ(d.selectedShip, 0) << json;
        EXPECT_EQ(d.playerCharacter, 0) << json;
        EXPECT_EQ(d.skinHelmet, 0) << json;
        // Guards the index below; the boosts list is empty in the rows that don't name it.
        if (!d.ships.empty()) {
            EXPECT_EQ(d.ships[0], PlayerData{}) << json;
        }
        if (!d.boosts.empty()) {
            EXPECT_EQ(d.boosts[0].type, 0) << json;
        }
    }
}

// Numbers of the right type but beyond their limits mostly move to the nearest one: sensibility
// 1e30 becomes 6 and 0.01 becomes 1, volumes end at 0 and -80. Race times are different and go
// back to 0. Names differ by use: a selected level that is too long is emptied, a level entry with
// such a name is dropped, and the version is cut.
TEST(GameDataJson, ValuesOutsideTheirRangeAreBroughtInWithAnError) {
    const std::string longName(100000, 'x');
    struct Case {
        // A string and not a char pointer, because some rows are put together with the long name
        // at run time.
        std::string json;
        bool (*fixed)(const GameData&);
    };
    // 1e30 and 1e38 still fit a float, which is why they are corrected here and don't fall back to
    // the default as 1e300 does. In the last row the text is 257 bytes, since the accented letter
    // takes two in UTF-8. The limit falls between those two, so the whole letter goes and 255
    // bytes remain.
    const Case cases[] = {
        {R"({"skulls":2147483647})", [](const GameData& d) { return d.skulls == SaveLimits::MAX_SKULLS; }},
        {R"({"skulls":-4})", [](const GameData& d) { return d.skulls == 0; }},
        {R"({"sensibility":1e30})", [](const GameData& d) { return d.sensibility == 6.0f; }},
        {R"({"sensibility":0.01})", [](const GameData& d) { return d.sensibility == 1.0f; }},
        {R"({"audio":{"musicLevel":1e38,"sfxLevel":-1e38}})",
         [](const GameData& d) { return d.audio.musicLevel == 0.0f && d.audio.sfxLevel == -80.0f; }},
        // A negative best could never be beaten and a time of years is no race: both read as none.
        {R"({"levels":[{"name":"A","bestTime":-5,"lastTime":1e9}]})",
         [](const GameData& d) { return d.levels[0].bestTime == 0.0f && d.levels[0].lastTime == 0.0f; }},
        {R"({"levels":[{"name":"A","status":99,"lastCombo":-3,"attempts":-1}]})",
         [](const GameData& d) {
             const LevelData& l = d.levels[0];
             return l.status == 1 && l.lastCombo == 0 && l.attempts == 0;
         }},
        {R"({"ships":[{"km":-2},{"km":1e38}]})",
         [](const GameData& d) { return d.ships[0].km == 0.0f && d.ships[1].km == SaveLimits::MAX_KM; }},
        {R"({"selectLevel":")" + longName + R"("})", [](const GameData& d) { return d.selectLevel.empty(); }},
        {R"({"levels":[{"name":")" + longName + R"("},{"name":"B"}]})",
         [](const GameData& d) { return d.levels.size() == 1 && d.levels[0].name == "B"; }},
        {R"({"version":")" + longName + R"("})",
         [](const GameData& d) { return d.version.size() == SaveLimits::MAX_NAME_BYTES; }},
        {R"({"version":")" + std::string(255, 'x') + "\u00e9" + R"("})",
         [](const GameData& d) { return d.version == std::string(255, 'x'); }}, // never half a character
    };
    for (const Case& c : cases) {
        // Keeps a failure message short for the rows that hold a name of 100000 bytes.
        const std::string shown = c.json.substr(0, 60);
        LogCapture log;
        GameData d = ReadOrFail(c.json);
        EXPECT_TRUE(c.fixed(d)) << shown;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save: ")) << shown;
        // A damaged save could otherwise fill the log with its own contents; 300 bytes is far
        // below the long name.
        for (const LogEntry& e : log.Entries())
            EXPECT_LT(e.message.size(), 300u) << "the log names the field, not its whole value: " << shown;
    }
    // What is within range stays exactly as stored.
    LogCapture log;
    GameData d = ReadOrFail(R"({"skulls":12,"sensibility":1.5,"levels":[{"name":"A","bestTime":42.5}]})");
    EXPECT_EQ(d.skulls, 12);
    EXPECT_EQ(d.sensibility, 1.5f);
    EXPECT_EQ(d.levels[0].bestTime, 42.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(GameDataJson, OverlongListsAreCut) {
    std::string json = R"({"helmts":[)";
    // The comma goes before each entry but the first, so the text is valid JSON and only the
    // length of the list is wrong.
    for (std::size_t i = 0; i < SaveLimits::MAX_LIST_LENGTH + 10; ++i)
        json += i ? ",true" : "true";
    json += "]}";
    LogCapture log;
    GameData d = ReadOrFail(json);
    EXPECT_EQ(d.helmts.size(), SaveLimits::MAX_LIST_LENGTH);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "keeping the first"));
}

// Covers empty and cut-off text, valid JSON that is not an object, a UTF-16 byte order mark, and a
// lone first byte of a two-byte UTF-8 character inside a string. Each must return no record and
// also fill in the error.
TEST(GameDataJson, TextThatIsNotARecordObjectIsRefused) {
    for (const char* text : {"", "{", "[]", "null", "42", "not json", "{\"money\":5", "\xff\xfe{}",
                             "{\"selectLevel\":\"\xc3\"}"}) {
        std::string error;
        EXPECT_FALSE(GameDataJson::Read(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Read refuses text that is not valid UTF-8, so a bad byte written as it stands would make the
// whole save unreadable. Write therefore puts the replacement character, bytes EF BF BD, in its
// place. The control byte 01 is legal once escaped and comes back unchanged.
TEST(GameDataJson, BrokenTextInARecordStillWritesValidJson) {
    GameData d;
    d.selectLevel = "bad \xff byte\x01";
    std::string text = GameDataJson::Write(d);
    GameData back = ReadOrFail(text);
    EXPECT_EQ(back.selectLevel, "bad \xEF\xBF\xBD byte\x01");
}

} // namespace
} // namespace zorbel

/*
 * Checks the motorcycle and helmet tables from file to lookup. Shipped content and the built-in
 * defaults go through MotorcycleTablesLoader, which returns tables or nothing and keeps its error
 * texts in Errors(). The refusal tests spoil a JSON copy of the defaults one field at a time and
 * look for the exact message, and LoadOrDefaults must log such messages and fall back. The
 * remaining tests check upgrade progression, a timed ride on the first motorcycle, and lookups by
 * numbers outside the lists.
 */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "MotorcycleJson.h"
#include "RiderFixture.h"
#include "rider/MotorcycleTablesLoader.h"

namespace zorbel::ridertest {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = nlohmann::ordered_json::json_pointer;

const std::string SHIPPED = std::string(ZORBEL_CONTENT_DIR) + "/motorcycles.json";

// Turns each loader error into a test failure but still returns, with empty tables if the load was
// refused. A caller that indexes the result must therefore check its size first.
MotorcycleTables LoadShipped() {
    MotorcycleTablesLoader loader;
    auto tables = loader.LoadFile(SHIPPED);
    for (const std::string& e : loader.Errors())
        ADD_FAILURE() << e;
    return tables ? *tables : MotorcycleTables{};
}

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    std::string text;
    // Even levels open a list and odd levels an object, so Nested(3) gives [{"a": [1]}].
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // Closes the levels innermost first. The test runs before the decrement, so the body sees
    // depth - 1 down to 0 and the unsigned index is not used after it wraps.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST(MotorcycleTablesTest, ShippedContentLoadsWithoutAnError) {
    const MotorcycleTables tables = LoadShipped();
    // Fatal on purpose of the loop below, which indexes ten entries.
    ASSERT_EQ(tables.motorcycles.size(), 10u);
    for (int32_t m = 0; m < 10; ++m) {
        const MotorcycleTable& t = tables.motorcycles[m];
        // Position and model number must agree, since the tests here index the list by model.
        EXPECT_EQ(t.model, m);
        EXPECT_FALSE(t.engine.empty() || t.jump.empty() || t.nitro.empty() || t.shield.empty()) << t.name;
    }
    EXPECT_FALSE(tables.helmets.empty());
}

TEST(MotorcycleTablesTest, BuiltInTablesPassTheSameChecksAsAFile) {
    const MotorcycleTables defaults = MotorcycleTables::Defaults();
    MotorcycleTablesLoader loader;
    // Goes out to JSON text and back in, so a field that ToJson and the loader treat differently
    // shows up as an error or as a difference in the comparison.
    auto read = loader.LoadText(ToJson(defaults).dump(), "defaults");
    ASSERT_TRUE(read.has_value()) << (loader.Errors().empty() ? "" : loader.Errors().front());
    EXPECT_EQ(*read, defaults);
}

TEST(MotorcycleTablesTest, ShippedUpgradeRowsClimbAndTheModelsDiffer) {
    const MotorcycleTables tables = LoadShipped();
    std::set<float> topSpeeds;
    for (const MotorcycleTable& t : tables.motorcycles) {
        // Takes the top speed of each model's first engine row. A set drops duplicates, so its
        // size equals the number of motorcycles only if no two models share that speed.
        topSpeeds.insert(t.engine.front().maxSpeed);
        // Rows are compared with the one before, hence the start at 1. Engine speed, first-band
        // torque and price must rise strictly.
        for (std::size_t r = 1; r < t.engine.size(); ++r) {
            EXPECT_GT(t.engine[r].maxSpeed, t.engine[r - 1].maxSpeed) << t.name << " engine " << r;
            EXPECT_GT(t.engine[r].torque.front().torque, t.engine[r - 1].torque.front().torque) << t.name;
            EXPECT_GT(t.engine[r].upgradeCost, t.engine[r - 1].upgradeCost) << t.name;
        }
        // Nitro figures may stay level between rows, but the price must still rise.
        for (std::size_t r = 1; r < t.nitro.size(); ++r) {
            EXPECT_GE(t.nitro[r].acceleration, t.nitro[r - 1].acceleration) << t.name << " nitro " << r;
            EXPECT_GE(t.nitro[r].maxSpeed, t.nitro[r - 1].maxSpeed) << t.name << " nitro " << r;
            EXPECT_GT(t.nitro[r].upgradeCost, t.nitro[r - 1].upgradeCost) << t.name;
        }
        for (std::size_t r = 1; r < t.shield.size(); ++r)
            EXPECT_GT(t.shield[r].shield, t.shield[r - 1].shield) << t.name << " shield " << r;
        // Jump speed may also stay level, unlike the shield above, which must grow with each row.
        for (std::size_t r = 1; r < t.jump.size(); ++r)
            EXPECT_GE(t.jump[r].maxSpeed, t.jump[r - 1].maxSpeed) << t.name << " jump " << r;
    }
    EXPECT_EQ(topSpeeds.size(), tables.motorcycles.size());
}

using FirstMotorcycleTest = RiderTest;

TEST_F(FirstMotorcycleTest, RidesAFourKilometreLevelInsideAboutTwoMinutes) {
    const MotorcycleTables tables = LoadShipped();
    ASSERT_FALSE(tables.motorcycles.empty());
    StartRace(tables.motorcycles[0].engine);
    EXPECT_GT(playerEngine->MaxSpeed(), 38.0f);
    parts->accelerate = true;
    constexpr float STEP = 1.0f / 60;
    float distance = 0.0f;
    float time = 0.0f;
    // The time cap ends the loop if the engine hardly moves; time then stops near 300 and fails
    // the upper bound below.
    while (distance < 4000.0f && time < 300.0f) {
        Frame(STEP);
        distance += playerEngine->Speed() * STEP;
        time += STEP;
    }
    // Flat out with no mistakes; crashes and verges are what the rest of the two minutes is for.
    EXPECT_GT(time, 95.0f);
    // Over 4000 units of distance, 95 to 115 seconds means an average speed between about 42 and
    // 35, with the run-up from the start included.
    EXPECT_LT(time, 115.0f);
}

// One way to spoil a good document: a label for failure messages, the edit, and the expected error
// without the "motorcycles.json: " prefix that the test adds.
struct BadField {
    const char* name;
    std::function<void(Json&)> spoil;
    std::string error;
};

// The pointer form of operator[] creates a missing object member, which is how the misspelt field
// gets in.
void Set(Json& j, const char* at, Json value) {
    j[Pointer(at)] = std::move(value);
}
// Erasing needs the container, so this goes to the parent and removes the last part of the path by
// key. That works for object members only; a list entry is erased by index, as the "a motorcycle
// short" case does.
void Drop(Json& j, const char* at) {
    const Pointer p(at);
    j[p.parent_pointer()].erase(p.back());
}

TEST(MotorcycleTablesLoaderTest, EachBadFieldIsNamedWithItsReason) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object.
    const Json band = {{"minSpeed", 0}, {"maxSpeed", 20}, {"torque", 800},  {"minPitch", 1},
                       {"maxPitch", 1}, {"minVolume", 1}, {"maxVolume", 1}, {"fov", 60}};
    Json later = band;
    later["minSpeed"] = 20;
    later["maxSpeed"] = 40;
    // Several messages quote limits that depend on the default tables, such as 18 for a band's end
    // and 60 for the start speed, so a change to those defaults can call for new texts here.
    const BadField cases[] = {
        {"text for a number", [](Json& j) { Set(j, "/motorcycles/0/engine/0/maxSpeed", "fast"); },
         "motorcycles[0].engine[0].maxSpeed: must be a number"},
        {"flag for a number", [](Json& j) { Set(j, "/motorcycles/0/engine/1/flyingDeAcceleration", true); },
         "motorcycles[0].engine[1].flyingDeAcceleration: must be a number"},
        {"missing field", [](Json& j) { Drop(j, "/motorcycles/2/nitro/1/deceleration"); },
         "motorcycles[2].nitro[1].deceleration: missing"},
        {"misspelt field", [](Json& j) { Set(j, "/motorcycles/0/jump/0/maxSped", 3); },
         "motorcycles[0].jump[0].maxSped: unknown field"},
        {"shield above 1", [](Json& j) { Set(j, "/motorcycles/1/shield/0/shield", 1.5); },
         "motorcycles[1].shield[0].shield: must be at most 1"},
        {"bands out of order",
         [&](Json& j) {
             // Two objects in braces make a list, not an object. The band from 20 comes first, so
             // the second one, starting at 0, breaks the ascending order.
             Set(j, "/motorcycles/0/engine/0/torque", Json{later, band});
         },
         "motorcycles[0].engine[0].torque[1].minSpeed: bands must be in ascending speed order (previous band "
         "starts at 20)"},
        {"band ending before it starts",
         [](Json& j) { Set(j, "/motorcycles/0/engine/0/torque/1/maxSpeed", 10); },
         "motorcycles[0].engine[0].torque[1].maxSpeed: must be at least 18"},
        {"no bands", [](Json& j) { Set(j, "/motorcycles/7/engine/2/torque", Json::array()); },
         "motorcycles[7].engine[2].torque: must not be empty"},
        {"loud band", [](Json& j) { Set(j, "/motorcycles/9/engine/4/torque/3/maxVolume", 1.2); },
         "motorcycles[9].engine[4].torque[3].maxVolume: must be at most 1"},
        {"no field of view", [](Json& j) { Set(j, "/motorcycles/0/engine/0/torque/0/fov", 0); },
         "motorcycles[0].engine[0].torque[0].fov: must be at least 1"},
        {"start above the top", [](Json& j) { Set(j, "/motorcycles/0/engine/0/initSpeed", 70); },
         "motorcycles[0].engine[0].initSpeed: must be at most 60"},
        {"negative price", [](Json& j) { Set(j, "/motorcycles/4/jump/2/upgradeCost", -5); },
         "motorcycles[4].jump[2].upgradeCost: must be from 0 to 2147483647"},
        {"fractional price", [](Json& j) { Set(j, "/motorcycles/4/jump/2/upgradeCost", 1.5); },
         "motorcycles[4].jump[2].upgradeCost: must be a whole number"},
        {"nitro that never drains", [](Json& j) { Set(j, "/motorcycles/5/nitro/0/dischargeTime", 0); },
         "motorcycles[5].nitro[0].dischargeTime: must be more than 0"},
        {"empty engine table", [](Json& j) { Set(j, "/motorcycles/3/engine", Json::array()); },
         "motorcycles[3].engine: must not be empty"},
        {"model twice", [](Json& j) { Set(j, "/motorcycles/1/model", 0); },
         "motorcycles[1].model: model 0 appears twice"},
        {"model twice leaves one out", [](Json& j) { Set(j, "/motorcycles/1/model", 0); },
         "motorcycles: model 1 is missing"},
        {"unknown model", [](Json& j) { Set(j, "/motorcycles/6/model", 12); },
         "motorcycles[6].model: must be from 0 to 9"},
        {"a motorcycle short", [](Json& j) { j["motorcycles"].erase(9); }, "motorcycles: model 9 is missing"},
        {"helmet worth more than a bar", [](Json& j) { Set(j, "/helmets/0/bonus", 150); },
         "helmets[0].bonus: must be at most 100"},
        {"helmet without a model", [](Json& j) { Set(j, "/helmets/1/model", ""); },
         "helmets[1].model: must be a non-empty text"},
        {"no helmet list", [](Json& j) { j.erase("helmets"); }, "helmets: missing"},
    };
    const Json good = ToJson(MotorcycleTables::Defaults());
    for (const BadField& c : cases) {
        // Each case spoils its own copy, so edits do not add up.
        Json spoilt = good;
        c.spoil(spoilt);
        MotorcycleTablesLoader loader;
        EXPECT_FALSE(loader.LoadText(spoilt.dump(), "motorcycles.json").has_value()) << c.name;
        const auto& errors = loader.Errors();
        // Searches the whole list because one edit can give several errors: setting motorcycle 1
        // to model 0 reports both that model 0 appears twice and that model 1 is missing.
        EXPECT_NE(std::find(errors.begin(), errors.end(), "motorcycles.json: " + c.error), errors.end())
            << c.name << ": got " << (errors.empty() ? "no error" : errors.front());
    }
}

TEST(MotorcycleTablesLoaderTest, AFileThatIsNotTablesIsRefusedWhole) {
    // The nesting is far beyond the limit of 64 levels, so the loader has to refuse it with an
    // error of its own instead of running out of stack.
    const std::string deep = R"({"motorcycles": )" + Nested(87000) + "}";
    const std::pair<std::string, const char*> cases[] = {
        {deep, "motorcycles.json: (file): nests objects and lists deeper than 64 levels"},
        {"{\"motorcycles\": [", "motorcycles.json: (file): is not valid JSON"},
        {"[]", "motorcycles.json: (file): must be an object"},
        {"{\"helmets\": []}", "motorcycles.json: motorcycles: missing"},
    };
    for (const auto& [text, error] : cases) {
        MotorcycleTablesLoader loader;
        EXPECT_FALSE(loader.LoadText(text, "motorcycles.json").has_value()) << text.substr(0, 40);
        ASSERT_FALSE(loader.Errors().empty()) << text.substr(0, 40);
        // Unlike the field cases above, the expected message must come first in the list.
        EXPECT_EQ(loader.Errors().front(), error);
    }
}

TEST(MotorcycleTablesLoaderTest, AMissingOrBadFileFallsBackToTheBuiltInTables) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorbel-rider-test";
    std::filesystem::create_directories(dir);
    const std::string bad = (dir / "motorcycles.json").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(bad) << "{\"motorcycles\": 3, \"helmets\": []}";
    const std::string missing = (dir / "nowhere.json").string();

    for (const std::string& path : {missing, bad}) {
        LogCapture log;
        EXPECT_EQ(MotorcycleTables::LoadOrDefaults(path), MotorcycleTables::Defaults()) << path;
        EXPECT_TRUE(log.Has(LogLevel::Error, path + ": refused; riding on the built-in motorcycle tables"));
    }
    // Besides the general refusal, the log must carry the specific reason, with the path in front:
    // one for a file that cannot be read, another for a wrong type.
    LogCapture log;
    MotorcycleTables::LoadOrDefaults(missing);
    EXPECT_TRUE(log.Has(LogLevel::Error, missing + ": cannot be read"));
    MotorcycleTables::LoadOrDefaults(bad);
    EXPECT_TRUE(log.Has(LogLevel::Error, bad + ": motorcycles: must be a list"));
    // Reached even when a check above fails, because EXPECT does not leave the test; an ASSERT
    // would skip this cleanup.
    std::filesystem::remove_all(dir);
}

TEST(MotorcycleTablesTest, HelmetNumbersFromSavedDataNeverReadPastTheList) {
    const MotorcycleTables tables = MotorcycleTables::Defaults();
    const int32_t count = static_cast<int32_t>(tables.helmets.size());
    {
        LogCapture log;
        EXPECT_EQ(tables.FindHelmet(0), nullptr); // no helmet: nothing to complain about
        // Helmet numbers start at 1, so number n is entry n - 1 and the list's size is itself a
        // valid number. Comparing addresses shows that the result points into the table, so it
        // must not outlive it.
        EXPECT_EQ(tables.FindHelmet(1), &tables.helmets[0]);
        EXPECT_EQ(tables.FindHelmet(count), &tables.helmets.back());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
    // The first number past the end, one far past it, and a negative one.
    for (int32_t number : {count + 1, 99, -1}) {
        LogCapture log;
        EXPECT_EQ(tables.FindHelmet(number), nullptr) << number;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Helmet : index is not valid")) << number;
    }
}

TEST(MotorcycleTablesTest, AModelNumberNoModelHasRidesModelZero) {
    const MotorcycleTables tables = MotorcycleTables::Defaults();
    EXPECT_EQ(&tables.Motorcycle(9), &tables.motorcycles[9]);
    // Starts after the valid lookup, so the count of 2 is one error for each bad number.
    LogCapture log;
    EXPECT_EQ(&tables.Motorcycle(10), &tables.motorcycles[0]);
    EXPECT_EQ(&tables.Motorcycle(-3), &tables.motorcycles[0]);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

} // namespace
} // namespace zorbel::ridertest

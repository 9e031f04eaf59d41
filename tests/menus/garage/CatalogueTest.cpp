/*
 * Parses the shipped motorcycle file as it stands, then with one field spoiled at a time, and last
 * tries files that offer no catalogue. The first two kinds go through Parse, which reports errors
 * in a list, and the last through LoadOrDefaults, which falls back without one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/garage/GarageCatalogue.h"
#include "rider/MotorcycleTablesLoader.h"

// The garage's catalogue as content: the shipped file reads whole, and a bad field names itself and leaves
// the built-in catalogue in place.
namespace zorbel {
namespace {

// A file that cannot be opened gives an empty string, so the failure appears where the text is
// parsed.
std::string Shipped() {
    std::ifstream in(std::string(ZORBEL_CONTENT_DIR) + "/motorcycles.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GarageCatalogueTest, TheShippedCatalogueReadsWholeAndTheRiderTablesStillRead) {
    std::vector<std::string> errors;
    const auto catalogue = GarageCatalogue::Parse(Shipped(), "motorcycles.json", errors);
    ASSERT_TRUE(catalogue) << (errors.empty() ? "" : errors.front());
    // These counts follow the content, so adding a motorcycle or a character to the file means
    // changing them.
    EXPECT_EQ(catalogue->motorcycles.size(), 10u);
    EXPECT_EQ(catalogue->characters.size(), 2u);
    for (const GarageCatalogue::Motorcycle& m : catalogue->motorcycles) {
        EXPECT_FALSE(m.paints.empty()) << m.name;
        EXPECT_GT(m.price, 0) << m.name << ": a shipped motorcycle is for sale";
    }
    // The rider's tables share the file: they must still read it, not fall back.
    MotorcycleTablesLoader loader;
    const auto tables = loader.LoadText(Shipped(), "motorcycles.json");
    ASSERT_TRUE(tables) << (loader.Errors().empty() ? "" : loader.Errors().front());
    // Adding a helmet to the rider's tables therefore calls for a colour in the garage's part of
    // the file too.
    EXPECT_EQ(catalogue->helmetColors.size(), tables->helmets.size()) << "a colour for each helmet";
}

TEST(GarageCatalogueTest, EachBadFieldIsNamedAndTheCatalogueIsRefused) {
    // The pointer says where the value goes and the message how the parser names that place:
    // /garage/motorcycles/1/price becomes garage.motorcycles[1].price. The "prize" row names a key
    // that is not there, and the assignment creates it.
    const struct {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    } CASES[] = {
        {"/garage/motorcycles/1/price", -5, "garage.motorcycles[1].price: must be from 0 to 2147483647"},
        {"/garage/motorcycles/2/model", 1, "garage.motorcycles[2].model: 1 appears twice"},
        {"/garage/motorcycles/0/paints", nlohmann::json::array(),
         "garage.motorcycles[0].paints: must be a list of at least one"},
        {"/garage/motorcycles/3/paints/1/color", "blue",
         "garage.motorcycles[3].paints[1].color: must be a colour such as \"#FF8800\""},
        {"/garage/characters/1/outfits/0/prize", 10, "garage.characters[1].outfits[0].prize: unknown field"},
        {"/garage/helmetColors/0", 7, "garage.helmetColors[0]: must be a colour such as \"#FF8800\""},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.pointer);
        // Parsed afresh for each case, so one spoiled field never carries over into the next.
        nlohmann::json file = nlohmann::json::parse(Shipped());
        file[nlohmann::json::json_pointer(c.pointer)] = c.value;
        std::vector<std::string> errors;
        EXPECT_FALSE(GarageCatalogue::Parse(file.dump(), "motorcycles.json", errors));
        ASSERT_FALSE(errors.empty());
        // Only the first error is compared, but in full, so rewording a parser message means
        // changing the table.
        EXPECT_EQ(errors.front(), std::string("motorcycles.json: ") + c.message);
    }
}

TEST(GarageCatalogueTest, AFileWithoutACatalogueSellsTheBuiltInOne) {
    const std::string path = ::testing::TempDir() + "/garage-none.json";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // it is read below.
    std::ofstream(path) << R"({"motorcycles": [], "helmets": []})";
    EXPECT_EQ(GarageCatalogue::LoadOrDefaults(path), GarageCatalogue::Defaults());
    EXPECT_EQ(GarageCatalogue::LoadOrDefaults(path + ".missing"), GarageCatalogue::Defaults());
}

} // namespace
} // namespace zorbel

/*
 * Checks how item tables are read from JSON: what is kept, what is dropped and which error text
 * each fault leaves. A case passes text to Parse or a path to Load, compares the error list, then
 * follows the result from a world's zones through their rates to the packs they name. A bad field
 * costs only the pack, rate or zone that holds it, while input that can't be read as a whole is
 * replaced by the built-in tables. A rate may only name a pack that was kept, so a fault in a pack
 * can show up again in a world.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "items/ItemTables.h"

namespace zorbel {
namespace {

// The errors these cases log are the point of them; they print to stderr as every error does.
using ItemTablesTest = ::testing::Test;

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    // Even levels open a list and odd ones an object, so depth 3 gives [{"a": [1]}] and depth 0
    // just 1.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // Closes in reverse order. The test comes before the decrement, so the body sees depth - 1
    // down to 0 and its unsigned index never wraps there.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST_F(ItemTablesTest, TheShippedTablesLoadCleanAndServeEveryWorld) {
    const ItemTables t = ItemTables::Load(std::string(ZORBEL_CONTENT_DIR) + "/items.json");
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
    for (const char* world : {"Desert", "Ocean", "Snow", "City", "CityNight"}) {
        const auto& zones = t.ZonesFor(world);
        ASSERT_FALSE(zones.empty()) << world;
        // Gathered over all zones of the world, so coins and mines may come from different packs
        // or zones.
        bool coins = false, mines = false;
        for (const ItemZoneDefinition& z : zones)
            for (const auto& e : z.rates)
                for (const PackItem& item : t.FindPack(e.pack)->items) {
                    coins |= item.kind == ItemKind::Coin;
                    mines |= item.kind == ItemKind::Mine;
                }
        EXPECT_TRUE(coins && mines) << world;
    }
}

// The z offset grows by step per pickup, 0, 2, 4, while the height reaches arc at the middle coin
// and is back at 0 on the last. Side puts the second mine at x = 3; no step is given there, yet it
// lies 3 further on, so that is the default spacing.
TEST_F(ItemTablesTest, RunsAndArcsSpreadAPackAlongTheRoad) {
    const ItemTables t = ItemTables::Parse(
        R"({"packs": {"arc": [{"kind": "Coin", "count": 3, "step": 2, "arc": 1.5, "x": 1}],
                      "slalom": [{"kind": "Mine", "count": 2, "side": 3}]},
            "worlds": {"default": [{"from": 0, "to": 1, "min": 1, "max": 2, "packs": {"arc": 1}}]}})",
        "items.json");
    ASSERT_TRUE(t.errors.empty()) << t.errors.front();
    const ItemPackDefinition* arc = t.FindPack("arc");
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->items.size(), 3u);
    EXPECT_EQ(arc->items[0].offset, Vector3(1, 0, 0));
    EXPECT_EQ(arc->items[1].offset, Vector3(1, 1.5f, 2));
    EXPECT_EQ(arc->items[2].offset, Vector3(1, 0, 4));
    EXPECT_EQ(t.FindPack("slalom")->items[1].offset, Vector3(3, 0, 3));
    EXPECT_EQ(t.ZonesFor("Snow").size(), 1u) << "a world without a table takes the default";
}

// Errors come out in key order, not in the order of the text: odd is written before empty but
// reported after it. One fault can cause another: odd is dropped for its kind, so Desert[3] then
// names a pack that doesn't exist. Desert[1] loses both its rates, and with them the zone.
TEST_F(ItemTablesTest, EveryBadFieldIsNamedAndLeftOut) {
    const ItemTables t = ItemTables::Parse(
        R"({"packs": {"good": [{"kind": "Coin"}], "odd": [{"kind": "Banana"}], "many": [{"kind": "Coin", "count": 500}],
                      "half": [{"kind": "Coin", "count": 1.5}], "empty": []},
            "worlds": {"Desert": [{"from": 0.5, "to": 0.2, "min": 1, "max": 2, "packs": {"good": 1}},
                                  {"from": 0, "to": 1, "min": 1, "max": 2, "packs": {"nothing": 1, "good": -1}},
                                  {"from": 0, "to": 1, "max": 2, "packs": {"good": 1}},
                                  {"from": 0, "to": 1, "min": 1, "max": 3, "packs": {"good": 2, "odd": 1}}]}})",
        "items.json");
    const std::vector<std::string> expected = {
        "items.json: packs.empty: must be a non-empty list of pickups",
        "items.json: packs.half[0].count: must be a whole number of 1 or more",
        "items.json: packs.many[0].count: a pack holds at most 64 pickups",
        "items.json: packs.odd[0].kind: unknown kind 'Banana'",
        "items.json: worlds.Desert[0]: needs 0 <= from <= to",
        "items.json: worlds.Desert[1].packs.good: weight must be a number of 0 or more",
        "items.json: worlds.Desert[1].packs.nothing: no pack of that name",
        "items.json: worlds.Desert[1].packs: no usable pack",
        "items.json: worlds.Desert[2].min: missing",
        "items.json: worlds.Desert[3].packs.odd: no pack of that name",
    };
    // Comparing the whole list also fails on an extra, a missing or a reordered error.
    EXPECT_EQ(t.errors, expected);
    ASSERT_EQ(t.packs.size(), 1u);
    // Of the four zones only the last is kept, and of its two rates only the one for good.
    ASSERT_EQ(t.ZonesFor("Desert").size(), 1u);
    EXPECT_EQ(t.ZonesFor("Desert")[0].rates.size(), 1u);
}

// 1e12 fits a float but not an int, and is refused by the pack limit. 1e39 is past a float's
// largest value, about 3.4e38, so as a count it is out of range before the pack limit matters. A
// weight of that size gets the general weight message instead.
TEST_F(ItemTablesTest, NumbersPastAFloatOrAnIntAreRefused) {
    // A count that no int holds once ended the read in undefined behaviour; numbers past a float's range
    // turned infinite and went on into the layout.
    const ItemTables t = ItemTables::Parse(
        R"({"packs": {"huge": [{"kind": "Coin", "count": 1e12}], "endless": [{"kind": "Coin", "count": 1e39}],
                      "far": [{"kind": "Coin", "x": -1e39}], "good": [{"kind": "Coin"}]},
            "worlds": {"City": [{"from": 0, "to": 1e39, "min": 1, "max": 2, "packs": {"good": 1}},
                                {"from": 0, "to": 1, "min": 1, "max": 2, "packs": {"good": 1e39}}]}})",
        "items.json");
    const std::vector<std::string> expected = {
        "items.json: packs.endless[0].count: is out of range",
        "items.json: packs.far[0].x: is out of range",
        "items.json: packs.huge[0].count: a pack holds at most 64 pickups",
        "items.json: worlds.City[0].to: is out of range",
        "items.json: worlds.City[1].packs.good: weight must be a number of 0 or more",
        "items.json: worlds.City[1].packs: no usable pack",
    };
    EXPECT_EQ(t.errors, expected);
    // Both City zones were dropped and the text has no default, so the list is empty: the built-in
    // tables don't step in for a file that could be read.
    EXPECT_TRUE(t.ZonesFor("City").empty());
}

// A zone is measured by its largest pack, so City[0] counts 299 times 6 although it also lists a
// single pickup. With min equal to max the full number counts, as the 10000 of City[1] shows. A
// refused zone adds nothing to the sum: City[1] and City[2] both see 1794 before them, and City[3]
// still fits with 1794 + 6 = 1800. Each world has its own sum.
TEST_F(ItemTablesTest, AWorldsZonesLayAtMostWhatARaceCanSetUp) {
    // Six-coin packs: zones of 300 packs (299 drawn at most) lay 1794, 1794 and 6 pickups; of 10,000 packs
    // a zone took minutes to lay out.
    const ItemTables t = ItemTables::Parse(
        R"({"packs": {"six": [{"kind": "Coin", "count": 6}], "one": [{"kind": "Health"}]},
            "worlds": {"City": [{"from": 0, "to": 1, "min": 1, "max": 300, "packs": {"six": 1, "one": 1}},
                                {"from": 0, "to": 1, "min": 10000, "max": 10000, "packs": {"one": 1}},
                                {"from": 0, "to": 1, "min": 1, "max": 300, "packs": {"six": 1}},
                                {"from": 0, "to": 1, "min": 1, "max": 2, "packs": {"six": 1}}],
                       "Snow": [{"from": 0, "to": 1, "min": 2000, "max": 2000, "packs": {"one": 1}}]}})",
        "items.json");
    const std::vector<std::string> expected = {
        "items.json: worlds.City[1]: lays up to 10000 pickups, past the 2000 a world's zones may lay "
        "together "
        "(1794 before it)",
        "items.json: worlds.City[2]: lays up to 1794 pickups, past the 2000 a world's zones may lay together "
        "(1794 before it)",
    };
    EXPECT_EQ(t.errors, expected);
    ASSERT_EQ(t.ZonesFor("City").size(), 2u);
    // The amounts 300 and 2 show which zones stayed: City[0] and City[3].
    EXPECT_EQ(t.ZonesFor("City")[0].maxAmount, 300);
    EXPECT_EQ(t.ZonesFor("City")[1].maxAmount, 2);
    EXPECT_EQ(t.ZonesFor("Snow").size(), 1u) << "exactly the most a world may lay";
}

TEST_F(ItemTablesTest, AnUnreadableOrDamagedFileFallsBackToTheBuiltInTables) {
    for (const ItemTables& t :
         {ItemTables::Load("/nonexistent/items.json"), ItemTables::Parse("{nope", "items.json")}) {
        ASSERT_EQ(t.errors.size(), 1u);
        EXPECT_FALSE(t.ZonesFor("Desert").empty());
        // The built-in zones have to name built-in packs, or a rate would lead to a null pack.
        for (const ItemZoneDefinition& z : t.ZonesFor("Desert"))
            for (const auto& e : z.rates)
                EXPECT_NE(t.FindPack(e.pack), nullptr) << e.pack;
    }
    EXPECT_EQ(ItemTables::Parse("{nope", "items.json").errors[0],
              "items.json: file: not a JSON object; using the built-in item tables");
    // The nested text is well-formed JSON, so it is the depth limit that refuses it and not the
    // syntax check.
    const ItemTables deep = ItemTables::Parse(R"({"packs": )" + Nested(87000) + "}", "items.json");
    ASSERT_EQ(deep.errors.size(), 1u);
    EXPECT_EQ(
        deep.errors[0],
        "items.json: file: nests objects and lists deeper than 64 levels; using the built-in item tables");
    EXPECT_FALSE(deep.ZonesFor("Desert").empty());
}

} // namespace
} // namespace zorbel

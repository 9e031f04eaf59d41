#include "road/Road.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "road/RailType.h"
#include "road/RoadBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

constexpr float STEP = Road::DISTANCE_BETWEEN_POINT;
constexpr int32_t CENTER = Road::CENTER_RAIL_INDEX;
constexpr int32_t WHOLE = Road::WHOLE_RAIL;

// Where point i of a straight rail along +z from the origin lies.
Vector3 Along(float i, float x = 0.0f) {
    return {x, 0.0f, i * STEP};
}

// A fresh engine with one road, built the way a level builds it.
class RoadTest : public ::testing::Test {
protected:
    Road* MakeRoad(std::optional<std::vector<Rail>> rails, std::vector<Vector3> coinsCurve = {}) {
        Engine::BuildScope build;
        Road* road = GameObject::Create("Road")->AddComponent<Road>();
        road->rails = std::move(rails);
        road->coinsCurve = std::move(coinsCurve);
        return road;
    }
    Road* MakeStraightRoad(int32_t pointCount) {
        return MakeRoad(RoadBuilder::MakeStraightRails(Vector3::zero, Vector3::forward, 3.0f, pointCount));
    }

    Engine engine;
    LogCapture log;
};

struct SearchCase {
    const char* name;
    int32_t pointCount;
    int32_t startPointIndex;
    int32_t maxIterations;
    float queryAt; // the query sits on the centre line at this (fractional) point index
    int32_t expected;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

// Each query lies outside the window, so only the window's exact first or last point is the right answer.
const SearchCase SEARCH_CASES[] = {
    // Seed 10, window 50 on 200 points: start clamps to 0, end is 0 + 50, so 0..49.
    {"LowWindowReachesFirstPoint", 200, 10, 50, -20.0f, 0},
    {"LowWindowEndsAt49NotAt35", 200, 10, 50, 120.0f, 49},
    // Seed 195: start 170, end clamps to 199 (exclusive), so 170..198.
    {"HighWindowStartsAt170", 200, 195, 50, 100.0f, 170},
    {"HighWindowNeverReturnsLastPoint", 200, 195, 50, 199.0f, 198},
    {"MidWindowStartsHalfBack", 200, 100, 50, 0.0f, 75},
    {"MidWindowEndIsExclusive", 200, 100, 50, 199.0f, 124},
    {"OddWindowHalvesDown", 200, 100, 51, 199.0f, 125},
    {"SeedFarPastTheEndFindsNothing", 200, 500, 50, 0.0f, -1},
    {"SeedJustPastTheWindowReachFindsPoint198", 200, 223, 50, 0.0f, 198},
    {"WindowLargerThanRail", 20, 5, 1000, 30.0f, 18},
    {"ZeroWindowIsEmpty", 200, 100, 0, 100.0f, -1},
    {"NegativeWindowIsEmpty", 200, 100, -10, 100.0f, -1},
    {"WindowOnOnePointRailIsEmpty", 1, 0, 50, 0.0f, -1},
    {"WindowOnEmptyRail", 0, 0, 50, 0.0f, -1},
    // Whole rail: from the seed to the very last point, nothing before the seed.
    {"WholeRailFromZero", 200, 0, WHOLE, 150.2f, 150},
    {"WholeRailReachesLastPoint", 200, 0, WHOLE, 250.0f, 199},
    {"WholeRailSkipsPointsBeforeSeed", 200, 100, WHOLE, 20.0f, 100},
    {"WholeRailSeedAtLastPoint", 200, 199, WHOLE, 0.0f, 199},
    {"WholeRailSeedPastTheEnd", 200, 200, WHOLE, 0.0f, -1},
    {"WholeRailOnOnePointRail", 1, 0, WHOLE, 40.0f, 0},
    {"WholeRailNegativeSeedStartsAtZero", 200, -5, WHOLE, -3.0f, 0},
    // Seeds and windows at the int limits must not overflow into a bogus window.
    {"HugeWindow", 200, 0, WHOLE - 1, 300.0f, 198},
    {"MostNegativeSeed", 200, INT32_MIN, 50, 300.0f, 49},
};

class RoadSearchTest : public RoadTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(RoadSearchTest, FindsNearestPointInTheSearchedRange) {
    const SearchCase& c = GetParam();
    MakeStraightRoad(c.pointCount);
    // Slightly off the centre line, as a rider would be.
    const Vector3 query = Along(c.queryAt, 0.7f);
    EXPECT_EQ(Road::SearchBestIndex(query, CENTER, c.startPointIndex, c.maxIterations), c.expected);

    int32_t index = 1234;
    const Vector3 point = Road::SearchBestPoint(query, CENTER, index, c.startPointIndex, c.maxIterations);
    EXPECT_EQ(index, c.expected);
    EXPECT_EQ(point, c.expected < 0 ? Vector3::zero : Along(static_cast<float>(c.expected)));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Windows, RoadSearchTest, ::testing::ValuesIn(SEARCH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadTest, EqualDistancesKeepTheLowestIndex) {
    // Exactly halfway between points 3 and 4 (both 16 m away), in a window and over the whole rail.
    MakeStraightRoad(10);
    EXPECT_EQ(Road::SearchBestIndex(Along(3.5f), CENTER, 0, WHOLE), 3);
    EXPECT_EQ(Road::SearchBestIndex(Along(3.5f), CENTER, 4, 8), 3);

    // A rail that doubles back: points 1 and 5 share a position.
    MakeRoad(std::vector<Rail>{
        {}, Rail{{Along(0), Along(1), Along(2), Along(3), Along(2), Along(1), Along(0)}}, {}});
    EXPECT_EQ(Road::SearchBestIndex(Along(1, 0.5f), CENTER, 0, WHOLE), 1);
    EXPECT_EQ(Road::SearchBestIndex(Along(1, 0.5f), CENTER, 2, WHOLE), 5);
}

TEST_F(RoadTest, EachRailIsSearchedOnItsOwnPoints) {
    MakeStraightRoad(100);
    // Seeded with an index from the centre rail, as the game does when it moves a search to another lane.
    const int32_t seed = Road::SearchBestIndex(Along(40.2f), CENTER, 0, WHOLE);
    ASSERT_EQ(seed, 40);
    int32_t index = -1;
    EXPECT_EQ(
        Road::SearchBestPoint(Along(41.0f, -2.0f), static_cast<int32_t>(RailType::Left), index, seed, 10),
        Along(41.0f, -3.0f));
    EXPECT_EQ(index, 41);
    EXPECT_EQ(Road::SearchBestPoint(Along(39.0f, 2.0f), static_cast<int32_t>(RailType::Right), seed, 10),
              Along(39.0f, 3.0f));
}

TEST_F(RoadTest, InvalidRailIndexLogsOnEveryCall) {
    MakeStraightRoad(50);
    for (int32_t railIndex : {3, -1}) {
        log.Clear();
        EXPECT_EQ(Road::SearchBestIndex(Along(1), railIndex, 0, WHOLE), -1);
        int32_t index = 7;
        EXPECT_EQ(Road::SearchBestPoint(Along(1), railIndex, index, 0, 50), Vector3::zero);
        EXPECT_EQ(index, -1);
        EXPECT_EQ(Road::SearchBestPoint(Along(1), railIndex, 0, 50), Vector3::zero);
        EXPECT_EQ(log.Count(LogLevel::Error), 3u);
        EXPECT_TRUE(log.Has(LogLevel::Error, "Rail index is not valid"));
    }
}

TEST_F(RoadTest, RailCountComesFromTheAuthoredList) {
    // Only rails that exist are valid, even if a level authored fewer than three.
    MakeRoad(std::vector<Rail>{Rail{{Along(0), Along(1)}}});
    EXPECT_EQ(Road::SearchBestIndex(Along(1), 0, 0, WHOLE), 1);
    EXPECT_EQ(Road::SearchBestIndex(Along(1), 1, 0, WHOLE), -1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Rail index is not valid"));
}

TEST_F(RoadTest, MissingRailsLogOnceAtCreationAndComputeNothing) {
    Road* road = MakeRoad(std::nullopt, {Along(0), Along(1)});
    EXPECT_EQ(Road::instance, road);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Road.rails is null. You must define them in order to play."));
    EXPECT_EQ(Road::CoinsLength(), 0.0f);

    log.Clear();
    EXPECT_EQ(Road::SearchBestIndex(Along(0), CENTER, 0, WHOLE), -1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Rail index is not valid"));
}

TEST_F(RoadTest, AnEmptyRailListIsNotMissing) {
    MakeRoad(std::vector<Rail>{}, {Along(0), Along(1)});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Road::CoinsLength(), STEP);
}

TEST_F(RoadTest, CoinsLengthSumsEverySegment) {
    struct Case {
        std::vector<Vector3> curve;
        float length;
    };
    const Case cases[] = {
        {{}, 0.0f},
        {{Vector3(5, 5, 5)}, 0.0f},
        {{Vector3(0, 0, 0), Vector3(3, 4, 0)}, 5.0f},
        {{Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(3, 4, 10), Vector3(3, 4, 10), Vector3(3, 0, 7)}, 20.0f},
    };
    for (const Case& c : cases) {
        MakeRoad(std::vector<Rail>(Road::RAIL_COUNT), c.curve);
        EXPECT_FLOAT_EQ(Road::CoinsLength(), c.length) << c.curve.size() << " points";
    }
}

TEST_F(RoadTest, InstanceFollowsTheLiveRoad) {
    Road* first = MakeStraightRoad(10);
    EXPECT_EQ(Road::instance, first);
    Road* second = MakeRoad(std::vector<Rail>(Road::RAIL_COUNT), {Along(0), Along(2)});
    EXPECT_EQ(Road::instance, second);

    // Destroying the older road must not unset the newer one.
    Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Road::instance, second);
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Road::instance, nullptr);
}

TEST_F(RoadTest, QueriesWithoutARoadLogAndFallBack) {
    ASSERT_EQ(Road::instance, nullptr);
    EXPECT_EQ(Road::SearchBestIndex(Along(0), CENTER, 0, WHOLE), -1);
    int32_t index = 3;
    EXPECT_EQ(Road::SearchBestPoint(Along(0), CENTER, index, 0, 50), Vector3::zero);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Road::CoinsLength(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Road is not initialized."));
}

TEST(RoadEngineTest, RoadGoesAwayWithItsEngine) {
    {
        Engine engine;
        {
            Engine::BuildScope build;
            GameObject::Create("Road")->AddComponent<Road>()->rails = std::vector<Rail>{};
        }
        EXPECT_NE(Road::instance, nullptr);
    }
    EXPECT_EQ(Road::instance, nullptr);
}

} // namespace
} // namespace zorbel

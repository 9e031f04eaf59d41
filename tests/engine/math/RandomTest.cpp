/*
 * Pins down the random generator: its raw sequence, the mapping from bits to ranges, the spread of
 * its draws and the shared generator behind the static Random calls. Every generator here has a
 * fixed seed, so even the statistical checks give the same result on each run. Draws advance the
 * state, so the order of calls within a test is part of what is expected.
 */
#include "engine/math/Random.h"
#include "engine/Engine.h"
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace zorbel {
namespace {

TEST(RandomTest, MatchesThePublishedPcg32Sequence) {
    // Reference output of PCG32 seeded with state 42, sequence 54.
    RandomGenerator random(42, 54);
    const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t value : expected)
        EXPECT_EQ(random.NextUInt(), value);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestarts) {
    RandomGenerator a(12345), b(12345), c(12346);
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextUInt());
        EXPECT_EQ(first.back(), b.NextUInt());
        // Single values of neighbouring seeds may coincide; it is enough that one of the 100 pairs
        // differs.
        differs = differs || first.back() != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.Seed(12345);
    for (std::uint32_t value : first)
        EXPECT_EQ(a.NextUInt(), value);
}

TEST(RandomTest, DrawsAreStableAcrossBuilds) {
    // A change here breaks every recorded replay: only update with a deliberate generator change.
    RandomGenerator random(7);
    // Each value depends on the draws before it, so adding, removing or reordering a line changes
    // all that follow. The floats are written in hex to be compared bit for bit.
    EXPECT_EQ(random.Range(0, 100), 93);
    EXPECT_EQ(random.Range(-50, 50), 39);
    EXPECT_EQ(random.Range(0.0f, 100.0f), 0x1.0e571ap+6f /* 67.58506 */);
    EXPECT_EQ(random.Value(), 0x1.580c2ep-2f /* 0.33598396 */);
    EXPECT_EQ(random.InsideUnitSphere(), Vector3(0x1.d8b98p-6f, -0x1.edd6ccp-1f, 0x1.f38ep-4f));
}

TEST(RandomTest, IntRangeExcludesTheTopAndHitsBothEnds) {
    RandomGenerator random(3);
    std::set<int> seen;
    // With five possible values, 1000 draws leave practically no chance of missing one.
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, too wide for a signed int, so a width computed in int would
        // overflow.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Range(0, 1), 0);
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
    RandomGenerator random(11);
    constexpr int BUCKETS = 7;
    constexpr int DRAWS = 70000;
    int counts[BUCKETS] = {};
    for (int i = 0; i < DRAWS; ++i)
        ++counts[random.Range(0, BUCKETS)];
    // About 10000 draws are due per bucket, give or take 500. The standard deviation is near 93,
    // so an even generator stays well within that.
    for (int count : counts)
        EXPECT_NEAR(count, DRAWS / BUCKETS, DRAWS / BUCKETS / 20);
}

TEST(RandomTest, FloatMappingReachesBothEndsExactly) {
    EXPECT_EQ(RandomGenerator::UnitFromBits(0u), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFu), 0.0f); // only the top 24 bits count
    // 0x100 without its low 8 bits is 1, and the divisor is 2^24 - 1 = 16777215, which is what
    // lets the highest bits reach exactly 1.
    EXPECT_EQ(RandomGenerator::UnitFromBits(0x100u), 1.0f / 16777215.0f);
    // One step below the top: 0xFFFFFE of 0xFFFFFF.
    EXPECT_LT(RandomGenerator::UnitFromBits(0xFFFFFEFFu), 1.0f);

    // The ends must be exact for reversed bounds too, and for pairs such as -1e6 and 1e-3, where
    // adding the rounded width to the low end can miss the high one.
    const std::vector<std::pair<float, float>> ranges = {{0.0f, 1.0f},   {-3.7f, 11.2f}, {100.0f, 100.5f},
                                                         {-1e6f, 1e-3f}, {5.0f, -5.0f},  {0.1f, 0.3f}};
    for (const auto& [lo, hi] : ranges) {
        EXPECT_EQ(RandomGenerator::RangeFromBits(0u, lo, hi), lo);
        EXPECT_EQ(RandomGenerator::RangeFromBits(0xFFFFFFFFu, lo, hi), hi);
    }
}

TEST(RandomTest, FloatDrawsStayInRange) {
    RandomGenerator random(5);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        const float u = random.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, GeometricDraws) {
    RandomGenerator random(8);
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(random.InsideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(random.InsideUnitCircle().sqrMagnitude(), 1.0f);
        const Vector3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(onSphere.magnitude(), 1.0f, 1e-5f);
        sum += onSphere;
        const Quaternion q = random.RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The mean of 2000 even directions is typically about 1/sqrt(2000) = 0.022 long, so 0.1 only
    // catches a real bias.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f); // no favoured direction
}

TEST(RandomTest, TheEnginesGeneratorIsSeededByInitStateAndEveryEngineStartsAtTheDefaultSeed) {
    Engine engine;
    // Taken before InitState, to hold the first draw of the default seed for the comparison at the
    // end.
    const std::uint32_t first = Random::NextUInt();
    Random::InitState(77);
    RandomGenerator reference(77);
    // From here both generators move in step, so each static call needs the same draw on the
    // reference.
    EXPECT_EQ(Random::NextUInt(), reference.NextUInt());
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(Random::Range(0.0f, 1.0f), reference.Range(0.0f, 1.0f));
    EXPECT_EQ(Random::Value(), reference.Value());
    EXPECT_EQ(Random::OnUnitSphere(), reference.OnUnitSphere());
    EXPECT_EQ(&Random::Generator(), &Random::Generator());
    EXPECT_EQ(Random::Generator().NextUInt(), reference.NextUInt());

    // Built while the first engine still lives; the static calls draw from the newer one's fresh
    // state.
    Engine next;
    EXPECT_EQ(Random::NextUInt(), first) << "a new engine draws as an unseeded run does";
}

} // namespace
} // namespace zorbel

/*
 * Covers saved upgrade levels that do not fit their table. ValidUpgradeIndex moves a level to the
 * nearest existing row and logs an error when it had to, and the engine tests show the rider using
 * the corrected row from Start onwards.
 */
#include "rider/UpgradeIndex.h"
#include "RiderFixture.h"

namespace zorbel::ridertest {
namespace {

struct IndexCase {
    int32_t index;
    std::size_t count;
    int32_t row;
    bool logged;
};

TEST(UpgradeIndexTest, RowsOutsideTheTableAreLoggedAndFallBackToTheNearestRow) {
    // An empty table gives 0 and always logs, even for level 0. That row does not exist, so a
    // caller still has to check for an empty table before reading.
    const IndexCase cases[] = {
        {0, 5, 0, false}, {4, 5, 4, false}, {5, 5, 4, true}, {99, 5, 4, true},
        {-1, 5, 0, true}, {0, 0, 0, true},  {3, 0, 0, true},
    };
    for (const IndexCase& c : cases) {
        LogCapture log;
        EXPECT_EQ(ValidUpgradeIndex(c.index, c.count), c.row) << c.index << " of " << c.count;
        EXPECT_EQ(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"), c.logged) << c.index;
    }
}

using EngineRowTest = RiderTest;

TEST_F(EngineRowTest, ADamagedSavedEngineLevelRidesTheTopRowInsteadOfReadingPastTheTable) {
    progress.engine = 7;
    LogCapture log;
    StartRace();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"));
    EXPECT_EQ(playerEngine->Index(), 1);
    EXPECT_EQ(playerEngine->MaxSpeed(), 90 * SPEED_SCALE);
    parts->accelerate = true;
    Frame();
    EXPECT_EQ(playerEngine->TorqueIndex, 1); // row 1's bands are read
}

TEST_F(EngineRowTest, AnEmptyTableGivesAStillEngine) {
    LogCapture log;
    StartRace({});
    EXPECT_TRUE(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"));
    parts->accelerate = true;
    Frames(4);
    EXPECT_EQ(playerEngine->Speed(), 0.0f);
    EXPECT_EQ(playerEngine->MaxSpeed(), 0.0f);
}

} // namespace
} // namespace zorbel::ridertest

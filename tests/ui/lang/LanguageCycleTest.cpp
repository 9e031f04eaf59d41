/*
 * Tests how the language steps round its cycle and how the choice is kept in the progress record.
 * The first test checks the bare stepping. The others start the progress system with two hooks,
 * one giving the device's language and one passing the record's language to the manager, then
 * compare the stored code with the manager's current one.
 */
#include <gtest/gtest.h>

#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"
#include "ui/PageText.h"
#include "ui/lang/LanguageFixture.h"

namespace zorbel {
namespace {

using langtest::LanguageTest;

TEST(LanguageCycle, GoesEnglishSpanishFrenchPortugueseAndBackAndTakesAStrangerAsEnglish) {
    // The spoken codes form a ring, 10, 34, 14, 28 and back to 10, so the one before 10 is 28. A
    // code outside the ring goes to 10 in both directions.
    const struct {
        std::int32_t from, next, previous;
    } cases[] = {
        {10, 34, 28}, {34, 14, 10}, {14, 28, 34}, {28, 10, 14}, {7, 10, 10}, // German
        {0, 10, 10},  {-1, 10, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageManager::NextLanguage(c.from), c.next) << c.from;
        EXPECT_EQ(LanguageManager::PreviousLanguage(c.from), c.previous) << c.from;
    }
}

/// The manager over the progress record, as the game starts it: the record's load switches the language.
class LanguageWithRecordTest : public LanguageTest {
protected:
    void StartProgress(std::int32_t device) {
        ProgressBootstrap::Options options;
        // Captured by value, because the hook is moved into the progress system and may be called
        // after this method has returned.
        options.hooks.systemLanguage = [device] { return device; };
        options.hooks.switchLanguage = &LanguageManager::Apply;
        ASSERT_TRUE(progress.Start(nullptr, {}, std::move(options)));
        Frame(); // the record loads
    }
    ProgressBootstrap progress;
};

TEST_F(LanguageWithRecordTest, TheCycleSwitchesTheLanguageAndStoresItInTheRecord) {
    StartProgress(10);
    // Starts from English, so the fourth step wraps round to it. That is why the single step back
    // below lands on Portuguese.
    const std::int32_t expected[] = {SPANISH, FRENCH, PORTUGUESE, ENGLISH};
    for (std::int32_t language : expected) {
        LanguageManager::Next();
        EXPECT_EQ(GamePrefs::Language(), language);
        EXPECT_EQ(manager->CurrentLanguage, language);
    }
    LanguageManager::Previous();
    EXPECT_EQ(GamePrefs::Language(), PORTUGUESE);
    LanguageManager::Choose(SPANISH);
    EXPECT_EQ(manager->GetText("pause_title"), "PAUSA");
    LanguageManager::Choose(7); // the game does not speak German: English, in the record too
    EXPECT_EQ(GamePrefs::Language(), ENGLISH);
    EXPECT_EQ(manager->CurrentLanguage, ENGLISH);
    // A stored code the game does not speak steps to English.
    GamePrefs::SetLanguage(7);
    LanguageManager::Next();
    EXPECT_EQ(GamePrefs::Language(), ENGLISH);
}

class FirstStartTest : public LanguageWithRecordTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(FirstStartTest, ANewRecordSpeaksTheDevicesLanguageWhenTheGameDoes) {
    const auto [device, expected] = GetParam();
    StartProgress(device);
    EXPECT_EQ(GamePrefs::Language(), expected);
    EXPECT_EQ(manager->CurrentLanguage, expected);
    constexpr PageText TITLE{"pause_title", "PAUSED"};
    // Only Spanish has another title in the fixture: the French entry has no table and Portuguese
    // has no entry, so both show the English.
    EXPECT_STREQ(SayText(TITLE), expected == SPANISH ? "PAUSA" : "PAUSED");
}

// Pairs of device language and expected language; 7 and 0 are not spoken, so they end as 10.
INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest,
                         ::testing::Values(std::pair{34, 34}, std::pair{14, 14}, std::pair{28, 28},
                                           std::pair{10, 10}, std::pair{7, 10}, std::pair{0, 10}));

TEST_F(LanguageWithRecordTest, AManagerMadeAfterTheRecordLoadedStartsInTheStoredLanguage) {
    // The first manager must be gone at once, or the later one would be removed as a second. The
    // record then loads with no manager to tell.
    Object::DestroyImmediate(manager->gameObject());
    StartProgress(34);
    auto* late = GameObject::Create("Late Manager")->AddComponent<LanguageManager>();
    // Set before the frame runs, so the table is there when the stored language is taken up.
    late->data = {{SPANISH, Table("es", "pause_title = PAUSA\n")}};
    Frame();
    EXPECT_EQ(late->CurrentLanguage, SPANISH);
    EXPECT_EQ(late->GetText("pause_title"), "PAUSA");
}

} // namespace
} // namespace zorbel

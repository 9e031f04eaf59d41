/*
 * Drives the static GamePrefs calls against one live facade and checks what they leave in its
 * record, in the key-value store and in the hooks. The fixture opens a store in a temporary
 * folder, adds the facade as a component and runs one frame, after which GamePrefs::instance has
 * to be that component. A thread through the cases is that reading can change the record: asking
 * for a missing entry adds it, while an index out of bounds is refused with an error.
 * MigrateVersion is tested on plain records, without the fixture.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"

namespace zorbel {
namespace {

// A running facade with no save manager behind it: it starts from a new record.
class GamePrefsTest : public ::testing::Test {
protected:
    // The store comes first because the component is given a bare pointer to it. The hooks write
    // into the fixture's members, so a test can see what the facade asked for during its first
    // frame.
    void SetUp() override {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        ASSERT_TRUE(m_store);
        PrefsHooks hooks;
        hooks.systemLanguage = [] { return 14; };
        hooks.applyDisplay = [this](int fps, int vsync) { m_display = {fps, vsync}; };
        hooks.switchLanguage = [this](int language) { m_language = language; };
        m_prefs = GameObject::Create("GamePrefs")->AddComponent<GamePrefs>(m_store.get(), hooks);
        m_engine.RunFrames(1);
        ASSERT_EQ(GamePrefs::instance, m_prefs);
    }

    // Looks the record up again on each call, so a test reads the one the facade holds at that
    // moment.
    GameData& Data() { return *m_prefs->gameData; }

    // Members are destroyed in reverse order, and this order matters: the engine with its
    // components goes before the store they point to, and the store goes before the folder with
    // its file.
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    Engine m_engine;
    GamePrefs* m_prefs = nullptr;
    // Starting at -1 shows whether the hooks ran, since the values expected later are 60, 0 and
    // 14.
    std::pair<int, int> m_display{-1, -1};
    int m_language = -1;
};

TEST_F(GamePrefsTest, NewRecordIsMarkedCurrentAndKeepsItsDefaults) {
    EXPECT_EQ(Data().version, "1.2");
    // The scale runs from -80 to 0, so 0.8 of it is -80 + 0.8 * 80 = -16, the highest level the
    // migration leaves alone.
    EXPECT_EQ(Data().audio.musicLevel, -16.0f); // exactly 0.8 of the scale is not above it
    EXPECT_EQ(Data().audio.sfxLevel, -16.0f);
    EXPECT_EQ(Data().language, 14);
    // The language the system hook reports is both stored in the record and handed to the switch
    // hook.
    EXPECT_EQ(m_language, 14);
    EXPECT_EQ(m_display, std::make_pair(60, 0));
    EXPECT_TRUE(m_prefs->savingActive());
}

TEST(GamePrefsMigration, OlderVersionsAreBroughtUpToTheCurrentOne) {
    struct Case {
        const char* version;
        float sensibility, music, sfx;
        float wantSensibility, wantMusic, wantSfx;
    };
    // An empty version sets the sensibility to 3 and also lowers volumes above -16 to -16. Version
    // 1.0 gets only the volume step, so -15.99 becomes -16 while -30 stays. A record already at
    // 1.2 keeps even a volume of -1.
    const Case cases[] = {
        {"", 7.0f, -5.0f, -30.0f, 3.0f, -16.0f, -30.0f},
        {"1.0", 7.0f, -5.0f, -30.0f, 7.0f, -16.0f, -30.0f},
        {"1.0", 7.0f, -30.0f, 0.0f, 7.0f, -30.0f, -16.0f},
        {"1.0", 7.0f, -16.0f, -15.99f, 7.0f, -16.0f, -16.0f},
        {"1.2", 7.0f, -5.0f, -1.0f, 7.0f, -5.0f, -1.0f},
        {"0.9", 7.0f, -5.0f, -1.0f, 7.0f, -5.0f, -1.0f}, // no step from an unknown version
    };
    for (const Case& c : cases) {
        GameData d;
        d.version = c.version;
        d.sensibility = c.sensibility;
        d.audio.musicLevel = c.music;
        d.audio.sfxLevel = c.sfx;
        GamePrefs::MigrateVersion(d);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(d.version, std::string(c.version) == "0.9" ? "0.9" : "1.2");
        EXPECT_EQ(d.sensibility, c.wantSensibility);
        EXPECT_EQ(d.audio.musicLevel, c.wantMusic);
        EXPECT_EQ(d.audio.sfxLevel, c.wantSfx);
    }
}

TEST_F(GamePrefsTest, MotorcycleListsGrowToTheIndexAsked) {
    EXPECT_EQ(Data().ships.size(), 3u);
    // The question itself makes the list grow: index 9 needs ten entries, and the new ones read as
    // locked.
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle::Panigale));
    EXPECT_EQ(Data().ships.size(), 10u);
    GamePrefs::UnlockShip(PlayerMotocycle::Arnold);
    EXPECT_TRUE(GamePrefs::IsShipAvailable(PlayerMotocycle::Arnold));

    EXPECT_FALSE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::Max, 4));
    // Paint index 4 was only asked about, yet the list now has five entries, 0 to 4.
    EXPECT_EQ(Data().ships[0].shipPaints.size(), 5u);
    GamePrefs::UnlockMotocycleSkin(PlayerMotocycle::Max, 2);
    EXPECT_TRUE(GamePrefs::IsMotocycleSkinAviable(PlayerMotocycle::Max, 2));
    EXPECT_EQ(Data().ships[0].shipPaints.size(), 5u); // lists never shrink

    // Selecting index 12 extends the list to 13 entries, so the engine calls below, which act on
    // the selected motorcycle, have an entry to work on.
    GamePrefs::SetSelectedShip(PlayerMotocycle(12));
    EXPECT_EQ(Data().ships.size(), 13u);
    GamePrefs::SetEngine(4);
    EXPECT_EQ(Data().ships[12].engine, 4);
    EXPECT_EQ(GamePrefs::Engine(), 4);
}

TEST_F(GamePrefsTest, HelmetAndOutfitListsGrowToTheIndexAsked) {
    EXPECT_FALSE(GamePrefs::GetHelmet(3));
    // Reading helmet 3 adds entries 0 to 3, so setting helmet 1 afterwards needs no growth.
    EXPECT_EQ(Data().helmts.size(), 4u);
    GamePrefs::SetHelmet(1, true);
    EXPECT_TRUE(GamePrefs::IsHelmetAvailable(1));

    EXPECT_FALSE(GamePrefs::IsCharacterSkinAvailable(PlayerCharacter::Lola, 6));
    GamePrefs::UnlockCharacterSkin(PlayerCharacter::Lola, 6);
    EXPECT_TRUE(GamePrefs::IsCharacterSkinAvailable(PlayerCharacter::Lola, 6));
    // Outfit index 6 gives seven entries, in the list of the second character only.
    EXPECT_EQ(Data().characters[1].skins.size(), 7u);
}

TEST_F(GamePrefsTest, HugeOrNegativeIndicesAreRefusedWithAnError) {
    LogCapture log;
    // Six calls with an index outside the bounds, one error each. Growing a list to such an index
    // would ask for a huge or negative size, so the checks below make sure that the selection and
    // the lists are as before.
    GamePrefs::SetSelectedShip(PlayerMotocycle(2000000000));
    EXPECT_FALSE(GamePrefs::IsShipAvailable(PlayerMotocycle(-1)));
    EXPECT_FALSE(GamePrefs::GetHelmet(SaveLimits::MAX_ITEM_INDEX + 1));
    GamePrefs::SetHelmet(-4, true);
    GamePrefs::UnlockMotocycleSkin(PlayerMotocycle::Max, 1 << 30);
    GamePrefs::UnlockCharacterSkin(PlayerCharacter::Otto, -1);
    EXPECT_EQ(Data().selectedShip, 0);
    EXPECT_EQ(Data().ships.size(), 3u);
    EXPECT_TRUE(Data().helmts.empty());
    EXPECT_TRUE(Data().ships[0].shipPaints.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
}

TEST_F(GamePrefsTest, CharacterAndSlotListsHoldBothEntries) {
    // Asking about a character in a new record fills in the two default entries, and the second
    // one is available from the start.
    EXPECT_TRUE(GamePrefs::IsCharacterAviable(PlayerCharacter::Lola));
    EXPECT_EQ(Data().characters.size(), 2u);

    // With one entry stored, the call adds the two defaults behind it, which makes three. The
    // first character is therefore still read from the stored entry and stays locked.
    Data().characters = {CharacterData{false, 3, 0, {}}};
    EXPECT_FALSE(GamePrefs::IsCharacterAviable(PlayerCharacter::Otto)); // the stored entry is kept
    EXPECT_EQ(Data().characters.size(), 3u);

    LogCapture log;
    // There is no entry for character 5 and no boost slot 2: the answers are false and 0, each
    // logs an error, and the boost list stays at two.
    EXPECT_FALSE(GamePrefs::IsCharacterAviable(PlayerCharacter(5)));
    EXPECT_EQ(GamePrefs::GetBoostCount(2), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_EQ(Data().boosts.size(), 2u);

    GamePrefs::SetBoostType(GamePrefs::SECUNDARY_BOOST, BoostType::UFO);
    GamePrefs::SetBoostCount(GamePrefs::SECUNDARY_BOOST, 1);
    // Taking 3 from a count of 1 stores -2.
    GamePrefs::DecrementBoostCount(GamePrefs::SECUNDARY_BOOST, 3);
    EXPECT_EQ(GamePrefs::GetBoostType(1), BoostType::UFO);
    EXPECT_EQ(GamePrefs::GetBoostCount(1), -2); // no lower bound
}

TEST_F(GamePrefsTest, UnknownLevelReadsAsLockedAndGetsAnEntry) {
    // Asking for the status of an unknown name stores an entry under that name, which is why the
    // second spelling below brings the list to two.
    EXPECT_EQ(GamePrefs::GetLevelStatus("Desert-1"), LevelStatus::Bloked);
    ASSERT_EQ(Data().levels.size(), 1u);
    EXPECT_EQ(Data().levels[0].name, "Desert-1");
    GamePrefs::SetLevelStatus("Desert-1", LevelStatus::Completed | LevelStatus::Perfect);
    EXPECT_EQ(GamePrefs::GetLevelStatus("desert-1"), LevelStatus::Bloked); // names are case-sensitive
    EXPECT_EQ(Data().levels.size(), 2u);
    // The flags are kept as one number, and the two set above combine to 6.
    EXPECT_EQ(Data().levels[0].status, 6);
}

TEST_F(GamePrefsTest, BestValuesKeepTheBest) {
    struct TimeCase {
        float stored, offered, kept;
    };
    // A stored 0 means that no time is known yet, so 75 replaces it. After that a lower time wins:
    // 49.9 beats 50, while 50 and 60 change nothing.
    for (TimeCase c : {TimeCase{0, 75, 75}, {50, 49.9f, 49.9f}, {50, 50, 50}, {50, 60, 50}}) {
        GamePrefs::GetLevelData("L").bestTime = c.stored;
        GamePrefs::SetLevelBestTime("L", c.offered);
        EXPECT_EQ(GamePrefs::GetLevelBestTime("L"), c.kept) << c.stored << " <- " << c.offered;
    }
    // Setting the last combo also updates the best one, but only upwards: after 5, the values -3
    // and 4 leave the best at 5.
    GamePrefs::SetLevelLastCombo("L", 5);
    GamePrefs::SetLevelLastCombo("L", -3);
    GamePrefs::SetLevelLastCombo("L", 4);
    EXPECT_EQ(GamePrefs::GetLevelBestCombo("L"), 5);
    // As a signed number this value would be negative and 7 would beat it, so the comparison has
    // to be unsigned.
    GamePrefs::SetLevelLastCoin("L", 1ull << 63); // above any signed value
    GamePrefs::SetLevelLastCoin("L", 7);
    EXPECT_EQ(GamePrefs::GetLevelBestCoin("L"), 1ull << 63);
    GamePrefs::SetLevelLastTime("L", 80);
    EXPECT_EQ(GamePrefs::GetLevelLastTime("L"), 80.0f);
}

TEST_F(GamePrefsTest, ASkullCountsOnce) {
    // The repeated time skull is not counted again and the unknown kind 9 adds nothing, so time
    // and coin make 2. Skulls belong to a level, so the same kind on another level brings the
    // total to 3.
    GamePrefs::SetLevelSkull("L", SkullType::Time);
    GamePrefs::SetLevelSkull("L", SkullType::Time);
    GamePrefs::SetLevelSkull("L", SkullType::Coin);
    GamePrefs::SetLevelSkull("L", SkullType(9));
    EXPECT_EQ(GamePrefs::Skulls(), 2);
    EXPECT_TRUE(GamePrefs::GetLevelSkull("L", SkullType::Time));
    EXPECT_FALSE(GamePrefs::GetLevelSkull("L", SkullType::Combo));
    GamePrefs::SetLevelSkull("Other", SkullType::Time);
    EXPECT_EQ(GamePrefs::Skulls(), 3);
}

TEST_F(GamePrefsTest, ASkullAtTheEndOfTheCountKeepsItThere) {
    // This is the largest 32-bit signed value. Adding one would overflow, so the total stays put
    // while the level's own mark is still set.
    GamePrefs::SetSkulls(2147483647);
    GamePrefs::SetLevelSkull("L", SkullType::Combo);
    EXPECT_EQ(GamePrefs::Skulls(), 2147483647);
    EXPECT_TRUE(GamePrefs::GetLevelSkull("L", SkullType::Combo));
}

TEST_F(GamePrefsTest, VolumesAreClampedBothWays) {
    GamePrefs::SetMusicLevel(12.0f);
    EXPECT_EQ(Data().audio.musicLevel, 0.0f);
    // Written straight into the record to get past the setter, which shows that the getter clamps
    // too: -200 reads as -80.
    Data().audio.sfxLevel = -200.0f;
    EXPECT_EQ(GamePrefs::SfxLevel(), -80.0f);
}

TEST_F(GamePrefsTest, TutorialIsPendingOnlyWhileTheEntryHoldsOne) {
    // No entry exists yet, and a missing one counts as pending.
    EXPECT_TRUE(GamePrefs::Tutorial());
    GamePrefs::SetTutorial(false);
    // The fallback of -1 tells a stored 0 from an entry that was not written.
    EXPECT_EQ(m_store->GetInt("tutorial-active", -1), 0);
    m_store->SetInt("tutorial-active", 2);
    EXPECT_FALSE(GamePrefs::Tutorial());
    GamePrefs::SetTutorial(true);
    EXPECT_TRUE(GamePrefs::Tutorial());
}

TEST_F(GamePrefsTest, ASecondFacadeRemovesItself) {
    GameObject* second = GameObject::Create("GamePrefs 2");
    // The check happens during the next frame: the second facade takes its whole game object with
    // it and leaves the shared instance pointing at the first.
    second->AddComponent<GamePrefs>();
    m_engine.RunFrames(1);
    EXPECT_EQ(GamePrefs::instance, m_prefs);
    EXPECT_EQ(GameObject::Find("GamePrefs 2"), nullptr);
}

} // namespace
} // namespace zorbel

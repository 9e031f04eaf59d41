/*
 * Runs the progress managers as the game does, from ProgressBootstrap down to the store, with
 * fakes for sign-in and cloud saving. The fakes only note what they are asked; a test plays the
 * other side by calling their callbacks and then runs frames, during which queued requests go out.
 * The facade and the manager normally share one record, and the reload event tells listeners that
 * a slot was changed or that a cloud request came to nothing. Stopping, reopening the store and
 * starting again shows what was really saved.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "progress/GameDataNrbf.h"
#include "progress/GamePrefs.h"
#include "progress/LocalStorage.h"
#include "progress/ProgressBootstrap.h"
#include "progress/ProgressFixtures.h"
#include "progress/SaveGameManager.h"

namespace zorbel {
namespace {

// Gives no answer of its own: a test reports the outcome by calling onConnect or onDisconnect, and
// reads from the counter whether a sign-in was tried.
class FakeSignIn final : public SignInService {
public:
    void Initialize() override { ++initialized; }
    void Connect() override { ++connects; }
    int initialized = 0;
    int connects = 0;
};

// A cloud that answers only when the test says so; it notes every request it was sent.
class FakeCloud final : public CloudSaveService {
public:
    bool IsAvailable() const override { return true; }
    // Only notes the request. The answer is up to the test, so a request stays in flight for as
    // long as the test wants.
    void CreateFile(const std::string& fileName, const std::string&) override {
        sent.push_back("create " + fileName);
    }
    void Read(const std::string& fileName) override { sent.push_back("read " + fileName); }
    // Decodes the bytes at once, so the list shows the record as it was when sent. Bytes that
    // cannot be read count as a new record, which the checks on money would reveal.
    void Write(const std::string& fileName, std::vector<std::uint8_t> bytes, float time,
               const std::string& description) override {
        sent.push_back("write " + fileName);
        written.push_back(GameDataNrbf::Read(bytes).value_or(GameData{}));
        writtenTimes.push_back(time);
        writtenDescriptions.push_back(description);
    }
    void ShowUI(const std::string&, int) override {}

    std::vector<std::string> sent;
    std::vector<GameData> written;
    std::vector<float> writtenTimes;
    std::vector<std::string> writtenDescriptions;
};

// The progress managers over a store in a throwaway folder; Restart ends the program and starts it again.
class SaveGameManagerTest : public ::testing::Test {
protected:
    // Opens the store but starts nothing, so a test can first put entries or a legacy file in
    // place for the managers to find.
    void SetUp() override { OpenStore(); }
    void TearDown() override { Stop(); }

    // Uses the same path each time, which is how entries outlive a restart.
    void OpenStore() {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        ASSERT_TRUE(m_store);
    }

    // The engine has to exist before the managers are created in it, and the fakes before their
    // bare pointers go into the options. The reload counter is attached after the bootstrap made
    // the manager but before the first frame, so reloads raised in that frame are counted too.
    void Start(bool cloud = true) {
        m_engine = std::make_unique<Engine>();
        m_signIn = std::make_unique<FakeSignIn>();
        m_cloud = std::make_unique<FakeCloud>();
        ProgressBootstrap::Options options;
        options.hooks.systemLanguage = [] { return 28; };
        options.signIn = m_signIn.get();
        // Without a cloud the sign-in service is still passed, so tests can check that it is left
        // alone.
        options.cloud = cloud ? m_cloud.get() : nullptr;
        m_bootstrap = ProgressBootstrap{};
        ASSERT_TRUE(m_bootstrap.Start(m_store.get(), m_folder.Path(), options));
        m_reloads = 0;
        Manager().onReload += [this] { ++m_reloads; };
        m_engine->RunFrames(1);
    }

    // Quitting comes first, while the managers and the services they use still exist. The engine
    // then goes with its objects, and the fakes last because the managers point to them.
    void Stop() {
        m_bootstrap.OnQuit();
        m_engine.reset();
        m_cloud.reset();
        m_signIn.reset();
    }

    // Closing the store before opening it again makes the new run depend on what reached the file,
    // not on what was in memory.
    void Restart(bool cloud = true) {
        Stop();
        m_store.reset();
        OpenStore();
        Start(cloud);
    }

    // Follows the shared instance, so it may be used only between Start and Stop.
    SaveGameManager& Manager() { return *SaveGameManager::instance; }
    GameData& Live() { return *GamePrefs::instance->gameData; }
    std::string LegacyFile() const { return (m_folder.Path() / SaveGameManager::LEGACY_FILE_NAME).string(); }

    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<FakeSignIn> m_signIn;
    std::unique_ptr<FakeCloud> m_cloud;
    ProgressBootstrap m_bootstrap;
    int m_reloads = 0;
};

TEST_F(SaveGameManagerTest, FirstStartStoresARecordThatLaterStartsLoad) {
    Start(false);
    EXPECT_FALSE(m_store->GetString("GameData").empty());
    // The import mark is set even though there was no legacy file to import.
    EXPECT_EQ(m_store->GetInt("IsPermissionRemoved"), 1);
    ASSERT_TRUE(Manager().Get());
    EXPECT_EQ(Manager().Get()->language, 28);
    // Compares pointers: changes made through the facade reach the manager without a copy.
    EXPECT_EQ(GamePrefs::instance->gameData, Manager().Get()); // one shared record
    GamePrefs::SetMoney(1234);
    GamePrefs::SetLevelBestTime("Ocean-2", 48.5f);
    // No explicit save is made here; losing focus and quitting are what bring the two values into
    // the store.
    m_bootstrap.OnFocusLost();
    Restart(false);
    EXPECT_EQ(GamePrefs::Money(), 1234u);
    EXPECT_EQ(GamePrefs::GetLevelBestTime("Ocean-2"), 48.5f);
    EXPECT_EQ(Live().version, "1.2");
}

TEST_F(SaveGameManagerTest, LegacyFileIsImportedOnceAndLeftInPlace) {
    // This record already carries the current version, so no migration step alters it and it can
    // be compared as a whole.
    GameData legacy = progresstest::FullRecord(4, 6);
    auto bytes = GameDataNrbf::Write(legacy);
    bytes.resize(bytes.size() + 100, 0); // as older builds saved the stream's whole buffer
    WriteBytes(LegacyFile(), std::string(bytes.begin(), bytes.end()));
    Start(false);
    ASSERT_TRUE(Manager().Get());
    EXPECT_EQ(*Manager().Get(), legacy);
    EXPECT_EQ(*LocalStorage::Decode(m_store->GetString("GameData")), legacy);

    // A different file in the same place would show up as 5 coins if the second start read it
    // again.
    GameData other;
    other.money = 5;
    auto otherBytes = GameDataNrbf::Write(other);
    WriteBytes(LegacyFile(), std::string(otherBytes.begin(), otherBytes.end()));
    Restart(false);
    EXPECT_EQ(GamePrefs::Money(), legacy.money); // never read again
    EXPECT_TRUE(std::filesystem::exists(LegacyFile()));
}

// The mark is set after the failed import as well, so later starts do not try again, and the file
// keeps its contents.
TEST_F(SaveGameManagerTest, UnreadableLegacyFileGivesANewRecord) {
    WriteBytes(LegacyFile(), "definitely not a record");
    LogCapture log;
    Start(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds no record"));
    ASSERT_TRUE(Manager().Get());
    EXPECT_EQ(Manager().Get()->money, 0u);
    EXPECT_EQ(m_store->GetInt("IsPermissionRemoved"), 1);
    EXPECT_EQ(ReadBytes(LegacyFile()), "definitely not a record");
}

TEST_F(SaveGameManagerTest, StoredRecordWithoutTheImportMarkIsKept) {
    GameData stored = progresstest::FullRecord(3, 3);
    // With neither a mark nor a legacy file, the import step must not put a new record over the
    // stored one.
    m_store->SetString("GameData", *LocalStorage::Encode(stored));
    Start(false);
    ASSERT_TRUE(Manager().Get());
    EXPECT_EQ(Manager().Get()->money, stored.money);
}

TEST_F(SaveGameManagerTest, DamagedStoredRecordSurvivesTheNextSaveAsACopy) {
    // With the mark set, the import is out of the picture and the start has to deal with the
    // damaged text itself.
    m_store->SetInt("IsPermissionRemoved", 1);
    m_store->SetString("GameData", "damaged!");
    LogCapture log;
    Start(false);
    // The manager holds nothing while the facade works on a record of its own; the forced save
    // below brings that record into the store.
    EXPECT_EQ(Manager().Get(), nullptr);
    EXPECT_EQ(Live().version, "1.2"); // the facade started a new record
    GamePrefs::SetMoney(3);
    GamePrefs::ForceSave();
    EXPECT_EQ(LocalStorage::Decode(m_store->GetString("GameData"))->money, 3u);
    std::string key;
    // Picks the key out of the log message; 11 is the length of the text before it, and the key
    // ends at the next quote.
    for (const LogEntry& e : log.Entries())
        if (auto at = e.message.find("under key '"); at != std::string::npos)
            key = e.message.substr(at + 11, e.message.find('\'', at + 11) - at - 11);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(m_store->GetString(key), "damaged!");
}

TEST_F(SaveGameManagerTest, ReloadWithoutAStoredRecordKeepsTheRunsProgress) {
    m_store->SetInt("IsPermissionRemoved", 1);
    m_store->SetString("GameData", "damaged!");
    Start();
    GamePrefs::SetMoney(7);                                // not saved yet
    // The error raises a reload, but the manager has no record to hand over. The facade then has
    // to keep its own, or the unsaved 7 coins would be gone.
    m_cloud->onError(CloudSaveService::Error::UserClosed); // the player closed the slot picker
    EXPECT_EQ(m_reloads, 1);
    EXPECT_EQ(GamePrefs::Money(), 7u);
}

TEST_F(SaveGameManagerTest, WithCloudSavingOffSetQueuesNothing) {
    // A stored 0 switches cloud saving off although a cloud is there: no sign-in, no queue and no
    // counting of played time, while the local save goes on as usual.
    m_store->SetInt("GooglePlaySettings", 0);
    Start();
    EXPECT_EQ(m_signIn->connects, 0);
    GamePrefs::SetMoney(8);
    GamePrefs::ForceSave();
    m_engine->RunFrames(10);
    EXPECT_EQ(Manager().queuedEvents(), 0u);
    EXPECT_TRUE(m_cloud->sent.empty());
    EXPECT_EQ(Manager().playedTime(), 0.0f);
    EXPECT_EQ(LocalStorage::Decode(m_store->GetString("GameData"))->money, 8u);
}

TEST_F(SaveGameManagerTest, WritesAreSentOneAtATimeWithTheRecordAsItIsWhenSent) {
    Start();
    EXPECT_EQ(m_signIn->connects, 1); // cloud saving is on by default
    GamePrefs::SetMoney(1);
    GamePrefs::ForceSave();
    m_engine->RunFrames(1);
    ASSERT_EQ(m_cloud->sent.size(), 1u);
    EXPECT_TRUE(Manager().eventInProcess());
    // Three saves during the wait add three queued events. They hold no copy of the record, so the
    // amounts 2, 3 and 4 do not reach the cloud.
    for (std::uint64_t money : {2u, 3u, 4u}) {
        GamePrefs::SetMoney(money);
        GamePrefs::ForceSave();
    }
    EXPECT_EQ(Manager().queuedEvents(), 3u);
    m_engine->RunFrames(5);
    EXPECT_EQ(m_cloud->sent.size(), 1u); // still awaiting the first answer
    // An answer ends the wait and the next frame sends the next write. The money changes in
    // between, so the second write carries 10, the amount at sending, and not the 2 it was queued
    // with.
    for (std::uint64_t money : {10u, 11u, 12u}) {
        m_cloud->onFinishWrite();
        GamePrefs::SetMoney(money);
        m_engine->RunFrames(1);
    }
    ASSERT_EQ(m_cloud->written.size(), 4u);
    EXPECT_EQ(m_cloud->written[0].money, 1u);
    EXPECT_EQ(m_cloud->written[1].money, 10u);
    EXPECT_EQ(m_cloud->written[2].money, 11u);
    EXPECT_EQ(m_cloud->written[3].money, 12u);
    EXPECT_EQ(m_cloud->sent[1], "write " + Manager().fileName());
    EXPECT_GT(m_cloud->writtenTimes[3], 0.0f);
    EXPECT_EQ(m_cloud->writtenDescriptions[3], Manager().description());
}

TEST_F(SaveGameManagerTest, PickedSlotReplacesTheLocalRecord) {
    Start();
    GamePrefs::SetMoney(50);
    GameData slot = progresstest::FullRecord(2, 2);
    // An older version with a volume of -2 shows that a record from a slot is migrated as well:
    // after the reload it is at 1.2 and -16.
    slot.version = "1.0";
    slot.audio.musicLevel = -2.0f;
    // Picking a slot only queues the read; the request leaves with the next frame.
    m_cloud->onRead("slot-7");
    m_engine->RunFrames(1);
    ASSERT_EQ(m_cloud->sent.back(), "read slot-7");
    m_cloud->onFinishRead("slot-7", GameDataNrbf::Write(slot), 3600.0f, "from the phone");
    EXPECT_EQ(m_reloads, 1);
    EXPECT_FALSE(Manager().eventInProcess());
    EXPECT_EQ(GamePrefs::Money(), slot.money); // the facade reloaded the slot's record
    EXPECT_EQ(GamePrefs::instance->gameData, Manager().Get());
    EXPECT_EQ(Live().version, "1.2");
    EXPECT_EQ(Live().audio.musicLevel, -16.0f);
    // The time of this run starts again at 0, while the slot's own 3600 seconds are stored as the
    // total.
    EXPECT_EQ(Manager().playedTime(), 0.0f);
    EXPECT_EQ(m_store->GetString("FileName"), "slot-7");
    EXPECT_EQ(m_store->GetString("Description"), "from the phone");
    EXPECT_EQ(m_store->GetFloat("TotalTime"), 3600.0f);
    EXPECT_EQ(LocalStorage::Decode(m_store->GetString("GameData"))->money, slot.money);
}

TEST_F(SaveGameManagerTest, SlotThatHoldsNoRecordLeavesTheLocalOne) {
    Start();
    GamePrefs::SetMoney(50);
    GamePrefs::ForceSave();
    // Keeps the pointer, so the later check proves that the very same record is still in use and
    // not an equal one.
    auto before = Manager().Get();
    std::string storedBefore = m_store->GetString("GameData");
    std::string nameBefore = Manager().fileName();
    m_engine->RunFrames(1);
    LogCapture log;
    m_cloud->onFinishRead("slot-7", {1, 2, 3, 4}, 99.0f, "junk");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "holds no readable record"));
    // A reload is raised even though nothing was loaded, so a listener waiting for the pick gets
    // an answer.
    EXPECT_EQ(m_reloads, 1);
    EXPECT_FALSE(Manager().eventInProcess());
    EXPECT_EQ(Manager().Get(), before);
    EXPECT_EQ(Manager().fileName(), nameBefore);
    EXPECT_EQ(GamePrefs::Money(), 50u);
    EXPECT_EQ(m_store->GetString("GameData"), storedBefore);
}

TEST_F(SaveGameManagerTest, ASlotNameFromTheCloudIsLoggedEscapedAndShort) {
    Start();
    m_engine->RunFrames(1);
    LogCapture log;
    // The name begins with an escape byte, which could change a terminal's colours, and is over
    // 4000 characters long. The log has to show that byte as the four characters \x1b and cut the
    // name, which keeps the messages under 300 characters.
    m_cloud->onFinishRead("\x1b[31mslot" + std::string(4096, 'x'), {1, 2, 3}, 1.0f, "junk");
    ASSERT_TRUE(log.Contains(LogLevel::Error, "slot '\\x1b[31mslot"));
    for (const LogEntry& e : log.Entries()) {
        EXPECT_LT(e.message.size(), 300u);
        EXPECT_EQ(e.message.find('\x1b'), std::string::npos);
    }
}

TEST_F(SaveGameManagerTest, FailedRequestRaisesReloadAndIsNotRetried) {
    Start();
    GamePrefs::ForceSave();
    m_engine->RunFrames(1);
    // The error ends the wait and drops the request: three more frames send nothing, and the count
    // stays at the one write.
    m_cloud->onError(CloudSaveService::Error::TomeOut);
    EXPECT_EQ(m_reloads, 1);
    EXPECT_FALSE(Manager().eventInProcess());
    m_engine->RunFrames(3);
    EXPECT_EQ(m_cloud->sent.size(), 1u);
}

TEST_F(SaveGameManagerTest, NewSlotRestartsFromANewRecord) {
    Start();
    GamePrefs::SetMoney(999);
    GamePrefs::ForceSave();
    std::string oldName = Manager().fileName();
    // The new record, slot name and description take effect at once, without a frame. Only the
    // request to create the slot waits its turn in the queue.
    m_cloud->onCreate();
    EXPECT_EQ(m_reloads, 1);
    EXPECT_EQ(GamePrefs::Money(), 0u);
    EXPECT_EQ(Live().language, 28);
    EXPECT_NE(Manager().fileName(), oldName);
    EXPECT_TRUE(Manager().description().starts_with("Save game At "));
    EXPECT_EQ(Manager().totalPlayedTime(), 0.0f);
    EXPECT_EQ(m_store->GetString("FileName"), Manager().fileName());
    m_engine->RunFrames(1); // the earlier write goes first, then the create
    m_cloud->onFinishWrite();
    m_engine->RunFrames(1);
    EXPECT_EQ(m_cloud->sent.back(), "create " + Manager().fileName());
}

TEST_F(SaveGameManagerTest, SignOutSticksAcrossStarts) {
    Start();
    m_signIn->onConnect(true);
    EXPECT_EQ(m_store->GetInt("GooglePlaySettings"), 1);
    // Signing out stores a 0, which the next start reads before deciding whether to connect.
    m_signIn->onDisconnect();
    EXPECT_EQ(m_store->GetInt("GooglePlaySettings"), 0);
    Restart();
    EXPECT_EQ(m_signIn->connects, 0);
    EXPECT_FALSE(Manager().googlePlayEnable());
    m_signIn->onConnect(false); // a failed sign-in changes nothing
    EXPECT_FALSE(Manager().googlePlayEnable());
}

TEST_F(SaveGameManagerTest, ClosingThePickerNeverEndsTheWaitOfAWrite) {
    Start();
    GamePrefs::SetMoney(1);
    GamePrefs::ForceSave();
    m_engine->RunFrames(1); // the first write is sent and awaited
    GamePrefs::SetMoney(2);
    GamePrefs::ForceSave();
    // Unlike onError, this callback raises the reload without ending the wait. If it ended it, the
    // second save would go out while the first is still unanswered.
    m_cloud->onPickerClosed(CloudSaveService::Error::UserClosed);
    EXPECT_EQ(m_reloads, 1); // whoever opened the picker gets its answer
    EXPECT_TRUE(Manager().eventInProcess());
    m_engine->RunFrames(3);
    EXPECT_EQ(m_cloud->sent.size(), 1u); // nothing is sent over the first write
    m_cloud->onFinishWrite();
    m_engine->RunFrames(1);
    ASSERT_EQ(m_cloud->written.size(), 2u);
    EXPECT_EQ(m_cloud->written[1].money, 2u);
}

TEST_F(SaveGameManagerTest, ASignOutGivesUpAPickedSlotNotYetRead) {
    Start();
    GamePrefs::ForceSave();
    m_engine->RunFrames(1); // a write in flight
    // The pick lines up behind the write in flight, so it has not been sent when the sign-out
    // comes.
    m_cloud->onRead("slot-7");
    m_signIn->onDisconnect();
    EXPECT_EQ(m_reloads, 1); // the home page waiting on the pick is answered
    // The write is answered and the player signs in again, so nothing holds the queue back; a read
    // left in it would go out in the next two frames.
    m_cloud->onFinishWrite();
    m_signIn->onConnect(true);
    m_engine->RunFrames(2);
    for (const std::string& sent : m_cloud->sent)
        EXPECT_NE(sent, "read slot-7");
}

// The stored setting is on by default here; the missing cloud alone is enough to keep the queue
// empty and the sign-in untouched.
TEST_F(SaveGameManagerTest, WithoutACloudTheManagerKeepsCloudSavingOff) {
    Start(false);
    GamePrefs::ForceSave();
    m_engine->RunFrames(2);
    EXPECT_FALSE(Manager().CloudSavingOn());
    EXPECT_EQ(Manager().queuedEvents(), 0u);
    EXPECT_EQ(m_signIn->connects, 0);
}

} // namespace
} // namespace zorbel

namespace zorbel {
namespace {

// With a null store the managers still start and keep progress in memory: saving and losing focus
// do no harm, the money stays at 3, and the tutorial reads as pending for want of an entry.
TEST(ProgressBootstrap, WithoutAStoreTheGameRunsUnsaved) {
    Engine engine;
    LogCapture log;
    ProgressBootstrap progress;
    ASSERT_TRUE(progress.Start(nullptr, {}));
    engine.RunFrames(1);
    GamePrefs::SetMoney(3);
    GamePrefs::ForceSave();
    progress.OnFocusLost();
    EXPECT_EQ(GamePrefs::Money(), 3u);
    EXPECT_TRUE(GamePrefs::Tutorial());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no key-value store"));
    // The managers from the first start are still alive here, so a second bootstrap has to
    // decline.
    EXPECT_FALSE(ProgressBootstrap{}.Start(nullptr, {})); // one set of managers per program
}

} // namespace
} // namespace zorbel

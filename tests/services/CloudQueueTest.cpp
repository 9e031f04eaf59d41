/*
 * Exercises the path of a save from GamePrefs through the save manager and GoogleCloud to a slot
 * file, and the way back from a picked slot into the local record. Some tests use the real slot
 * folder, whose worker answers outside the main loop, so they alternate waiting for it with
 * running frames. Others swap in a backend that holds its answers or a sign-in that fails. The
 * manager keeps one request out at a time, so a request or picker that ended without an answer
 * would stop the queue, and one answered twice would let it run ahead.
 */
#include <optional>

#include "platform/services/SlotFile.h"
#include "progress/GameDataNrbf.h"
#include "progress/LocalStorage.h"
#include "services/GoogleCloud.h"
#include "services/ServicesFixture.h"
#include "services/pages/SlotPickerPage.h"

namespace zorbel::servicestest {
namespace {

namespace fs = std::filesystem;

// Slots that keep every commit's answer until the test gives it.
class HoldingSlots final : public CloudSlots {
public:
    // Counts the request and drops its callback, so opening a slot over this backend never
    // completes.
    void Open(const std::string&, Answer<SlotSnapshot>) override { ++opens; }
    void Commit(const std::string& name, std::vector<std::uint8_t>, const std::string&, float,
                Answer<SlotInfo> done) override {
        commits.push_back(name);
        held.push_back(std::move(done));
    }
    void List(Answer<std::vector<SlotInfo>> done) override {
        // Listing is answered, unlike the commits, so the picker can still open while a write is
        // being held.
        OnlineServices::Post([done = std::move(done)] { done({}); });
    }
    void Delete(const std::string&, Answer<bool>) override {}
    /// Answers the oldest commit held.
    void Release(bool ok = true) {
        // Left untouched, the result stands for success.
        SlotResult<SlotInfo> r;
        if (!ok) r.error = SlotError::Internal;
        // The answer is moved out and its entry erased before the call, because answering may send
        // the next commit, which appends to the same vector. At least one answer must be held,
        // since front() on an empty vector is undefined.
        auto done = std::move(held.front());
        held.erase(held.begin());
        done(r);
    }
    // This list only grows and so counts the writes sent, while held shrinks with each Release and
    // shows the writes still unanswered.
    std::vector<std::string> commits;
    std::vector<Answer<SlotInfo>> held;
    int opens = 0;
};

// A games service whose sign-in never works.
class RefusingGames final : public GamesService {
public:
    // Available but never authenticated: the sign-in is really attempted and then fails, which is
    // a different path from having no games service.
    bool IsAvailable() const override { return true; }
    void SignIn(bool, Answer<bool> done) override {
        OnlineServices::Post([done = std::move(done)] { done(false); });
    }
    void SignOut() override {}
    bool IsAuthenticated() const override { return false; }
    void UnlockAchievement(const std::string&, Answer<bool>) override {}
    void SetAchievementSteps(const std::string&, int, Answer<bool>) override {}
    void LoadAchievements(Answer<std::vector<AchievementState>>) override {}
    void ReportScore(const std::string&, std::int64_t, Answer<bool>) override {}
    void LoadScores(Answer<std::vector<LeaderboardEntry>>) override {}
    void IncrementEvent(const std::string&, int) override {}
    void LoadEvents(Answer<std::vector<EventCount>>) override {}
    void Flush() override {}
};

class CloudQueueTest : public ServicesTest {
protected:
    fs::path Folder() { return services.cloud()->folder(); }
    // Reads the file directly, past the worker and the manager, so a check sees what is on disk.
    // Call Settle first, or the write may still be under way.
    SlotSnapshot Slot(const std::string& name) { return FolderCloudSlots::OpenNow(Folder(), name).value; }

    // Runs frames until the folder's worker has answered and the answer has been taken in.
    void Settle() {
        // Each round needs both halves: WaitIdle lets the worker finish, and the frame delivers
        // its answer, which may send another request. Four rounds limit how long such a chain can
        // be; a test with a longer one would check too early.
        for (int i = 0; i < 4; ++i) {
            services.cloud()->WaitIdle();
            Frames(1);
        }
    }
    void Save(std::uint64_t money) {
        GamePrefs::SetMoney(money);
        // Setting the money alone sends nothing; this call is what puts a write in the queue.
        GamePrefs::ForceSave();
    }
    // Puts a slot in the folder as another machine's copy of the game would.
    void PlaceSlot(const fs::path& file, const std::string& name, float played, std::uint64_t money) {
        GameData record = GameData::Create(10);
        record.money = money;
        // The slot name is stored inside the file and is separate from the file's own name, so two
        // files can carry the same slot. The played time sits beside the record too, not in it.
        SlotSnapshot slot{name, "from elsewhere", played, 1, GameDataNrbf::Write(record)};
        fs::create_directories(Folder());
        const auto bytes = SlotFile::Encode(slot);
        WriteBytes(file, std::string(bytes.begin(), bytes.end()));
    }
    SlotPickerPage* OpenPicker() {
        GoogleCloud::ShowUI("Saves", 1);
        // The page comes up in this frame, and Settle then brings in the slot list it shows. The
        // result is null when no page opened, so callers assert on it.
        Frames(1);
        Settle();
        return GameObject::FindObjectOfType<SlotPickerPage>();
    }
    void Reloads() {
        // Counts from this point on, so tests call it after any set-up saves whose answers they
        // don't want included.
        m_reload = Manager().onReload.Subscribe([this] { ++reloads; });
    }

    int reloads = 0;
    Subscription m_reload; // after what it writes to
};

TEST_F(CloudQueueTest, EverySaveReachesTheSlotFileWithItsPlayedTime) {
    StartServices();
    // Thirty frames are half a second at 60 a second, which is why the played time is expected to
    // be above 0.4.
    Frames(30);
    Save(1234);
    Settle();
    const SlotSnapshot slot = Slot(Manager().fileName());
    EXPECT_EQ(GameDataNrbf::Read(slot.data)->money, 1234u);
    EXPECT_EQ(slot.description, Manager().description());
    EXPECT_GT(slot.playedTime, 0.4f);
    // An idle, empty queue shows that the answer was taken in, and not merely that the file was
    // written.
    EXPECT_FALSE(Manager().eventInProcess());
    EXPECT_EQ(Manager().queuedEvents(), 0u);
}

TEST_F(CloudQueueTest, ANewSaveWaitsForThePlayerAndThenStartsOverInAOneSpaceSlot) {
    StartServices();
    Save(5000);
    Settle();
    Reloads();
    const std::string before = Manager().fileName();
    SlotPickerPage* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    picker->AskNewSave();
    Frames(2);
    EXPECT_TRUE(picker->confirming());
    EXPECT_EQ(GamePrefs::Money(), 5000u); // nothing replaced yet
    EXPECT_EQ(reloads, 0);
    picker->Cancel(); // the player keeps playing
    Frames(2);
    EXPECT_EQ(GamePrefs::Money(), 5000u);
    EXPECT_EQ(Manager().fileName(), before);
    EXPECT_TRUE(Loaded(GoogleCloud::SCENE_NAME));

    picker->AskNewSave();
    picker->Confirm();
    Settle();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(GamePrefs::Money(), 0u);
    EXPECT_NE(Manager().fileName(), before);
    EXPECT_FALSE(Loaded(GoogleCloud::SCENE_NAME));
    const SlotSnapshot created = Slot(Manager().fileName());
    // The new slot is created with a single space in place of a record, and its played time starts
    // again at zero.
    EXPECT_EQ(created.data, std::vector<std::uint8_t>{' '});
    EXPECT_EQ(created.playedTime, 0.0f);
    EXPECT_EQ(GameDataNrbf::Read(Slot(before).data)->money, 5000u); // the old slot is still there
}

TEST_F(CloudQueueTest, APickedSlotReplacesTheLocalRecordWithItsLongestPlayedCopy) {
    StartServices();
    Save(10);
    Settle();
    PlaceSlot(Folder() / "phone-slot.zslot", "phone-slot", 100.0f, 700);
    // The same slot in a second file, as file-syncing tools leave behind after a conflict. Its
    // played time of 900 beats 100, and the money, 9000 against 700, tells which copy was loaded.
    PlaceSlot(Folder() / "phone-slot.sync-conflict-20240102-101010-XYZ.zslot", "phone-slot", 900.0f, 9000);
    Reloads();
    SlotPickerPage* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->slots().size(), 1u); // the newest only: the home page asks for one
    picker->Load("phone-slot");
    Settle();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(GamePrefs::Money(), 9000u);
    // The picked slot becomes the current one, so later saves go to it, and played time carries on
    // from the slot's total.
    EXPECT_EQ(Manager().fileName(), "phone-slot");
    EXPECT_EQ(Manager().totalPlayedTime(), 900.0f);
    EXPECT_EQ(LocalStorage::Decode(Store().GetString("GameData"))->money, 9000u);
}

TEST_F(CloudQueueTest, ADamagedSlotNeverReplacesTheLocalRecord) {
    StartServices();
    Save(321);
    Settle();
    // Comparing the whole stored string catches a rewrite of the record even when the money in it
    // is unchanged.
    const std::string stored = Store().GetString("GameData");
    fs::create_directories(Folder());
    WriteBytes(Folder() / "broken.zslot", "ZORBSLOT this is not a slot"); // a damaged file
    // This slot decodes properly and fails only when its five bytes are read as a record, so the
    // two names cover both stages at which a load can be turned down.
    const SlotSnapshot noRecord{
        "junk-record", "", 60.0f, 2, {1, 2, 3, 4, 5}}; // a sound file holding no record
    const auto bytes = SlotFile::Encode(noRecord);
    WriteBytes(Folder() / "junk-record.zslot", std::string(bytes.begin(), bytes.end()));
    Reloads();
    for (const char* name : {"broken", "junk-record"}) {
        SCOPED_TRACE(name);
        SlotPickerPage* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        picker->Load(name);
        Settle();
        EXPECT_EQ(GamePrefs::Money(), 321u);
        EXPECT_EQ(Store().GetString("GameData"), stored);
        EXPECT_FALSE(Manager().eventInProcess());
    }
    EXPECT_EQ(reloads, 2); // each told, so the home page gets its controls back
}

TEST_F(CloudQueueTest, ARequestWhileSignedOutIsAnsweredSoTheQueueMovesOn) {
    StartServices(false, false);
    RefusingGames refusing;
    SwappedBackends swap([&](ServiceBackends& b) { b.games = &refusing; });
    // Progress starts after the swap, so that the sign-in it makes meets the refusing service.
    ASSERT_TRUE(m_progress.Start(&Store(), DataDir(), services.ProgressOptions()));
    Frames(2);
    ASSERT_EQ(GoogleLogin::Status(), GoogleLogin::State::Disconnect);
    ASSERT_TRUE(Manager().googlePlayEnable()); // a failed sign-in changes nothing
    Reloads();
    Save(1);
    // Sent straight after the first, so it gets its turn only if the first one is answered; two
    // reloads show that both were.
    Save(2);
    Frames(6);
    EXPECT_FALSE(Manager().eventInProcess());
    EXPECT_EQ(Manager().queuedEvents(), 0u);
    EXPECT_EQ(reloads, 2);
    EXPECT_FALSE(fs::exists(Folder() / (Manager().fileName() + ".zslot")));
}

TEST_F(CloudQueueTest, ARequestTheServiceNeverAnswersTimesOutOnce) {
    StartServices();
    HoldingSlots holding;
    SwappedBackends swap([&](ServiceBackends& b) { b.cloud = &holding; });
    Reloads();
    Save(1);
    Frames(2);
    ASSERT_EQ(holding.commits.size(), 1u);
    // Frames of a whole second get through the wait quickly. The two short frames above plus
    // ANSWER_TIMEOUT - 1 seconds stay just under the limit, and the three that follow pass it.
    Frames(int(GoogleCloud::ANSWER_TIMEOUT) - 1, 1.0f);
    EXPECT_TRUE(Manager().eventInProcess());
    Frames(3, 1.0f);
    EXPECT_FALSE(Manager().eventInProcess());
    EXPECT_EQ(reloads, 1);
    holding.Release(); // too late: dropped, no second answer
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(GoogleCloud::pendingRequests(), 0u);
}

TEST_F(CloudQueueTest, ClosingThePickerWhileAWriteIsAwaitedKeepsTheQueueWaiting) {
    StartServices();
    HoldingSlots holding;
    SwappedBackends swap([&](ServiceBackends& b) { b.cloud = &holding; });
    Reloads();
    Save(1);
    Frames(2); // the first write is out, its answer held
    SlotPickerPage* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    Save(2);
    picker->Close();
    Frames(3);
    EXPECT_EQ(reloads, 1); // the home page is answered
    EXPECT_TRUE(Manager().eventInProcess());
    EXPECT_EQ(holding.commits.size(), 1u); // and nothing went out over the first write
    // Only this answer frees the queue, and the second save goes out in the frames after it.
    holding.Release();
    Frames(2);
    EXPECT_EQ(holding.commits.size(), 2u);
}

TEST_F(CloudQueueTest, EveryPickerOpenedEndsInExactlyOneAnswer) {
    StartServices();
    int answers = 0;
    // One counter runs through the whole test, over three ways a picker can end, and must read 1,
    // 2 and then 3. An answer given twice in one step would therefore also upset the counts after
    // it.
    Subscription closed = GoogleCloud::onPickerClosed().Subscribe([&](GoogleCloud::Error) { ++answers; });
    ASSERT_NE(OpenPicker(), nullptr);
    SceneManager::UnloadSceneAsync(GoogleCloud::SCENE_NAME); // taken down by something else
    Frames(2);
    EXPECT_EQ(answers, 1);

    ASSERT_NE(OpenPicker(), nullptr);
    GoogleCloud::ShowUI("Saves", 1); // a second open while it shows: the open one answers
    GameObject::FindObjectOfType<SlotPickerPage>()->Close();
    Frames(3);
    EXPECT_EQ(answers, 2);

    GoogleLogin::Disconnect();
    GoogleCloud::ShowUI("Saves", 1); // cannot open: still answered
    Frames(2);
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(Loaded(GoogleCloud::SCENE_NAME));
}

TEST_F(CloudQueueTest, TheSlotFolderIsASetting) {
    StartServices();
    TempFolder synced;
    // A relative path would point to a different place with each working directory, so it is
    // refused.
    EXPECT_FALSE(GoogleCloud::SetSlotFolder("relative/path"));
    ASSERT_TRUE(GoogleCloud::SetSlotFolder(synced.Path()));
    EXPECT_EQ(Store().GetString(GoogleCloud::FOLDER_KEY), synced.Path().string());
    Save(77);
    Settle();
    // Read from the new folder by its own path, since Slot would ask the backend for its folder
    // and could not show that the setting had moved it.
    EXPECT_EQ(
        GameDataNrbf::Read(FolderCloudSlots::OpenNow(synced.Path(), Manager().fileName()).value.data)->money,
        77u);
}

} // namespace
} // namespace zorbel::servicestest

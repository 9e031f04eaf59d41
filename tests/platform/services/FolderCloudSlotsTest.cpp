/*
 * Checks FolderCloudSlots, which keeps each save slot as a file in a folder that a sync tool may
 * also write to. One test goes through the object itself, where work finishes in the background
 * and answers wait for the queue to be drained. The others call the static Now functions, which
 * return their result directly. Place and WriteBytes put conflicting copies or damaged files into
 * the folder, and the tests then check which copy wins, what is set aside and what stays
 * untouched.
 */
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "platform/services/FolderCloudSlots.h"
#include "platform/services/MainLoopQueue.h"
#include "platform/services/SlotFile.h"

namespace zorbel {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Slot files as a sync tool would leave them: written straight into the folder under any file name.
void Place(const fs::path& file, const std::string& name, float playedTime, const std::string& content,
           std::int64_t modified = 100) {
    SlotSnapshot slot;
    slot.name = name;
    slot.description = "copy of " + name;
    slot.playedTime = playedTime;
    // Passed in by the caller because the list is sorted by this time, whereas conflicts are
    // decided by played time.
    slot.modified = modified;
    slot.data = Bytes(content);
    const auto bytes = SlotFile::Encode(slot);
    WriteBytes(file, std::string(bytes.begin(), bytes.end()));
}

// Counts the direct entries, subfolders included, and does not descend into them. A folder that
// does not exist counts as 0, where the iterator alone would throw.
std::size_t FilesIn(const fs::path& folder) {
    std::size_t n = 0;
    if (fs::is_directory(folder))
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
            ++n;
    return n;
}

class FolderCloudSlotsTest : public ::testing::Test {
protected:
    // A subfolder that the fixture does not create, so tests can begin with no folder at all. It
    // also leaves a parent inside the temporary folder where an escaping name would show up.
    fs::path Folder() const { return m_folder.Path() / "slots"; }
    TempFolder m_folder;
};

TEST_F(FolderCloudSlotsTest, ACommitIsReadBackAndLeavesOnlyTheSlotFile) {
    MainLoopQueue queue;
    // A fixed clock makes the modified time predictable, and it is compared after the slot is read
    // back.
    FolderCloudSlots slots(Folder(), queue, [] { return std::int64_t(1700000000); });
    std::optional<SlotResult<SlotInfo>> committed;
    slots.Commit("slot-1", Bytes("record bytes\0\0\0"), "Save game At noon", 3600.5f,
                 [&](SlotResult<SlotInfo> r) { committed = r; });
    // Waits until the background work is done, so that one Drain afterwards is sure to find the
    // answer.
    slots.WaitIdle();
    EXPECT_FALSE(committed); // answered on the main loop only
    queue.Drain();
    ASSERT_TRUE(committed && committed->ok()) << committed->detail;
    EXPECT_EQ(FilesIn(Folder()), 1u); // no temporary file left behind
    EXPECT_TRUE(fs::exists(Folder() / "slot-1.zslot"));

    std::optional<SlotResult<SlotSnapshot>> opened;
    slots.Open("slot-1", [&](SlotResult<SlotSnapshot> r) { opened = std::move(r); });
    slots.WaitIdle();
    queue.Drain();
    ASSERT_TRUE(opened && opened->ok());
    EXPECT_EQ(opened->value.data, Bytes("record bytes\0\0\0"));
    EXPECT_EQ(opened->value.description, "Save game At noon");
    EXPECT_EQ(opened->value.playedTime, 3600.5f);
    EXPECT_EQ(opened->value.modified, 1700000000);
}

TEST_F(FolderCloudSlotsTest, OpeningANewSlotGivesAnEmptyOneWithoutWritingIt) {
    // A slot that does not exist is a success with empty data, not an error, and looking at it
    // must leave no file behind.
    const auto r = FolderCloudSlots::OpenNow(Folder(), "fresh");
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.value.data.empty());
    EXPECT_EQ(r.value.playedTime, 0.0f);
    EXPECT_EQ(FilesIn(Folder()), 0u);
}

TEST_F(FolderCloudSlotsTest, ConflictingCopiesResolveToTheLongestPlayedTimeAndTheOthersAreKeptAside) {
    fs::create_directories(Folder());
    Place(Folder() / "slot-1.zslot", "slot-1", 100.0f, "here");
    Place(Folder() / "slot-1.sync-conflict-20240101-120000-ABCDEFG.zslot", "slot-1", 900.0f, "laptop");
    Place(Folder() / "slot-1 (conflicted copy 2024-01-02).zslot", "slot-1", 500.0f, "phone");
    // Its played time is the highest of all, so a match by bare prefix would make it win and the
    // test would fail.
    Place(Folder() / "slot-10.zslot", "slot-10", 5000.0f, "another slot"); // same prefix, not a copy
    const auto r = FolderCloudSlots::OpenNow(Folder(), "slot-1");
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(r.value.data, Bytes("laptop"));
    EXPECT_EQ(r.value.playedTime, 900.0f);
    // The winner now stands as the slot; the two others are set aside, not deleted.
    EXPECT_EQ(FilesIn(Folder() / FolderCloudSlots::SUPERSEDED_FOLDER), 2u);
    // A second opening must give the same data from the settled slot, without the conflict being
    // there to resolve again.
    EXPECT_EQ(FolderCloudSlots::OpenNow(Folder(), "slot-1").value.data, Bytes("laptop"));
    EXPECT_EQ(FolderCloudSlots::OpenNow(Folder(), "slot-10").value.data, Bytes("another slot"));
    EXPECT_EQ(FilesIn(Folder()), 3u); // slot-1, slot-10 and the superseded folder
}

TEST_F(FolderCloudSlotsTest, ADamagedSlotIsNeverReadAndAReadableCopyWins) {
    fs::create_directories(Folder());
    Place(Folder() / "slot-1.zslot", "slot-1", 100.0f, "here");
    std::string bytes = ReadBytes(Folder() / "slot-1.zslot");
    // The cases are three bytes missing at the end, the lowest bit of byte 30 flipped, a short
    // unrelated text and an empty file. XOR with 1 guarantees a changed byte whatever its value
    // was.
    const struct {
        const char* what;
        std::string bytes;
    } damage[] = {
        {"cut short", bytes.substr(0, bytes.size() - 3)},
        {"one byte changed", bytes.substr(0, 30) + char(bytes[30] ^ 1) + bytes.substr(31)},
        {"not a slot", "hello"},
        {"empty", ""},
    };
    for (const auto& d : damage) {
        SCOPED_TRACE(d.what);
        WriteBytes(Folder() / "slot-1.zslot", d.bytes);
        const auto r = FolderCloudSlots::OpenNow(Folder(), "slot-1");
        EXPECT_EQ(r.error, SlotError::Internal);
        // With no readable copy to put in its place, the damaged file is neither moved nor
        // deleted.
        EXPECT_EQ(ReadBytes(Folder() / "slot-1.zslot"), d.bytes); // left as it is
    }
    // The slot file is still the empty one from the last case. The copy wins with only 10 seconds
    // played because it is the only one that can be read.
    Place(Folder() / "slot-1 (conflicted copy).zslot", "slot-1", 10.0f, "phone");
    const auto r = FolderCloudSlots::OpenNow(Folder(), "slot-1");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value.data, Bytes("phone"));
    EXPECT_EQ(FilesIn(Folder() / FolderCloudSlots::SUPERSEDED_FOLDER), 1u); // the damaged file, kept
}

TEST_F(FolderCloudSlotsTest, ACommitOverADamagedSlotKeepsTheDamagedFileAside) {
    fs::create_directories(Folder());
    WriteBytes(Folder() / "slot-1.zslot", "damaged");
    // The commit does not have to read the old file successfully, but it must move it aside before
    // the new data takes its name.
    const auto r = FolderCloudSlots::CommitNow(Folder(), "slot-1", Bytes("new"), "d", 5.0f, 1);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(FolderCloudSlots::OpenNow(Folder(), "slot-1").value.data, Bytes("new"));
    const fs::path aside = Folder() / FolderCloudSlots::SUPERSEDED_FOLDER;
    ASSERT_EQ(FilesIn(aside), 1u);
    // The count of 1 was asserted above, so the first entry exists and is the only one.
    EXPECT_EQ(ReadBytes(fs::directory_iterator(aside)->path()), "damaged");
}

TEST_F(FolderCloudSlotsTest, BadRequestsAreRefused) {
    // The names are empty, climb out of the folder, contain a separator, begin with a dot, contain
    // spaces or use bytes outside ASCII. Opening and committing must refuse them alike.
    for (const char* name : {"", "../escape", "a/b", ".hidden", "spaces here", "\xC3\xA9"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FolderCloudSlots::OpenNow(Folder(), name).error, SlotError::BadInput);
        EXPECT_EQ(FolderCloudSlots::CommitNow(Folder(), name, {}, "", 0.0f, 0).error, SlotError::BadInput);
    }
    EXPECT_EQ(FolderCloudSlots::CommitNow(Folder(), "ok", {}, std::string(2000, 'x'), 0.0f, 0).error,
              SlotError::BadInput);
    EXPECT_EQ(FolderCloudSlots::CommitNow(Folder(), "ok", {}, "", -1.0f, 0).error, SlotError::BadInput);
    // From the slots folder, "../escape" would land exactly here.
    EXPECT_FALSE(fs::exists(m_folder.Path() / "escape.zslot"));
}

TEST_F(FolderCloudSlotsTest, TheListShowsEachSlotOnceNewestFirstAndDeleteRemovesEveryCopy) {
    FolderCloudSlots::CommitNow(Folder(), "older", Bytes("a"), "first", 10.0f, 100);
    FolderCloudSlots::CommitNow(Folder(), "newer", Bytes("b"), "second", 20.0f, 200);
    // The copy was modified at 150, before the 200 of the main file, but has 30 seconds played
    // against 20, so it is the one listed. 150 is still later than the 100 of "older", so the
    // order holds either way.
    Place(Folder() / "newer (conflicted copy).zslot", "newer", 30.0f, "c", 150);
    // A file that cannot be decoded is left out of the list and does not make the listing fail.
    WriteBytes(Folder() / "junk.zslot", "not a slot");
    auto list = FolderCloudSlots::ListNow(Folder()).value;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "newer");
    EXPECT_EQ(list[0].playedTime, 30.0f); // the copy that opening would keep
    EXPECT_EQ(list[1].name, "older");
    ASSERT_TRUE(FolderCloudSlots::DeleteNow(Folder(), "newer").ok());
    // If the delete had removed only one of the two files, "newer" would appear here again through
    // the other.
    list = FolderCloudSlots::ListNow(Folder()).value;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "older");
    // Deleting a slot leaves files alone that do not belong to it, even unreadable ones.
    EXPECT_TRUE(fs::exists(Folder() / "junk.zslot"));
}

} // namespace
} // namespace zorbel

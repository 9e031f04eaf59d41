/*
 * Checks KeyValueStore against real files in a temporary folder: typed values, defaults, deletion,
 * batches, damaged files and unusable paths. The fixture opens the store at one fixed path, so a
 * test can close it and load the same file again. Most tests write through the open store and then
 * hand their checks to CheckLiveAndReopened, which runs them on the live object and on one loaded
 * from disk. The damage and path tests prepare the file system first and then look at what Open
 * returns and logs.
 */
#include "platform/KeyValueStore.h"

#include "engine/TempFolder.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbel {
namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_folder.Path() / KeyValueStore::DEFAULT_FILE_NAME; }

    // A failed open is reported here but null is still returned, because the ASSERT macros only
    // work in functions returning void. Callers therefore assert on the pointer before using it.
    std::unique_ptr<KeyValueStore> OpenStore() {
        auto store = KeyValueStore::Open(File());
        EXPECT_NE(store, nullptr);
        return store;
    }

    // The cache and the disk must agree, so most checks run on the open store and again after reopening.
    template <typename Check>
    void CheckLiveAndReopened(std::unique_ptr<KeyValueStore>& store, Check check) {
        {
            // The inner block ends this trace before the second pass, so a failure is labelled
            // either live or reopened, not both.
            SCOPED_TRACE("live");
            check(*store);
        }
        // The old store has to go before the file is opened again. Assigning from OpenStore()
        // alone would open the second store while the first still existed, and the check could
        // then pass without a real close.
        store.reset();
        store = OpenStore();
        ASSERT_NE(store, nullptr);
        SCOPED_TRACE("reopened");
        check(*store);
    }

    // As a fixture member it outlives the stores held in test bodies, since those locals are
    // destroyed first.
    TempFolder m_folder;
};

// Builds "i0", "i1"... (appending, which also keeps GCC 12's -Wrestrict false alarm away at -O3).
std::string Key(std::string_view prefix, std::size_t n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

// A fixed pattern that includes NUL and bytes outside ASCII, so equal sizes give equal texts.
// Index 0 gives 0, and index 7 gives 917 + 1 = 918, which the mask cuts to 0x96.
std::string BinaryText(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
    return text;
}

TEST_F(KeyValueStoreTest, EveryTypeRoundTripsThroughTheDisk) {
    const std::int32_t ints[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    // These are the edges of the type: a signed zero, the smallest denormal, the largest finite
    // value and infinity. 0.1f has no exact binary form, so a trip through short decimal text
    // could change it.
    const float floats[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -1234.5678f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    // The empty text must stay distinct from a missing key, and the third text holds two-byte and
    // four-byte UTF-8 sequences. The fourth needs its explicit length because a plain literal
    // would end at the first NUL. The last is 307200 bytes of binary data.
    const std::string texts[] = {"", "Description", "Zorbel \xc3\xa9t\xc3\xa9 \xf0\x9f\x8f\x8d",
                                 std::string("a\0b\0", 4), BinaryText(300 * 1024)};

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (std::size_t i = 0; i < std::size(ints); ++i)
        ASSERT_TRUE(store->SetInt(Key("i", i), ints[i]));
    for (std::size_t i = 0; i < std::size(floats); ++i)
        ASSERT_TRUE(store->SetFloat(Key("f", i), floats[i]));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        ASSERT_TRUE(store->SetString(Key("s", i), texts[i]));
    // NaN is unequal to itself, so it would fail the EXPECT_EQ loop over the array and gets its
    // own isnan check.
    ASSERT_TRUE(store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    // The length 12 counts the NUL: 3 bytes before it and 8 after it.
    ASSERT_TRUE(store->SetString(std::string("key\0with nul", 12), "x"));

    CheckLiveAndReopened(store, [&](KeyValueStore& s) {
        // The default 7 is not among the stored numbers, so a lost value cannot pass for a found
        // one. The float and text loops choose their defaults the same way.
        for (std::size_t i = 0; i < std::size(ints); ++i)
            EXPECT_EQ(s.GetInt(Key("i", i), 7), ints[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) {
            float got = s.GetFloat(Key("f", i), 7.0f);
            EXPECT_EQ(got, floats[i]) << i;
            // -0.0f == 0.0f is true, so only the sign bit shows whether the minus survived.
            EXPECT_EQ(std::signbit(got), std::signbit(floats[i])) << i;
        }
        // Comparing inside EXPECT_TRUE keeps a failure from printing the 300 KiB text.
        for (std::size_t i = 0; i < std::size(texts); ++i)
            EXPECT_TRUE(s.GetString(Key("s", i), "default") == texts[i]) << i;
        EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
        EXPECT_EQ(s.GetString(std::string("key\0with nul", 12)), "x");
        // Finding "key" here would mean that the longer key had been cut at its NUL.
        EXPECT_FALSE(s.HasKey("key"));
    });
}

TEST_F(KeyValueStoreTest, MissingOrWrongTypeGivesTheDefault) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // Without a second argument the getters fall back to 0, 0.0f and the empty string.
    EXPECT_EQ(store->GetInt("TotalTime"), 0);
    EXPECT_EQ(store->GetInt("TotalTime", 5), 5);
    EXPECT_EQ(store->GetFloat("TotalTime"), 0.0f);
    EXPECT_EQ(store->GetString("TotalTime"), "");
    EXPECT_EQ(store->GetString("TotalTime", "none"), "none");

    ASSERT_TRUE(store->SetInt("tutorial-active", 1));
    ASSERT_TRUE(store->SetFloat("TotalTime", 12.5f));
    ASSERT_TRUE(store->SetString("FileName", "17"));
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        // No conversion between types, not even between the two numbers.
        EXPECT_EQ(s.GetFloat("tutorial-active", -1.0f), -1.0f);
        EXPECT_EQ(s.GetString("tutorial-active", "d"), "d");
        EXPECT_EQ(s.GetInt("TotalTime", -1), -1);
        // The text "17" would parse as a number, but a string entry still gives GetInt its
        // default.
        EXPECT_EQ(s.GetInt("FileName", -1), -1);
        EXPECT_TRUE(s.HasKey("FileName"));
    });
}

TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    // One key goes from number to text and the other from float to int. A key holds one value of
    // one type, so reading it as the former type must give the default -1, not the old 3 or 1.5.
    ASSERT_TRUE(store->SetInt("application_opens", 3));
    ASSERT_TRUE(store->SetString("application_opens", "three"));
    ASSERT_TRUE(store->SetFloat("GameData", 1.5f));
    ASSERT_TRUE(store->SetInt("GameData", 2));
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        EXPECT_EQ(s.GetInt("application_opens", -1), -1);
        EXPECT_EQ(s.GetString("application_opens"), "three");
        EXPECT_EQ(s.GetFloat("GameData", -1.0f), -1.0f);
        EXPECT_EQ(s.GetInt("GameData"), 2);
    });
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAll) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (const char* key : {"a", "b", "c"})
        ASSERT_TRUE(store->SetInt(key, 1));
    EXPECT_TRUE(store->DeleteKey("b"));
    // Deleting a key that was never set counts as success.
    EXPECT_TRUE(store->DeleteKey("never-set"));
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        EXPECT_TRUE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_TRUE(s.HasKey("c"));
    });

    EXPECT_TRUE(store->DeleteAll());
    // Written after the clear, this entry shows that DeleteAll removes what was there before it
    // and nothing that follows.
    ASSERT_TRUE(store->SetString("after", "kept"));
    EXPECT_TRUE(store->Save());
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("a"));
        EXPECT_FALSE(s.HasKey("c"));
        EXPECT_EQ(s.GetString("after"), "kept");
    });
}

TEST_F(KeyValueStoreTest, BatchCommitsAtScopeEnd) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    {
        // The block ends the batch, and so commits it, before the helper closes and reopens the
        // store.
        KeyValueStore::Batch batch(*store);
        EXPECT_TRUE(store->SetString("GameData", "record"));
        EXPECT_TRUE(store->SetInt("TotalTime", 90));
        EXPECT_EQ(store->GetInt("TotalTime"), 90) << "a batch's writes read back before it ends";
        // Inside a batch, Save() returns false, while outside one it returns true, as the deletion
        // test expects.
        EXPECT_FALSE(store->Save()) << "nothing is on disk until the batch ends";
    }
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        EXPECT_EQ(s.GetString("GameData"), "record");
        EXPECT_EQ(s.GetInt("TotalTime"), 90);
    });
}

TEST_F(KeyValueStoreTest, BatchRollsBackWhenAnExceptionEscapes) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("kept", 1));
    ASSERT_TRUE(store->SetString("changed", "old"));
    try {
        // The throw destroys the batch during unwinding, and that must undo the group instead of
        // committing it as a normal scope end does.
        KeyValueStore::Batch batch(*store);
        store->SetInt("kept", 2);
        store->SetString("changed", "new");
        // This changes the type as well as the value, so the rollback has to bring back the string
        // "old" and not just a number.
        store->SetInt("changed", 3);
        store->SetFloat("added", 1.0f);
        // The clear also removes "kept" and "changed", which were stored before the batch, so
        // undoing it must restore entries and not merely drop new ones.
        store->DeleteAll();
        store->SetInt("added-after-clear", 4);
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        // 1 tells a true rollback from both failures: a leaked write would give 2 and a lost entry
        // the default 0.
        EXPECT_EQ(s.GetInt("kept"), 1);
        EXPECT_EQ(s.GetString("changed"), "old");
        EXPECT_FALSE(s.HasKey("added"));
        EXPECT_FALSE(s.HasKey("added-after-clear"));
    });
    // The store is usable again after a rollback.
    EXPECT_TRUE(store->SetInt("kept", 5));
    EXPECT_EQ(store->GetInt("kept"), 5);
}

TEST_F(KeyValueStoreTest, InnerBatchRollbackDiscardsTheWholeGroup) {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    {
        KeyValueStore::Batch outer(*store);
        EXPECT_TRUE(store->SetInt("outer", 1));
        {
            KeyValueStore::Batch inner(*store);
            EXPECT_TRUE(store->SetInt("inner", 1));
            inner.Rollback();
        }
        // Rolling back the inner batch undoes the outer batch's write at once, without waiting for
        // the outer scope to end.
        EXPECT_FALSE(store->HasKey("outer"));
        EXPECT_FALSE(store->SetInt("late", 1)) << "a failed group takes no more writes";
        // Commit reports the failure, so the holder of the outer batch can learn that its group
        // was lost.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_TRUE(store->SetInt("late", 1)) << "the next group starts clean";
    CheckLiveAndReopened(store, [](KeyValueStore& s) {
        EXPECT_FALSE(s.HasKey("outer"));
        EXPECT_FALSE(s.HasKey("inner"));
        EXPECT_EQ(s.GetInt("late"), 1);
    });
}

// The parameter picks the kind of damage: true for a real store with overwritten bytes, false for
// a file that never was one.
class KeyValueStoreDamageTest : public KeyValueStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeyValueStoreDamageTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    const bool wasRealStore = GetParam();
    if (wasRealStore) {
        // A genuine store whose table pages were overwritten: the header still looks right.
        auto store = OpenStore();
        ASSERT_NE(store, nullptr);
        // 50 values of 500 bytes make 25000 bytes, well past the 8192 that the overwrite below
        // needs.
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(store->SetString(Key("k", i), BinaryText(500)));
        // Closing first lets the test read and overwrite the file while no store has it open.
        store.reset();
        std::string bytes = ReadBytes(File());
        ASSERT_GT(bytes.size(), 8192u);
        // Bytes 4096 to 8191 become 0xff while the first 4096 stay as they were.
        std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');
        WriteBytes(File(), bytes);
    } else {
        WriteBytes(File(), "not a database\0" + BinaryText(10000));
    }
    const std::string damaged = ReadBytes(File());

    LogCapture log;
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->RecoveredFromCorruption());
    EXPECT_FALSE(store->HasKey("k0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path())) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix. The -wal and -shm names are SQLite's side
        // files, which may be moved along with the main file and must not be counted as further
        // copies.
        if (name.rfind(std::string(KeyValueStore::DEFAULT_FILE_NAME) + ".corrupt-", 0) == 0 &&
            name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos)
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == damaged) << "the damaged bytes must survive untouched";

    ASSERT_TRUE(store->SetInt("fresh", 1));
    store.reset();
    store = OpenStore();
    ASSERT_NE(store, nullptr);
    // The flag describes this opening only. The fresh store loads normally, so it is false again.
    EXPECT_FALSE(store->RecoveredFromCorruption());
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, KeyValueStoreDamageTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OverwrittenPages" : "Garbage"; });

TEST_F(KeyValueStoreTest, UnusablePathGivesNullAndAnError) {
    // A regular file cannot serve as a parent folder, and a folder cannot be opened as a database
    // file. The two cases cover these failures.
    WriteBytes(m_folder.Path() / "file", "x");
    std::filesystem::create_directories(m_folder.Path() / "folder");
    const std::filesystem::path cases[] = {m_folder.Path() / "file" / "sub" / "prefs.sqlite3",
                                           m_folder.Path() / "folder"};
    for (const auto& path : cases) {
        SCOPED_TRACE(path.string());
        // A new capture for each path, so an error logged for the first cannot satisfy the check
        // for the second.
        LogCapture log;
        EXPECT_EQ(KeyValueStore::Open(path), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
    }
    EXPECT_EQ(ReadBytes(m_folder.Path() / "file"), "x");
}

TEST_F(KeyValueStoreTest, UnwritableFolderGivesNullAndAnError) {
    // Permission bits do not stop root, so Open would succeed and the test would fail for no good
    // reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root can write into any folder";
    std::filesystem::path locked = m_folder.Path() / "locked";
    std::filesystem::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    // Mode 0500 lets the owner list and enter the folder but create nothing in it. The first path
    // needs a new file there, the second a new subfolder.
    for (const auto& path : {locked / "prefs.sqlite3", locked / "sub" / "prefs.sqlite3"}) {
        SCOPED_TRACE(path.string());
        LogCapture log;
        EXPECT_EQ(KeyValueStore::Open(path), nullptr);
        EXPECT_GT(log.Count(LogLevel::Error), 0u);
    }
}

} // namespace
} // namespace zorbel

/*
 * Starts the game headless for five frames at a time on one data folder and opens its store
 * between the runs. The record must decode and not be plain JSON, and a start over unreadable text
 * must end with a decodable record.
 */
#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <cstdlib>
#include <filesystem>

#include "platform/KeyValueStore.h"
#include "progress/LocalStorage.h"

namespace zorbel {
namespace {

int RunGameIn(const std::filesystem::path& dataDir, const std::string& args) {
    return apptest::RunGameBinary("--data-dir '" + dataDir.string() + "' " + args).exitCode;
}

TEST(ProgressStartTest, FirstStartStoresAnEncryptedRecordThatLaterStartsLoad) {
    auto dir = apptest::TestDataDir("zorbel-progress-start");
    // The folder's name is fixed, so one left by an earlier run would keep this from being a first
    // start.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(RunGameIn(dir, "--headless --frames 5"), 0);

    std::string first;
    {
        auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
        ASSERT_TRUE(store);
        first = store->GetString(LocalStorage::DATA_KEY);
        ASSERT_FALSE(first.empty());
        // A JSON object in plain text would contain an opening brace.
        EXPECT_EQ(first.find('{'), std::string::npos) << "the record must not be stored in the clear";
        auto record = LocalStorage::Decode(first);
        ASSERT_TRUE(record);
    }

    // A damaged record is kept aside on the next start, not lost.
    {
        auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
        store->SetString(LocalStorage::DATA_KEY, "not a record");
    }
    ASSERT_EQ(RunGameIn(dir, "--headless --frames 5"), 0);
    {
        auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
        ASSERT_TRUE(store);
        // This key held unreadable text before the start, so a record that decodes now was written
        // by that run.
        EXPECT_TRUE(LocalStorage::Decode(store->GetString(LocalStorage::DATA_KEY)));
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zorbel

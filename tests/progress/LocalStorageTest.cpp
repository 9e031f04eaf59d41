/*
 * Tests how the record is kept in the key-value store: written as JSON, encrypted, and stored as
 * text under one key, with the same steps undone on loading. Loading gives null both when there is
 * nothing stored and when the text cannot be read, but only the second case logs an error and puts
 * a copy aside under another key. The remaining cases cover the small plain entries next to the
 * record, such as the slot name and the played time, and their defaults.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "progress/GameDataJson.h"
#include "progress/LocalStorage.h"
#include "progress/ProgressFixtures.h"

namespace zorbel {
namespace {

class LocalStorageTest : public ::testing::Test {
protected:
    // The storage works on the open store by reference, so the assertion has to stop the setup
    // before a null pointer would be followed.
    void SetUp() override {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        ASSERT_TRUE(m_store);
        m_storage = std::make_unique<LocalStorage>(*m_store);
    }

    // The damaged copy is stored under a key with the time in it; the log names it.
    static std::string CopyKeyFrom(const LogCapture& log) {
        // Takes the first entry that names a key and gives an empty text if there is none, which
        // the caller has to check.
        for (const LogEntry& e : log.Entries()) {
            auto at = e.message.find("under key '");
            if (at == std::string::npos) continue;
            // Skips the 11 characters of the text searched for, up to and including its opening
            // quote; the key then runs to the next quote.
            at += 11;
            return e.message.substr(at, e.message.find('\'', at) - at);
        }
        return {};
    }

    // The storage is declared last so that it is destroyed before the store it refers to, and the
    // store before the folder.
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<LocalStorage> m_storage;
};

TEST_F(LocalStorageTest, SavedRecordLoadsBackEqual) {
    GameData original = progresstest::FullRecord();
    ASSERT_TRUE(m_storage->Save(&original));
    std::string stored = m_store->GetString("GameData");
    EXPECT_EQ(stored.find('{'), std::string::npos); // not plain JSON
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    // Decrypting by hand has to give exactly the JSON writer's text, so nothing is added around it
    // before encryption.
    EXPECT_EQ(LocalStorage::Decrypt(stored, LocalStorage::KEY, LocalStorage::IV),
              GameDataJson::Write(original));
    auto back = m_storage->Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original);
}

TEST_F(LocalStorageTest, EmptyTextIsNoRecord) {
    EXPECT_EQ(m_storage->Load(), nullptr);
    // Saving null leaves the key in place without a record behind it. Loading that must look like
    // a first start, with no error and no copy made.
    m_storage->Save(nullptr);
    EXPECT_TRUE(m_store->HasKey("GameData"));
    LogCapture log;
    EXPECT_EQ(m_storage->Load(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LocalStorageTest, LeadingByteOrderMarkIsSkipped) {
    GameData d;
    d.money = 77;
    // The mark sits inside the encrypted text, so it shows up only after decryption and has to be
    // skipped before the JSON is parsed.
    auto text =
        LocalStorage::Encrypt("\xEF\xBB\xBF" + GameDataJson::Write(d), LocalStorage::KEY, LocalStorage::IV);
    ASSERT_TRUE(text);
    m_store->SetString("GameData", *text);
    auto back = m_storage->Load();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->money, 77u);
}

TEST_F(LocalStorageTest, UnreadableRecordIsKeptAsACopyBeforeAnythingReplacesIt) {
    // One flipped bit is enough to make a different key, under which the stored text no longer
    // decrypts to the record.
    Aes256Cbc::Key otherKey = LocalStorage::KEY;
    otherKey[0] ^= 1;
    std::string good = *LocalStorage::Encode(progresstest::FullRecord(2, 2));
    // Each text fails at a different step of loading. Base64 works in groups of four characters,
    // so cutting three breaks a group, while cutting four keeps the groups whole but leaves a
    // cipher text that is not a multiple of the 16-byte AES block.
    const std::string damaged[] = {
        good.substr(0, good.size() - 3), // truncated Base64
        good.substr(0, good.size() - 4), // truncated cipher
        "this is not base64!",           // bad characters
        *LocalStorage::Encrypt(GameDataJson::Write(GameData{}), otherKey, LocalStorage::IV), // wrong key
        *LocalStorage::Encrypt("{\"money\": 5", LocalStorage::KEY, LocalStorage::IV),        // broken JSON
        *LocalStorage::Encrypt("[1,2,3]", LocalStorage::KEY, LocalStorage::IV),              // not an object
        std::string(LocalStorage::MAX_STORED_TEXT + 4, 'A'),                                 // absurdly long
    };
    for (const std::string& text : damaged) {
        m_store->SetString("GameData", text);
        // A new capture for each text, so the key found below belongs to this copy and not to an
        // earlier one.
        LogCapture log;
        EXPECT_EQ(m_storage->Load(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
        std::string key = CopyKeyFrom(log);
        ASSERT_FALSE(key.empty());
        EXPECT_TRUE(key.starts_with("GameData.damaged-")) << key;
        EXPECT_EQ(m_store->GetString(key), text);
        // A new save replaces the working entry only; the copy stays.
        GameData fresh;
        m_storage->Save(&fresh);
        EXPECT_EQ(m_store->GetString(key), text);
    }
}

TEST_F(LocalStorageTest, PlainEntriesHaveTheirDefaults) {
    std::string first = m_storage->FileName();
    // 36 characters with a dash after the first eight is the usual written form of a GUID.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[8], '-');
    EXPECT_NE(m_storage->FileName(), first); // a new name on every read while the entry is absent
    m_storage->SetFileName(first);
    EXPECT_EQ(m_storage->FileName(), first);

    EXPECT_TRUE(m_storage->Description().starts_with("Save game At "));
    EXPECT_EQ(m_storage->TotalPlayedTime(), 0.0f);
    EXPECT_TRUE(m_storage->GooglePlayEnable());
    // A missing entry reads as on, but a stored value has to be 1 to count, so 2 reads as off.
    m_store->SetInt("GooglePlaySettings", 2);
    EXPECT_FALSE(m_storage->GooglePlayEnable());
    EXPECT_FALSE(m_storage->IsPermissionRemoved());
    m_storage->SetIsPermissionRemoved(true);
    EXPECT_EQ(m_store->GetInt("IsPermissionRemoved"), 1);
}

TEST_F(LocalStorageTest, PlainEntriesOfTheWrongKindOrRangeReadAsAbsent) {
    // A number is stored where text is expected. Both entries fall back to their defaults with one
    // error each.
    m_store->SetInt("FileName", 5);
    m_store->SetFloat("Description", 2.0f);
    LogCapture log;
    EXPECT_EQ(m_storage->FileName().size(), 36u); // a new slot name, not an empty one
    EXPECT_TRUE(m_storage->Description().starts_with("Save game At "));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    // A played time has to be a finite number of zero or more. The log is cleared for each value
    // so that an earlier message cannot satisfy the check.
    for (float bad : {std::nanf(""), INFINITY, -5.0f}) {
        m_store->SetFloat("TotalTime", bad);
        log.Clear();
        EXPECT_EQ(m_storage->TotalPlayedTime(), 0.0f) << bad;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "TotalTime")) << bad;
    }
    m_store->SetFloat("TotalTime", 12.5f);
    EXPECT_EQ(m_storage->TotalPlayedTime(), 12.5f);
    m_store->SetString("FileName", "");
    EXPECT_EQ(m_storage->FileName(), ""); // an empty text is still what was stored
}

} // namespace
} // namespace zorbel

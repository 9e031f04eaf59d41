#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Aes256Cbc.h"
#include "progress/GameData.h"

namespace zorbel {

class KeyValueStore;

/// The progress record and the cloud slot's details as entries of the key-value store. The record is kept as
/// Base64 of the AES-256-CBC encryption of its JSON text, under the build's fixed key and vector.
class LocalStorage {
public:
    static constexpr const char* DATA_KEY = "GameData";
    static constexpr const char* FILE_NAME_KEY = "FileName";
    static constexpr const char* DESCRIPTION_KEY = "Description";
    static constexpr const char* TOTAL_TIME_KEY = "TotalTime";
    static constexpr const char* GOOGLE_PLAY_KEY = "GooglePlaySettings";
    static constexpr const char* PERMISSION_KEY = "IsPermissionRemoved";
    /// Stored texts longer than this are refused unread.
    static constexpr std::size_t MAX_STORED_TEXT = 8u << 20;

    /// The build's key and vector (build settings ZORBEL_SAVE_KEY / ZORBEL_SAVE_IV).
    static const Aes256Cbc::Key KEY;
    static const Aes256Cbc::Iv IV;

    /// `store` must outlive this object.
    explicit LocalStorage(KeyValueStore& store) : m_store(store) {}

    /// The slot name; a new unique identifier on every read while the entry is absent.
    std::string FileName() const;
    bool SetFileName(std::string_view value);
    /// The slot description; "Save game At <now>" while the entry is absent.
    std::string Description() const;
    bool SetDescription(std::string_view value);
    float TotalPlayedTime() const;
    bool SetTotalPlayedTime(float seconds);
    /// Cloud saving on: the entry holds exactly 1 (it defaults to 1).
    bool GooglePlayEnable() const;
    bool SetGooglePlayEnable(bool on);
    /// The one-time legacy import is done: the entry holds exactly 1.
    bool IsPermissionRemoved() const;
    bool SetIsPermissionRemoved(bool done);
    /// The stored record text, empty when there is none.
    std::string Data() const;
    bool SetData(std::string_view text);

    /// Stores the record (an empty text for none); false, with the old text left in place, on failure.
    bool Save(const GameData* data);
    /// The stored record, or null when there is none or it cannot be read. An unreadable text is first
    /// copied to a key of its own (logged), so a later save cannot destroy it.
    std::shared_ptr<GameData> Load();
    /// Copies the stored record text to "GameData.<label>-<UTC time>" and returns that key; empty when there
    /// was nothing to copy or the copy failed (logged).
    std::string KeepCopy(std::string_view label);

    /// Text to Base64 ciphertext; nullopt only when the cipher library fails.
    static std::optional<std::string> Encrypt(std::string_view value, const Aes256Cbc::Key& key,
                                              const Aes256Cbc::Iv& iv);
    /// Base64 ciphertext back to text (a leading byte-order mark is dropped); nullopt with the reason in
    /// `error` for bad Base64, a wrong key or damage.
    static std::optional<std::string> Decrypt(std::string_view value, const Aes256Cbc::Key& key,
                                              const Aes256Cbc::Iv& iv, std::string* error = nullptr);
    /// The stored form of a record under the build's key.
    static std::optional<std::string> Encode(const GameData& data);
    /// A record from its stored form; nullopt with the reason in `error`.
    static std::optional<GameData> Decode(std::string_view text, std::string* error = nullptr);

private:
    KeyValueStore& m_store;
};

} // namespace zorbel

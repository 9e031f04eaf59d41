/*
 * Keeps the progress record and the cloud slot's details as separate entries of one key-value
 * store. A record goes out through Save, which writes it as JSON, encrypts that and stores the
 * Base64 text; Load runs the same steps backwards. Nothing is cached here: the getters read the
 * store anew, and the plain setters pass on the store's own result. The static conversions at the
 * end touch no store, so they work without an instance.
 */
#include "progress/LocalStorage.h"

#include <cmath>
#include <ctime>

#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "platform/crypto/Base64.h"
#include "progress/GameDataJson.h"
#include "progress/SaveKeys.h"
#include "progress/SlotNames.h"

namespace zorbel {

const Aes256Cbc::Key LocalStorage::KEY = savekeys::KEY;
const Aes256Cbc::Iv LocalStorage::IV = savekeys::IV;

namespace {

// Gives 16 characters: eight digits, a T, six digits and a Z. The stamp is only exact to the
// second, so KeepCopy must still check that its key is free.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::size_t n = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, n);
}

// Views the caller's memory without copying it, so the text must outlive the span.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::string LocalStorage::FileName() const {
    if (m_store.HasString(FILE_NAME_KEY)) return m_store.GetString(FILE_NAME_KEY);
    // A value of another kind is no name: read as absent, not as an empty slot name.
    if (m_store.HasKey(FILE_NAME_KEY))
        Log::Error(Log::Cat("LocalStorage: '", FILE_NAME_KEY, "' holds no text; using a new slot name"));
    // The new name is only returned, not stored. It lasts once it is passed to SetFileName, as
    // SaveGameManager does in WriteBack.
    return SlotNames::NewFileName();
}

bool LocalStorage::SetFileName(std::string_view value) {
    return m_store.SetString(FILE_NAME_KEY, value);
}

std::string LocalStorage::Description() const {
    if (m_store.HasString(DESCRIPTION_KEY)) return m_store.GetString(DESCRIPTION_KEY);
    if (m_store.HasKey(DESCRIPTION_KEY))
        Log::Error(Log::Cat("LocalStorage: '", DESCRIPTION_KEY, "' holds no text; using a new description"));
    return SlotNames::NewDescription();
}

bool LocalStorage::SetDescription(std::string_view value) {
    return m_store.SetString(DESCRIPTION_KEY, value);
}

float LocalStorage::TotalPlayedTime() const {
    const float seconds = m_store.GetFloat(TOTAL_TIME_KEY, 0.0f);
    // Negative numbers, infinities and NaN all read as 0, so they cannot spread into later sums.
    // The stored entry itself stays as it is until the next SetTotalPlayedTime.
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Error(
        Log::Cat("LocalStorage: '", TOTAL_TIME_KEY, "' holds ", seconds, ", not a played time; using 0"));
    return 0.0f;
}

bool LocalStorage::SetTotalPlayedTime(float seconds) {
    return m_store.SetFloat(TOTAL_TIME_KEY, seconds);
}

bool LocalStorage::GooglePlayEnable() const {
    return m_store.GetInt(GOOGLE_PLAY_KEY, 1) == 1;
}

bool LocalStorage::SetGooglePlayEnable(bool on) {
    return m_store.SetInt(GOOGLE_PLAY_KEY, on ? 1 : 0);
}

bool LocalStorage::IsPermissionRemoved() const {
    // The default of 0 makes a fresh store read as not yet imported, which is what starts the
    // import on a first run.
    return m_store.GetInt(PERMISSION_KEY, 0) == 1;
}

bool LocalStorage::SetIsPermissionRemoved(bool done) {
    return m_store.SetInt(PERMISSION_KEY, done ? 1 : 0);
}

std::string LocalStorage::Data() const {
    return m_store.GetString(DATA_KEY);
}

bool LocalStorage::SetData(std::string_view text) {
    return m_store.SetString(DATA_KEY, text);
}

bool LocalStorage::Save(const GameData* data) {
    // Empty text is the stored form of "no record": Load returns null for it without logging an
    // error.
    if (!data) return SetData("");
    // Encoding comes before any write, so a failure here returns with the stored text untouched.
    std::optional<std::string> text = Encode(*data);
    if (!text) {
        Log::Error("LocalStorage: the record could not be encrypted; the stored one stays");
        return false;
    }
    return SetData(*text);
}

std::shared_ptr<GameData> LocalStorage::Load() {
    std::string text = Data();
    if (text.empty()) return nullptr;
    std::string error;
    std::optional<GameData> data;
    // The length is tested before decoding, so an oversized text costs no Base64 or cipher work.
    // The limit is 8 * 1048576 = 8388608 bytes, and a text of exactly that length is still
    // decoded.
    if (text.size() > MAX_STORED_TEXT)
        error = "the stored text is too long";
    else
        data = Decode(text, &error);
    if (data) return std::make_shared<GameData>(std::move(*data));
    // The copy must be made before null is returned: the caller goes on without this record, and
    // its next save overwrites the entry under DATA_KEY.
    std::string copy = KeepCopy("damaged");
    Log::Error(Log::Cat("LocalStorage: the stored record cannot be read (", error,
                        "); starting from a new one",
                        copy.empty() ? std::string(", and no copy could be kept")
                                     : ", a copy is kept under key '" + copy + "'"));
    return nullptr;
}

std::string LocalStorage::KeepCopy(std::string_view label) {
    std::string text = Data();
    if (text.empty()) return {};
    std::string base = std::string(DATA_KEY) + "." + std::string(label) + "-" + UtcStamp();
    std::string key = base;
    // Two copies with one label in the same second would share a key. The second gets the suffix
    // "-2" and the third "-3", so no earlier copy is overwritten.
    for (int n = 2; m_store.HasKey(key); ++n)
        key = base + "-" + std::to_string(n);
    if (!m_store.SetString(key, text)) {
        Log::Error(Log::Cat("LocalStorage: could not keep a copy of the stored record under '", key, "'"));
        return {};
    }
    return key;
}

std::optional<std::string> LocalStorage::Encrypt(std::string_view value, const Aes256Cbc::Key& key,
                                                 const Aes256Cbc::Iv& iv) {
    auto cipher = Aes256Cbc::Encrypt(Bytes(value), key, iv);
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> LocalStorage::Decrypt(std::string_view value, const Aes256Cbc::Key& key,
                                                 const Aes256Cbc::Iv& iv, std::string* error) {
    auto cipher = Base64::Decode(value, error);
    if (!cipher) return std::nullopt;
    auto plain = Aes256Cbc::Decrypt(*cipher, key, iv, error);
    if (!plain) return std::nullopt;
    std::string_view text(reinterpret_cast<const char*>(plain->data()), plain->size());
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return std::string(text);
}

std::optional<std::string> LocalStorage::Encode(const GameData& data) {
    return Encrypt(GameDataJson::Write(data), KEY, IV);
}

std::optional<GameData> LocalStorage::Decode(std::string_view text, std::string* error) {
    auto json = Decrypt(text, KEY, IV, error);
    if (!json) return std::nullopt;
    // `error` comes from whichever step failed first: Base64, the cipher or the JSON reader.
    return GameDataJson::Read(*json, error);
}

} // namespace zorbel

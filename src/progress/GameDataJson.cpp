/*
 * Writes the progress record as compact JSON and reads it back leniently. Write sends the fields
 * in a fixed order through JsonOut, which builds the text by hand, while Read has the library
 * parse the text and then copies each known key through JsonIn. Only text that is not a JSON
 * object fails the read. A missing key, or a value of the wrong type or range, leaves the field at
 * its default, and the refused values are counted for one warning at the end. A new field needs a
 * line in both directions under the same key.
 */
#include "progress/GameDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/nrbf/Utf8.h"
#include "progress/SaveLimits.h"

namespace zorbel {

namespace {

// ---- writing ----

class JsonOut {
public:
    // Appends to the caller's string, which must outlive the writer.
    explicit JsonOut(std::string& out) : m_out(out) {}

    // m_first says that the next key or item takes no comma. Opening sets it; closing clears it,
    // because the closed object or array is itself a finished value that its next sibling must be
    // separated from.
    void Open() { m_out += '{', m_first = true; }
    void Close() { m_out += '}', m_first = false; }
    void OpenArray() { m_out += '[', m_first = true; }
    void CloseArray() { m_out += ']', m_first = false; }

    // The key is copied without escaping, so it must hold no quote, backslash or control
    // character.
    void Key(std::string_view key) {
        Separate();
        m_out += '"';
        m_out += key;
        m_out += "\":";
        m_first = true; // the value follows without a comma
    }
    void Item() { Separate(); }

    void Bool(bool v) { m_out += v ? "true" : "false", m_first = false; }
    template <typename T>
    void Int(T v) {
        // The longest 64-bit values, such as -9223372036854775808, take 20 characters, so the
        // conversion cannot run out of room and its error code needs no test.
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        m_out.append(buf, r.ptr);
        m_first = false;
    }
    void Float(float v) {
        // JSON has no way to write infinity or NaN, and a bare "inf" would make the whole record
        // unreadable.
        if (!std::isfinite(v)) v = 0.0f;
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v); // shortest form that reads back to the same float
        m_out.append(buf, r.ptr);
        m_first = false;
    }
    void String(std::string_view s) {
        static constexpr char HEX[] = "0123456789abcdef";
        m_out += '"';
        // Judged once for the whole text: a single broken sequence turns every byte from 0x80 up
        // into a replacement escape, even those of intact characters. A two-byte letter then
        // becomes two escapes, while the ASCII around it stays.
        bool valid = IsValidUtf8(s);
        for (unsigned char c : s) {
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += char(c);
            } else if (c < 0x20) {
                // Control characters are below 0x20, so two hex digits after the zeros are enough:
                // a newline, 0x0a, gives the digits 0 and a.
                m_out += "\\u00";
                m_out += HEX[c >> 4];
                m_out += HEX[c & 15];
            } else if (c >= 0x80 && !valid) {
                m_out += "\\ufffd"; // keeps the JSON valid; only broken text is touched
            } else {
                m_out += char(c);
            }
        }
        m_out += '"';
        m_first = false;
    }

private:
    // In {"a":[1,2]} the key finds the flag set and writes no comma, the array sets it again for
    // item 1, and item 2 finds it cleared by item 1 and writes the comma.
    void Separate() {
        if (!m_first) m_out += ',';
        m_first = false;
    }

    std::string& m_out;
    bool m_first = true;
};

void WriteBools(JsonOut& j, const std::vector<bool>& list) {
    j.OpenArray();
    for (bool b : list)
        j.Item(), j.Bool(b);
    j.CloseArray();
}

// The keys must match those in ReadShip letter for letter. The reader skips a key it does not know
// without counting it, so a mismatch would silently lose the value.
void WriteShip(JsonOut& j, const PlayerData& p) {
    j.Open();
    j.Key("enable"), j.Bool(p.enable);
    j.Key("jump"), j.Int(p.jump);
    j.Key("engine"), j.Int(p.engine);
    j.Key("shield"), j.Int(p.shield);
    j.Key("nitro"), j.Int(p.nitro);
    j.Key("km"), j.Float(p.km);
    j.Key("shipPaints"), WriteBools(j, p.shipPaints);
    j.Key("skinShip"), j.Int(p.skinShip);
    j.Key("skinCharacter"), j.Int(p.skinCharacter);
    j.Key("skin"), j.Int(p.skin);
    j.Key("travelDistance"), j.Int(p.travelDistance);
    j.Close();
}

void WriteLevel(JsonOut& j, const LevelData& l) {
    j.Open();
    j.Key("lastTime"), j.Float(l.lastTime);
    j.Key("bestTime"), j.Float(l.bestTime);
    j.Key("status"), j.Int(l.status);
    j.Key("name"), j.String(l.name);
    j.Key("lastCombo"), j.Int(l.lastCombo);
    j.Key("lastCoin"), j.Int(l.lastCoin);
    j.Key("skullCombo"), j.Bool(l.skullCombo);
    j.Key("skullTime"), j.Bool(l.skullTime);
    j.Key("skullCoin"), j.Bool(l.skullCoin);
    j.Key("attempts"), j.Int(l.attempts);
    j.Key("goldBlock"), j.Bool(l.goldBlock);
    j.Key("played"), j.Bool(l.played);
    j.Close();
}

void WriteCharacter(JsonOut& j, const CharacterData& c) {
    j.Open();
    j.Key("enable"), j.Bool(c.enable);
    j.Key("currentSkin"), j.Int(c.currentSkin);
    j.Key("skinHelmet"), j.Int(c.skinHelmet);
    j.Key("skins"), WriteBools(j, c.skins);
    j.Close();
}

void WriteBoost(JsonOut& j, const BoostData& b) {
    j.Open();
    j.Key("type"), j.Int(b.type);
    j.Key("isActive"), j.Bool(b.isActive);
    j.Key("count"), j.Int(b.count);
    j.Close();
}

// writeOne must write exactly one value per call, since Item has placed the comma for just one.
template <typename T, typename F>
void WriteList(JsonOut& j, const std::vector<T>& list, F writeOne) {
    j.OpenArray();
    for (const T& item : list)
        j.Item(), writeOne(j, item);
    j.CloseArray();
}

// ---- reading ----

using Json = nlohmann::json;

// Reads the keys present into a record that starts from its defaults; notes every value it had to refuse.
class JsonIn {
public:
    // Counts over the whole record, nested lists included, because the sinks all refer to the same
    // reader. firstRefused keeps the bare key, without the list or index it came from.
    int refused = 0;
    std::string firstRefused;

    void Bool(const Json& obj, const char* key, bool& field) {
        if (const Json* v = Find(obj, key)) {
            if (v->is_boolean())
                field = v->get<bool>();
            else
                Refuse(key);
        }
    }

    template <typename T>
    void Int(const Json& obj, const char* key, T& field) {
        if (const Json* v = Find(obj, key)) IntValue(*v, key, field);
    }

    // Stores the number only if T can hold it; otherwise the field keeps its value and the key is
    // refused. The parser holds non-negative integers as unsigned and negative ones as signed,
    // hence the two branches. For a 32-bit signed field, 2147483648 is refused in the first branch
    // and -5 accepted in the second; an unsigned field refuses -5. A number written as 1.0 is a
    // float to the parser and is refused too.
    template <typename T>
    void IntValue(const Json& v, const char* key, T& field) {
        if (v.is_number_unsigned()) {
            auto u = v.get<std::uint64_t>();
            if (u <= std::uint64_t(std::numeric_limits<T>::max())) {
                field = T(u);
                return;
            }
        } else if (v.is_number_integer()) {
            auto s = v.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (s >= std::numeric_limits<T>::min() && s <= std::numeric_limits<T>::max()) {
                    field = T(s);
                    return;
                }
            } else if (s >= 0) {
                field = T(s);
                return;
            }
        }
        Refuse(key);
    }

    void Float(const Json& obj, const char* key, float& field) {
        if (const Json* v = Find(obj, key)) {
            if (v->is_number()) {
                // A double such as 1e300 is finite but becomes infinite as a float, so the test
                // comes after the narrowing.
                float f = float(v->get<double>());
                if (std::isfinite(f)) {
                    field = f;
                    return;
                }
            }
            Refuse(key);
        }
    }

    void String(const Json& obj, const char* key, std::string& field) {
        if (const Json* v = Find(obj, key)) {
            if (v->is_string())
                field = v->get<std::string>();
            else if (!v->is_null()) // null stands for an absent text
                Refuse(key);
        }
    }

    // Calls readOne(element, index) for each element of the array under `key`, up to the list cap.
    template <typename F>
    void Array(const Json& obj, const char* key, F readOne) {
        // Missing and null both count as absent: the list stays as it was and nothing is refused.
        const Json* v = Find(obj, key);
        if (!v || v->is_null()) return;
        if (!v->is_array()) {
            Refuse(key);
            return;
        }
        std::size_t n = v->size();
        if (n > SaveLimits::MAX_LIST_LENGTH) {
            // Entries past the cap are dropped with this message alone; they do not add to the
            // refused count.
            Log::Error(Log::Cat("GameData: list '", key, "' holds ", n, " entries, keeping the first ",
                                SaveLimits::MAX_LIST_LENGTH));
            n = SaveLimits::MAX_LIST_LENGTH;
        }
        // readOne is one of the sinks below, which need Reserve besides the call operator. They
        // get the list's key, so a bad element is reported under the name of its list.
        readOne.Reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            readOne((*v)[i], key);
    }

    void Refuse(const char* key) {
        // The count is tested before it grows, so only the first refusal sets the name.
        if (refused++ == 0) firstRefused = key;
    }

private:
    // The pointer leads into the parsed tree and holds only while that tree lives unchanged.
    static const Json* Find(const Json& obj, const char* key) {
        auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
};

void ReadAudio(JsonIn& in, const Json& o, AudioData& a) {
    in.Float(o, "musicLevel", a.musicLevel);
    in.Float(o, "sfxLevel", a.sfxLevel);
    in.Bool(o, "musicMute", a.musicMute);
    in.Bool(o, "sfxMute", a.sfxMute);
    in.Bool(o, "musicIngameMute", a.musicIngameMute);
}

// Appends one element per array entry: a record read by readRecord, or a plain value.
struct BoolSink {
    JsonIn& in;
    std::vector<bool>& list;
    void Reserve(std::size_t n) { list.reserve(n); }
    void operator()(const Json& v, const char* key) {
        if (!v.is_boolean()) in.Refuse(key);
        // A refused element still takes its place, as false: [true, 3, true] gives true, false,
        // true. Leaving it out would shift every later entry to another index.
        list.push_back(v.is_boolean() && v.get<bool>());
    }
};

struct IntSink {
    JsonIn& in;
    std::vector<std::int32_t>& list;
    void Reserve(std::size_t n) { list.reserve(n); }
    void operator()(const Json& v, const char* key) {
        // Stays 0 when IntValue refuses the element, so the list keeps its positions.
        std::int32_t value = 0;
        in.IntValue(v, key, value);
        list.push_back(value);
    }
};

// The sink for lists of objects. ReadOne fills a record that starts from its defaults, so keys
// absent from one element affect only that element.
template <typename T, void (*ReadOne)(JsonIn&, const Json&, T&)>
struct RecordSink {
    JsonIn& in;
    std::vector<T>& list;
    void Reserve(std::size_t n) { list.reserve(n); }
    void operator()(const Json& v, const char* key) {
        // An element that is not an object is appended with its defaults, which again keeps the
        // later ones at their index.
        T record;
        if (v.is_object())
            ReadOne(in, v, record);
        else
            in.Refuse(key);
        list.push_back(std::move(record));
    }
};

void ReadShip(JsonIn& in, const Json& o, PlayerData& p) {
    in.Bool(o, "enable", p.enable);
    in.Int(o, "jump", p.jump);
    in.Int(o, "engine", p.engine);
    in.Int(o, "shield", p.shield);
    in.Int(o, "nitro", p.nitro);
    in.Float(o, "km", p.km);
    // The sink is a temporary that holds references to the reader and the list; Array is done with
    // it before this statement ends.
    in.Array(o, "shipPaints", BoolSink{in, p.shipPaints});
    in.Int(o, "skinShip", p.skinShip);
    in.Int(o, "skinCharacter", p.skinCharacter);
    in.Int(o, "skin", p.skin);
    in.Int(o, "travelDistance", p.travelDistance);
}

void ReadLevel(JsonIn& in, const Json& o, LevelData& l) {
    in.Float(o, "lastTime", l.lastTime);
    in.Float(o, "bestTime", l.bestTime);
    in.Int(o, "status", l.status);
    // A null name is accepted as absent, whereas a null in the numeric and boolean fields here
    // counts as refused.
    in.String(o, "name", l.name);
    in.Int(o, "lastCombo", l.lastCombo);
    in.Int(o, "lastCoin", l.lastCoin);
    in.Bool(o, "skullCombo", l.skullCombo);
    in.Bool(o, "skullTime", l.skullTime);
    in.Bool(o, "skullCoin", l.skullCoin);
    in.Int(o, "attempts", l.attempts);
    in.Bool(o, "goldBlock", l.goldBlock);
    in.Bool(o, "played", l.played);
}

void ReadCharacter(JsonIn& in, const Json& o, CharacterData& c) {
    in.Bool(o, "enable", c.enable);
    in.Int(o, "currentSkin", c.currentSkin);
    in.Int(o, "skinHelmet", c.skinHelmet);
    in.Array(o, "skins", BoolSink{in, c.skins});
}

void ReadBoost(JsonIn& in, const Json& o, BoostData& b) {
    in.Int(o, "type", b.type);
    in.Bool(o, "isActive", b.isActive);
    in.Int(o, "count", b.count);
}

} // namespace

std::string GameDataJson::Write(const GameData& d) {
    std::string out;
    // Only an estimate to limit regrowth: 3 ships and 10 levels without helmts reserve 512 + 600 +
    // 2200 = 3312 bytes. Longer text still fits, as the string grows.
    out.reserve(512 + d.ships.size() * 200 + d.levels.size() * 220 + d.helmts.size() * 6);
    JsonOut j(out);
    j.Open();
    j.Key("version"), j.String(d.version);
    j.Key("accelerateIsEnable"), j.Bool(d.accelerateIsEnable);
    j.Key("money"), j.Int(d.money);
    j.Key("skulls"), j.Int(d.skulls);
    j.Key("sensibility"), j.Float(d.sensibility);
    j.Key("selectedShip"), j.Int(d.selectedShip);
    j.Key("selectLevel"), j.String(d.selectLevel);
    j.Key("language"), j.Int(d.language);
    j.Key("endTicksRewardCoins"), j.Int(d.endTicksRewardCoins);
    j.Key("startTicksRewardCoins"), j.Int(d.startTicksRewardCoins);
    j.Key("countPhysicItems"), j.Int(d.countPhysicItems);
    j.Key("acumulatedMoney"), j.Int(d.acumulatedMoney);
    j.Key("currentCharacterSkin");
    WriteList(j, d.currentCharacterSkin, [](JsonOut& o, std::int32_t v) { o.Int(v); });
    j.Key("vsync"), j.Int(d.vsync);
    j.Key("controlMode"), j.Int(d.controlMode);
    j.Key("playerCharacter"), j.Int(d.playerCharacter);
    j.Key("audio");
    // The only nested object written in place. Its Close leaves the flag cleared, so the "ships"
    // key that follows gets its comma.
    j.Open();
    j.Key("musicLevel"), j.Float(d.audio.musicLevel);
    j.Key("sfxLevel"), j.Float(d.audio.sfxLevel);
    j.Key("musicMute"), j.Bool(d.audio.musicMute);
    j.Key("sfxMute"), j.Bool(d.audio.sfxMute);
    j.Key("musicIngameMute"), j.Bool(d.audio.musicIngameMute);
    j.Close();
    j.Key("ships"), WriteList(j, d.ships, WriteShip);
    j.Key("levels"), WriteList(j, d.levels, WriteLevel);
    j.Key("characters"), WriteList(j, d.characters, WriteCharacter);
    j.Key("boosts"), WriteList(j, d.boosts, WriteBoost);
    j.Key("helmts"), WriteBools(j, d.helmts);
    j.Key("skinHelmet"), j.Int(d.skinHelmet);
    j.Close();
    return out;
}

std::optional<GameData> GameDataJson::Read(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value, which
    // is tested next.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = root.is_discarded() ? "the text is not valid JSON" : "the JSON is not an object";
        return std::nullopt;
    }
    // Starts with the defaults, and the reads below overwrite only what the text supplies.
    GameData d;
    JsonIn in;
    in.String(root, "version", d.version);
    in.Bool(root, "accelerateIsEnable", d.accelerateIsEnable);
    in.Int(root, "money", d.money);
    in.Int(root, "skulls", d.skulls);
    in.Float(root, "sensibility", d.sensibility);
    in.Int(root, "selectedShip", d.selectedShip);
    in.String(root, "selectLevel", d.selectLevel);
    in.Int(root, "language", d.language);
    in.Int(root, "endTicksRewardCoins", d.endTicksRewardCoins);
    in.Int(root, "startTicksRewardCoins", d.startTicksRewardCoins);
    in.Int(root, "countPhysicItems", d.countPhysicItems);
    in.Int(root, "acumulatedMoney", d.acumulatedMoney);
    in.Array(root, "currentCharacterSkin", IntSink{in, d.currentCharacterSkin});
    in.Int(root, "vsync", d.vsync);
    in.Int(root, "controlMode", d.controlMode);
    in.Int(root, "playerCharacter", d.playerCharacter);
    // Follows the same rule as Array: missing or null keeps the default volumes without a refusal,
    // and another type is refused.
    if (auto it = root.find("audio"); it != root.end()) {
        if (it->is_object())
            ReadAudio(in, *it, d.audio);
        else if (!it->is_null())
            in.Refuse("audio");
    }
    // The record starts with three default ships and the sink appends, so without this a stored
    // list of two would end up as five. It is cleared only for a real array; a missing, null or
    // mistyped value keeps the three defaults.
    if (auto it = root.find("ships"); it != root.end() && it->is_array()) d.ships.clear();
    in.Array(root, "ships", RecordSink<PlayerData, ReadShip>{in, d.ships});
    in.Array(root, "levels", RecordSink<LevelData, ReadLevel>{in, d.levels});
    in.Array(root, "characters", RecordSink<CharacterData, ReadCharacter>{in, d.characters});
    in.Array(root, "boosts", RecordSink<BoostData, ReadBoost>{in, d.boosts});
    in.Array(root, "helmts", BoolSink{in, d.helmts});
    in.Int(root, "skinHelmet", d.skinHelmet);
    // One warning per read, however many values were refused; the record is still returned.
    if (in.refused > 0)
        Log::Warning(Log::Cat("GameData: ", in.refused,
                              " stored values had the wrong type or range and kept ",
                              "their defaults (first: '", in.firstRefused, "')"));
    // Runs last, when every field has its final value, so it sees stored values and defaults
    // alike.
    SaveLimits::Enforce(d);
    return d;
}

} // namespace zorbel

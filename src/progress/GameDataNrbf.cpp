/*
 * Converts a GameData record to and from an NRBF object graph, the binary serialization format of
 * .NET. One static schema lists the classes and their members in order, and both directions depend
 * on it: the writer takes its class metadata from there, the reader uses it to find values by
 * member name. Writing puts out the root first and queues the lists, arrays and records it refers
 * to, then drains that queue breadth first. Reading lets NrbfReader build a document from the
 * bytes, maps that onto a record, and passes the record through SaveLimits::Enforce.
 */
#include "progress/GameDataNrbf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "progress/SaveLimits.h"

namespace zorbel {

using namespace nrbf;

namespace {

// Becomes part of the class names of the bool and int lists, in the schema as well as in written
// streams, so any edit changes both.
constexpr const char* MSCORLIB =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The argument must be assembly-qualified ("Type, Library"). The inner pair of brackets is there
// because it holds a comma of its own.
std::string ListOf(const std::string& argument) {
    return "System.Collections.Generic.List`1[[" + argument + "]]";
}

std::string UserType(const char* name) {
    return std::string("Zorbel.") + name;
}

// These four helpers differ in what the stream says about a member's type: a primitive carries its
// type code and no name, a string needs neither.
NrbfSchema::Member P(const char* name, PrimitiveType type) {
    return {name, BinaryType::Primitive, type, {}};
}
NrbfSchema::Member S(const char* name) {
    return {name, BinaryType::String, PrimitiveType::None, {}};
}
// Lists are marked SystemClass because the generic List type belongs to the runtime, not to the
// game's library, even when its elements are game classes.
NrbfSchema::Member L(const char* name, const std::string& listClass) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, listClass};
}
// For types from the game's own library, including arrays of them such as the _items of a record
// list.
NrbfSchema::Member C(const char* name, const std::string& className) {
    return {name, BinaryType::Class, PrimitiveType::None, className};
}

// The record's classes: names, members in field order, and the lists of them.
struct Names {
    // Default initializers run in declaration order, so these plain names must stay above the list
    // names built from them.
    std::string gameData = UserType("GameData"), audio = UserType("AudioData"),
                player = UserType("PlayerData"), level = UserType("LevelData"),
                character = UserType("CharacterData"), boost = UserType("BoostData");
    std::string listPlayer = ListOf(player + ", " + GameDataNrbf::LIBRARY);
    std::string listLevel = ListOf(level + ", " + GameDataNrbf::LIBRARY);
    std::string listCharacter = ListOf(character + ", " + GameDataNrbf::LIBRARY);
    std::string listBoost = ListOf(boost + ", " + GameDataNrbf::LIBRARY);
    std::string listBool = ListOf(std::string("System.Boolean, ") + MSCORLIB);
    std::string listInt = ListOf(std::string("System.Int32, ") + MSCORLIB);
};

// Layout of a runtime list holding game objects. The list class is a system class while its _items
// array is typed by the game's library. Bools, Ints and Records write their values in this same
// order: _items, _size, _version.
NrbfSchema::Class ClassList(const std::string& name, const std::string& item) {
    return {
        name,
        true,
        {C("_items", item + "[]"), P("_size", PrimitiveType::Int32), P("_version", PrimitiveType::Int32)}};
}

// Same three members as ClassList, but the elements sit directly in the array as raw values, so no
// object ids are spent on them.
NrbfSchema::Class PrimitiveList(const std::string& name, PrimitiveType type) {
    return {name,
            true,
            {{"_items", BinaryType::PrimitiveArray, type, {}},
             P("_size", PrimitiveType::Int32),
             P("_version", PrimitiveType::Int32)}};
}

NrbfSchema BuildSchema() {
    Names n;
    using PT = PrimitiveType;
    NrbfSchema s;
    s.libraries = {GameDataNrbf::LIBRARY};
    s.rootClass = n.gameData;
    // Capacity uses the same limit, so padding alone cannot push a written array past it.
    s.maxArrayLength = std::int32_t(SaveLimits::MAX_LIST_LENGTH);
    // A full record is a few kilobytes; these bounds leave room for thousands of levels and a stream buffer
    // saved whole, while keeping what a hostile slot can make the reader allocate small.
    s.maxBytes = 4u << 20;
    s.maxRecords = 1u << 17;
    // Member order here is stream order. The writer emits bare values without names, so adding or
    // moving a member means doing the same in Root, its audio lambda, Ship, Level, Character or
    // Boost. The reader looks members up by name and needs a matching name, not a matching
    // position.
    s.classes = {
        {n.gameData,
         false,
         {S("version"),
          P("accelerateIsEnable", PT::Boolean),
          P("money", PT::UInt64),
          P("skulls", PT::Int32),
          P("sensibility", PT::Single),
          P("selectedShip", PT::Int32),
          S("selectLevel"),
          P("language", PT::Int32),
          P("endTicksRewardCoins", PT::Int64),
          P("startTicksRewardCoins", PT::Int64),
          P("countPhysicItems", PT::UInt64),
          P("acumulatedMoney", PT::UInt64),
          L("currentCharacterSkin", n.listInt),
          P("vsync", PT::Int32),
          P("controlMode", PT::Int32),
          P("playerCharacter", PT::Int32),
          C("audio", n.audio),
          L("ships", n.listPlayer),
          L("levels", n.listLevel),
          L("characters", n.listCharacter),
          L("boosts", n.listBoost),
          L("helmts", n.listBool),
          P("skinHelmet", PT::Int32)}},
        {n.audio,
         false,
         {P("musicLevel", PT::Single), P("sfxLevel", PT::Single), P("musicMute", PT::Boolean),
          P("sfxMute", PT::Boolean), P("musicIngameMute", PT::Boolean)}},
        {n.player,
         false,
         {P("enable", PT::Boolean), P("jump", PT::Int32), P("engine", PT::Int32), P("shield", PT::Int32),
          P("nitro", PT::Int32), P("km", PT::Single), L("shipPaints", n.listBool), P("skinShip", PT::Int32),
          P("skinCharacter", PT::Int32), P("skin", PT::Int32), P("travelDistance", PT::UInt64)}},
        {n.level,
         false,
         {P("lastTime", PT::Single), P("bestTime", PT::Single), P("status", PT::Int32), S("name"),
          P("lastCombo", PT::Int32), P("lastCoin", PT::UInt64), P("skullCombo", PT::Boolean),
          P("skullTime", PT::Boolean), P("skullCoin", PT::Boolean), P("attempts", PT::Int32),
          P("goldBlock", PT::Boolean), P("played", PT::Boolean)}},
        {n.character,
         false,
         {P("enable", PT::Boolean), P("currentSkin", PT::Int32), P("skinHelmet", PT::Int32),
          L("skins", n.listBool)}},
        {n.boost, false, {P("type", PT::Int32), P("isActive", PT::Boolean), P("count", PT::Int32)}},
        ClassList(n.listPlayer, n.player),
        ClassList(n.listLevel, n.level),
        ClassList(n.listCharacter, n.character),
        ClassList(n.listBoost, n.boost),
        PrimitiveList(n.listBool, PT::Boolean),
        PrimitiveList(n.listInt, PT::Int32),
    };
    return s;
}

// Built on first use and kept for the life of the program. GraphWriter keys its metadata map by
// the addresses of these classes, so they have to stay put.
const NrbfSchema& Schema() {
    static const NrbfSchema schema = BuildSchema();
    return schema;
}

// The member types of each class as the writer needs them, pointing into the schema.
std::vector<MemberInfo> MembersOf(const NrbfSchema::Class& cls, std::int32_t libraryId) {
    std::vector<MemberInfo> members;
    members.reserve(cls.members.size());
    for (const NrbfSchema::Member& m : cls.members)
        members.push_back({m.name, m.type, m.primitive, m.typeName, libraryId});
    return members;
}

// ---- writing ----

constexpr std::int32_t ROOT_ID = 1;
// Ids 1 and 2 are taken by the root and the library, so m_nextId hands out ids from 3 on.
constexpr std::int32_t LIBRARY_ID = 2;

// Writes one record and is then spent: ids, written metadata and shared arrays are not reset
// between runs. Queued lambdas hold references into the record and into m_names, so the record
// must stay alive and unchanged until Run returns.
class GraphWriter {
public:
    std::vector<std::uint8_t> Run(const GameData& d) {
        // A size estimate from the two lists counted here; everything else has to fit the fixed
        // 4096. With 100 levels and 10 ships it comes to 4096 + 16000 + 2000 = 22096 bytes.
        m_out.Reserve(4096 + d.levels.size() * 160 + d.ships.size() * 200);
        m_out.Header(ROOT_ID);
        m_out.Library(LIBRARY_ID, GameDataNrbf::LIBRARY);
        Root(d);
        // Objects follow in the order they were first referenced, as the format's own writer does.
        while (!m_queue.empty()) {
            // Moved out before the pop, which destroys the queue's entry. The call itself usually
            // appends more entries, so the loop ends only when no object has referred to a new
            // one.
            auto [id, emit] = std::move(m_queue.front());
            m_queue.pop_front();
            emit(id);
        }
        m_out.MessageEnd();
        return m_out.Take();
    }

private:
    using Emit = std::function<void(std::int32_t)>;

    // Writes only a reference at the current position and puts off the object's body, so the
    // values of the object being written are not interrupted by another one. The id given here
    // comes back to the lambda when its turn comes.
    void Later(Emit emit) {
        std::int32_t id = m_nextId++;
        m_out.Reference(id);
        m_queue.emplace_back(id, std::move(emit));
    }

    // Starts an object and must come before its values. The first object of a class carries the
    // full member names and types; later ones just point to that first object's id. For 50 levels
    // the member list is thus written once. The class name must be one from BuildSchema, as the
    // lookup result is used unchecked.
    void Begin(std::int32_t id, const std::string& className) {
        const NrbfSchema::Class& cls = *Schema().FindClass(className);
        auto it = m_metadata.find(&cls);
        if (it != m_metadata.end()) {
            m_out.ClassWithId(id, it->second);
            return;
        }
        // Bodies are written in the order Begin is called, so the id stored here is already in the
        // stream when a later object points to it.
        m_metadata.emplace(&cls, id);
        const auto& members = MembersOf(cls, LIBRARY_ID);
        if (cls.system)
            m_out.SystemClassWithMembersAndTypes(id, cls.name, members);
        else
            m_out.ClassWithMembersAndTypes(id, cls.name, members, LIBRARY_ID);
    }

    // Strings go inline where the member stands and are not shared: two equal texts get two ids.
    // They draw from the same counter as queued objects. In the root, version gets 3, selectLevel
    // 4, and the currentCharacterSkin list 5.
    void Text(const std::string& text) { m_out.String(m_nextId++, text); }

    // Lists keep spare room the way the runtime grows them (4, 8, 16, ...), so streams look like its own;
    // readers must take the size, not the array length.
    static std::int32_t Capacity(std::size_t size) {
        // Must be 0 rather than 4, since all empty lists of a kind share one array without
        // elements.
        if (size == 0) return 0;
        std::size_t capacity = std::max<std::size_t>(4, std::bit_ceil(size));
        // Sizes 1 to 4 give 4, 5 gives 8, 9 gives 16. If the rounded value would exceed the limit,
        // the exact size is used and the array has no spare room.
        return std::int32_t(capacity > SaveLimits::MAX_LIST_LENGTH ? size : capacity);
    }

    // References a list's backing array: one shared array for every empty list of a kind, as the runtime
    // does.
    void ArrayRef(const std::string& kind, std::size_t size, Emit emit) {
        // The key is the list class name, so an empty shipPaints and an empty helmts point to the
        // same array, while an empty int list has its own.
        if (size == 0) {
            auto it = m_emptyArrays.find(kind);
            if (it != m_emptyArrays.end()) {
                m_out.Reference(it->second);
                return;
            }
            // Records the id that Later is about to take. Nothing may draw an id between these two
            // calls, or later empty lists would refer to the wrong object.
            m_emptyArrays.emplace(kind, m_nextId);
        }
        Later(std::move(emit));
    }

    // Works in three stages: a reference now, the list object when the queue reaches it, and the
    // backing array later still. The inner lambda is queued while the outer one runs.
    void Bools(const std::vector<bool>& list) {
        Later([this, &list](std::int32_t id) {
            Begin(id, m_names.listBool);
            std::int32_t size = std::int32_t(list.size());
            ArrayRef(m_names.listBool, list.size(), [this, &list](std::int32_t arrayId) {
                std::int32_t capacity = Capacity(list.size());
                m_out.ArraySinglePrimitive(arrayId, capacity, PrimitiveType::Boolean);
                for (bool b : list)
                    m_out.Bool(b);
                // The array has announced its capacity, so exactly that many elements must follow.
                // Five flags give a capacity of 8 and three padding values.
                for (std::size_t i = list.size(); i < std::size_t(capacity); ++i)
                    m_out.Bool(false);
            });
            // _size first, then _version, for which the size is used as well. Readers need the
            // first to tell real elements from padding.
            m_out.Int32(size);
            m_out.Int32(size);
        });
    }

    void Ints(const std::vector<std::int32_t>& list) {
        Later([this, &list](std::int32_t id) {
            Begin(id, m_names.listInt);
            std::int32_t size = std::int32_t(list.size());
            ArrayRef(m_names.listInt, list.size(), [this, &list](std::int32_t arrayId) {
                std::int32_t capacity = Capacity(list.size());
                m_out.ArraySinglePrimitive(arrayId, capacity, PrimitiveType::Int32);
                for (std::int32_t v : list)
                    m_out.Int32(v);
                // Pads with zeros up to the announced length, as Bools does with false.
                for (std::size_t i = list.size(); i < std::size_t(capacity); ++i)
                    m_out.Int32(0);
            });
            m_out.Int32(size);
            m_out.Int32(size);
        });
    }

    template <typename T, typename F>
    void Records(const std::vector<T>& list, const std::string& listClass, const std::string& itemClass,
                 F writeOne) {
        // The class names are captured by reference and used long after this call returns. Callers
        // must pass strings that live as long as the writer, as the members of m_names do; a
        // temporary would dangle.
        Later([this, &list, &listClass, &itemClass, writeOne](std::int32_t id) {
            Begin(id, listClass);
            std::int32_t size = std::int32_t(list.size());
            ArrayRef(listClass, list.size(), [this, &list, &itemClass, writeOne](std::int32_t arrayId) {
                std::int32_t capacity = Capacity(list.size());
                m_out.ClassArray(arrayId, capacity, itemClass, LIBRARY_ID);
                // Each element leaves one reference in the array and queues its own body, so the
                // records follow after the array, in list order.
                for (const T& item : list)
                    Later([this, &item, &itemClass, writeOne](std::int32_t itemId) {
                        Begin(itemId, itemClass);
                        (this->*writeOne)(item);
                    });
                // Spare slots of an object array are nulls: three records in an array of 4 leave
                // one.
                m_out.Nulls(capacity - std::int32_t(list.size()));
            });
            m_out.Int32(size);
            m_out.Int32(size);
        });
    }

    // Writes the root's values in schema order. Calls such as Ints or Records put just a reference
    // here, but their place among the others matters as much as that of a plain number.
    void Root(const GameData& d) {
        Begin(ROOT_ID, m_names.gameData);
        Text(d.version);
        m_out.Bool(d.accelerateIsEnable);
        m_out.UInt64(d.money);
        m_out.Int32(d.skulls);
        m_out.Single(d.sensibility);
        m_out.Int32(d.selectedShip);
        Text(d.selectLevel);
        m_out.Int32(d.language);
        m_out.Int64(d.endTicksRewardCoins);
        m_out.Int64(d.startTicksRewardCoins);
        m_out.UInt64(d.countPhysicItems);
        m_out.UInt64(d.acumulatedMoney);
        Ints(d.currentCharacterSkin);
        m_out.Int32(d.vsync);
        m_out.Int32(d.controlMode);
        m_out.Int32(d.playerCharacter);
        // Always written, even when the settings are all defaults, so streams made here have no
        // null audio member.
        Later([this, &d](std::int32_t id) {
            Begin(id, m_names.audio);
            m_out.Single(d.audio.musicLevel);
            m_out.Single(d.audio.sfxLevel);
            m_out.Bool(d.audio.musicMute);
            m_out.Bool(d.audio.sfxMute);
            m_out.Bool(d.audio.musicIngameMute);
        });
        Records(d.ships, m_names.listPlayer, m_names.player, &GraphWriter::Ship);
        Records(d.levels, m_names.listLevel, m_names.level, &GraphWriter::Level);
        Records(d.characters, m_names.listCharacter, m_names.character, &GraphWriter::Character);
        Records(d.boosts, m_names.listBoost, m_names.boost, &GraphWriter::Boost);
        Bools(d.helmts);
        m_out.Int32(d.skinHelmet);
    }

    // Runs inside a queued lambda, straight after Begin has written the ship's header. The same
    // holds for Level, Character and Boost.
    void Ship(const PlayerData& p) {
        m_out.Bool(p.enable);
        m_out.Int32(p.jump);
        m_out.Int32(p.engine);
        m_out.Int32(p.shield);
        m_out.Int32(p.nitro);
        m_out.Single(p.km);
        // Leaves a reference between km and skinShip; the flags themselves come out later from the
        // queue.
        Bools(p.shipPaints);
        m_out.Int32(p.skinShip);
        m_out.Int32(p.skinCharacter);
        m_out.Int32(p.skin);
        m_out.UInt64(p.travelDistance);
    }

    void Level(const LevelData& l) {
        m_out.Single(l.lastTime);
        m_out.Single(l.bestTime);
        m_out.Int32(l.status);
        Text(l.name);
        m_out.Int32(l.lastCombo);
        m_out.UInt64(l.lastCoin);
        m_out.Bool(l.skullCombo);
        m_out.Bool(l.skullTime);
        m_out.Bool(l.skullCoin);
        m_out.Int32(l.attempts);
        m_out.Bool(l.goldBlock);
        m_out.Bool(l.played);
    }

    void Character(const CharacterData& c) {
        m_out.Bool(c.enable);
        m_out.Int32(c.currentSkin);
        m_out.Int32(c.skinHelmet);
        Bools(c.skins);
    }

    void Boost(const BoostData& b) {
        m_out.Int32(b.type);
        m_out.Bool(b.isActive);
        m_out.Int32(b.count);
    }

    NrbfWriter m_out;
    Names m_names;
    // Shared by strings and queued objects, so ids are unique across the stream but do not follow
    // its order.
    std::int32_t m_nextId = LIBRARY_ID + 1;
    // First in, first out. Taking the newest entry first would change the order of objects in the
    // stream.
    std::deque<std::pair<std::int32_t, Emit>> m_queue;
    // Maps a schema class to the id of the first object written with it, which later objects of
    // that class refer to.
    std::unordered_map<const NrbfSchema::Class*, std::int32_t> m_metadata;
    std::unordered_map<std::string, std::int32_t> m_emptyArrays;
};

// ---- reading ----

// Thrown while mapping a checked graph onto the record; Read turns it into its error text.
struct NotARecord {
    std::string reason;
};

// Maps a parsed document onto a record, pulling values by member name. It follows references
// through the document, which must therefore outlive the reader.
class GraphReader {
public:
    explicit GraphReader(const NrbfDocument& doc) : m_doc(doc) {}

    GameData Run() {
        const NrbfObject& root = m_doc.Root();
        GameData d;
        d.version = Text(root, "version");
        // The letter picks the field of the value that fits the member's schema type: b for
        // Boolean, i for signed integers, u for unsigned, f for Single. It must match the type
        // given in BuildSchema.
        d.accelerateIsEnable = Value(root, "accelerateIsEnable").b;
        d.money = Value(root, "money").u;
        d.skulls = Int(root, "skulls");
        d.sensibility = Float(root, "sensibility", d.sensibility);
        d.selectedShip = Int(root, "selectedShip");
        d.selectLevel = Text(root, "selectLevel");
        d.language = Int(root, "language");
        d.endTicksRewardCoins = Value(root, "endTicksRewardCoins").i;
        d.startTicksRewardCoins = Value(root, "startTicksRewardCoins").i;
        d.countPhysicItems = Value(root, "countPhysicItems").u;
        d.acumulatedMoney = Value(root, "acumulatedMoney").u;
        d.currentCharacterSkin = IntList(Value(root, "currentCharacterSkin"));
        d.vsync = Int(root, "vsync");
        d.controlMode = Int(root, "controlMode");
        d.playerCharacter = Int(root, "playerCharacter");
        // A null audio reference leaves the default settings in place.
        if (const NrbfObject* audio = Target(Value(root, "audio"))) {
            d.audio.musicLevel = Float(*audio, "musicLevel", d.audio.musicLevel);
            d.audio.sfxLevel = Float(*audio, "sfxLevel", d.audio.sfxLevel);
            d.audio.musicMute = Value(*audio, "musicMute").b;
            d.audio.sfxMute = Value(*audio, "sfxMute").b;
            d.audio.musicIngameMute = Value(*audio, "musicIngameMute").b;
        }
        d.ships = RecordList<PlayerData>(Value(root, "ships"), &GraphReader::Ship);
        d.levels = RecordList<LevelData>(Value(root, "levels"), &GraphReader::Level);
        d.characters = RecordList<CharacterData>(Value(root, "characters"), &GraphReader::Character);
        d.boosts = RecordList<BoostData>(Value(root, "boosts"), &GraphReader::Boost);
        d.helmts = BoolList(Value(root, "helmts"));
        d.skinHelmet = Int(root, "skinHelmet");
        // Has to come after the lists, because Ship and Level add to the count through Float. One
        // warning covers the whole record.
        if (m_nonFinite > 0)
            Log::Warning(Log::Cat("GameData: ", m_nonFinite,
                                  " stored numbers were not finite and kept their defaults"));
        return d;
    }

private:
    // An object's values lie in the same order as its schema class's members, so the index of the
    // name is also the index of the value. Returns a reference into the document.
    static const NrbfValue& Value(const NrbfObject& object, std::string_view member) {
        const auto& members = object.schema->members;
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].name == member) return object.values[i];
        throw NotARecord{"no member " + std::string(member)}; // the schema has it: cannot happen
    }
    // Narrows from the field that also holds Int64 members, so use it only for members declared
    // Int32; the tick counts read the field directly.
    static std::int32_t Int(const NrbfObject& object, std::string_view member) {
        return std::int32_t(Value(object, member).i);
    }
    // Callers pass the field's current default as the fallback. A stored NaN for km, for example,
    // leaves the ship's default and raises the count by one.
    float Float(const NrbfObject& object, std::string_view member, float fallback) {
        float f = Value(object, member).f;
        if (std::isfinite(f)) return f;
        ++m_nonFinite;
        return fallback;
    }
    // Gives null for anything that is not a reference, so callers handle null members by testing
    // the result.
    const NrbfObject* Target(const NrbfValue& v) const {
        return v.kind == NrbfValue::Kind::Reference ? m_doc.Find(std::int32_t(v.i)) : nullptr;
    }
    // A null string becomes an empty one, which replaces any default the record had.
    std::string Text(const NrbfObject& object, std::string_view member) const {
        const NrbfObject* s = Target(Value(object, member));
        return s ? s->text : std::string();
    }

    // A list's backing array and its size, checked against each other.
    std::pair<const NrbfObject*, std::size_t> ListItems(const NrbfValue& v) const {
        // A null list counts as empty. A list without an array has capacity 0, so only size 0
        // passes. For an array of 8, a size of 5 is fine, while 9 or -1 throws. Callers can
        // therefore index up to the size without further checks, and touch the array only when it
        // exists.
        const NrbfObject* list = Target(v);
        if (!list) return {nullptr, 0};
        const NrbfObject* items = Target(Value(*list, "_items"));
        std::int64_t size = Value(*list, "_size").i;
        std::int64_t capacity = items ? items->length : 0;
        if (size < 0 || size > capacity)
            throw NotARecord{"list size " + std::to_string(size) + " does not fit its array of " +
                             std::to_string(capacity)};
        return {items, std::size_t(size)};
    }

    std::vector<bool> BoolList(const NrbfValue& v) const {
        auto [items, size] = ListItems(v);
        std::vector<bool> out(size);
        for (std::size_t i = 0; i < size; ++i)
            out[i] = items->BoolAt(i);
        return out;
    }

    std::vector<std::int32_t> IntList(const NrbfValue& v) const {
        auto [items, size] = ListItems(v);
        std::vector<std::int32_t> out(size);
        for (std::size_t i = 0; i < size; ++i)
            out[i] = items->Int32At(i);
        return out;
    }

    template <typename T>
    std::vector<T> RecordList(const NrbfValue& v, void (GraphReader::*readOne)(const NrbfObject&, T&)) {
        auto [items, size] = ListItems(v);
        // Sized by the list, not the array, so spare slots are not turned into records. With a
        // size of 3 and a capacity of 4, three come back.
        std::vector<T> out(size);
        for (std::size_t i = 0; i < size; ++i)
            if (const NrbfObject* item = items->items[i] ? m_doc.Find(items->items[i]) : nullptr)
                (this->*readOne)(*item, out[i]); // a null element reads as a default record
        return out;
    }

    void Ship(const NrbfObject& o, PlayerData& p) {
        p.enable = Value(o, "enable").b;
        p.jump = Int(o, "jump");
        p.engine = Int(o, "engine");
        p.shield = Int(o, "shield");
        p.nitro = Int(o, "nitro");
        p.km = Float(o, "km", p.km);
        p.shipPaints = BoolList(Value(o, "shipPaints"));
        p.skinShip = Int(o, "skinShip");
        p.skinCharacter = Int(o, "skinCharacter");
        p.skin = Int(o, "skin");
        p.travelDistance = Value(o, "travelDistance").u;
    }

    // Both times keep their defaults if the stored number is not finite.
    void Level(const NrbfObject& o, LevelData& l) {
        l.lastTime = Float(o, "lastTime", l.lastTime);
        l.bestTime = Float(o, "bestTime", l.bestTime);
        l.status = Int(o, "status");
        l.name = Text(o, "name");
        l.lastCombo = Int(o, "lastCombo");
        l.lastCoin = Value(o, "lastCoin").u;
        l.skullCombo = Value(o, "skullCombo").b;
        l.skullTime = Value(o, "skullTime").b;
        l.skullCoin = Value(o, "skullCoin").b;
        l.attempts = Int(o, "attempts");
        l.goldBlock = Value(o, "goldBlock").b;
        l.played = Value(o, "played").b;
    }

    void Character(const NrbfObject& o, CharacterData& c) {
        c.enable = Value(o, "enable").b;
        c.currentSkin = Int(o, "currentSkin");
        c.skinHelmet = Int(o, "skinHelmet");
        c.skins = BoolList(Value(o, "skins"));
    }

    void Boost(const NrbfObject& o, BoostData& b) {
        b.type = Int(o, "type");
        b.isActive = Value(o, "isActive").b;
        b.count = Int(o, "count");
    }

    // Borrowed, not copied; GameDataNrbf::Read keeps the document alive during the call.
    const NrbfDocument& m_doc;
    // Counts across the root and all nested records, which is why Float and the record readers are
    // not const.
    int m_nonFinite = 0;
};

} // namespace

// A fresh writer for each call, since ids and metadata belong to a single stream.
std::vector<std::uint8_t> GameDataNrbf::Write(const GameData& data) {
    return GraphWriter().Run(data);
}

// Fails in two stages: the parser rejects the bytes and gets the caller's error pointer, or the
// mapping throws NotARecord, which is caught here and turned into text. Other exceptions pass
// through to the caller.
std::optional<GameData> GameDataNrbf::Read(std::span<const std::uint8_t> bytes, std::string* error) {
    std::optional<NrbfDocument> doc = NrbfReader::Read(bytes, Schema(), error);
    if (!doc) return std::nullopt;
    try {
        GameData data = GraphReader(*doc).Run();
        // Runs on the finished record before it is returned, so callers do not see one that has
        // skipped the limits.
        SaveLimits::Enforce(data);
        return data;
    } catch (const NotARecord& e) {
        // The pointer is optional; without it the reason is dropped and the caller just gets
        // nullopt.
        if (error) *error = e.reason;
    }
    return std::nullopt;
}

} // namespace zorbel

/*
 * Turns a byte stream into an NrbfDocument, or gives up at the first thing the schema does not
 * permit. Read checks the size and runs a Parser, which pulls bytes through a bounds-checked
 * Cursor and dispatches on record types until the end record. Class records store their member
 * layout so that later ClassWithId records can reuse it, and references are kept as bare ids
 * because their targets may come later. Once the stream has ended, Resolve walks the graph from
 * the root and checks those ids. A refusal is a thrown Refused, which Read turns into an error
 * text.
 */
#include "platform/nrbf/NrbfReader.h"

#include <bit>
#include <deque>
#include <unordered_set>

#include "engine/Log.h"
#include "platform/nrbf/Utf8.h"

namespace zorbel::nrbf {

namespace {

// Thrown inside the reader only; Read turns it into its error text.
struct Refused {
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason) {
    throw Refused{std::move(reason)};
}

std::string Hex(std::uint8_t b) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    return std::string("0x") + HEX[b >> 4] + HEX[b & 15];
}

// Reads forward over bytes it does not own, so the caller's buffer must outlive it. Every read
// checks the bytes left before it moves m_p, which therefore stays between m_begin and m_end.
class Cursor {
public:
    Cursor(const std::uint8_t* p, std::size_t n) : m_p(p), m_end(p + n), m_begin(p) {}

    std::size_t Left() const { return std::size_t(m_end - m_p); }
    std::size_t Offset() const { return std::size_t(m_p - m_begin); }
    const std::uint8_t* Here() const { return m_p; }

    void Need(std::size_t n) const {
        if (Left() < n)
            Refuse("truncated: " + std::to_string(n) + " bytes needed at offset " + std::to_string(Offset()));
    }
    std::uint8_t U8() {
        Need(1);
        return *m_p++;
    }
    // Assembles the value with the lowest byte first, whatever the machine's own byte order: 2C 01
    // 00 00 gives 0x2C + (0x01 << 8) = 300. Callers pass 4 or 8; more than 8 would shift past the
    // 64 bits.
    std::uint64_t Raw(int bytes) {
        Need(std::size_t(bytes));
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint64_t(m_p[i]) << (8 * i);
        m_p += bytes;
        return v;
    }
    std::int32_t I32() { return std::int32_t(std::uint32_t(Raw(4))); }
    void Skip(std::size_t n) {
        Need(n);
        m_p += n;
    }

    // A length-prefixed UTF-8 text: shortest 7-bit varint, capped, strict UTF-8.
    std::string Text(std::size_t cap, const char* what) {
        std::uint32_t length = 0;
        int shift = 0;
        for (int i = 0;; ++i) {
            if (i == 5) Refuse(std::string("length of ") + what + " is longer than five bytes");
            std::uint8_t b = U8();
            // Four bytes have given 28 bits, so the fifth may add three more, keeping the length
            // within 31 bits. A fifth byte with its continuation bit set is above 0x07 too and is
            // refused here.
            if (i == 4 && b > 0x07) Refuse(std::string("length of ") + what + " is out of range");
            // A zero byte after the first adds nothing, so 80 00 is refused as a longer spelling
            // of 0.
            if (i > 0 && b == 0) Refuse(std::string("length of ") + what + " is not in its shortest form");
            // Each byte adds seven bits, lowest first: AC 02 gives 0x2C + (2 << 7) = 44 + 256 =
            // 300.
            length |= std::uint32_t(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80)) break;
        }
        // Both the cap and the bytes left are checked before the string is built, so a length with
        // no bytes behind it allocates nothing.
        if (length > cap) Refuse(std::string(what) + " is longer than " + std::to_string(cap) + " bytes");
        Need(length);
        std::string text(reinterpret_cast<const char*>(m_p), length);
        m_p += length;
        if (!IsValidUtf8(text)) Refuse(std::string(what) + " is not valid UTF-8");
        return text;
    }

private:
    const std::uint8_t* m_p;
    const std::uint8_t* m_end;
    const std::uint8_t* m_begin;
};

// The member layout of one class record, kept for later ClassWithId records of the same class.
struct Metadata {
    const NrbfSchema::Class* schema = nullptr;
    std::vector<std::size_t> order; // stream position -> schema member index
};

// Handles one stream in one pass and is used up by Run, which moves the document out. The schema
// is held by reference and must outlive the parser.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const NrbfSchema& schema)
        : m_in(bytes.data(), bytes.size()), m_schema(schema) {}

    NrbfDocument Run() {
        Header();
        for (std::size_t records = 0;; ++records) {
            // The end record counts as well: with maxRecords at 10 it has to be the tenth record
            // at the latest. Strings inside class records are not counted here, but NewObject caps
            // the number of objects.
            if (records >= m_schema.maxRecords) Refuse("too many records");
            std::uint8_t type = m_in.U8();
            switch (RecordType(type)) {
            case RecordType::BinaryLibrary:
                Library();
                break;
            case RecordType::ClassWithMembersAndTypes:
                ClassRecord(false);
                break;
            case RecordType::SystemClassWithMembersAndTypes:
                ClassRecord(true);
                break;
            case RecordType::ClassWithId:
                ClassWithId();
                break;
            case RecordType::BinaryArray:
                BinaryArray();
                break;
            case RecordType::ArraySinglePrimitive:
                PrimitiveArray();
                break;
            case RecordType::MessageEnd:
                End();
                return std::move(m_doc);
            default:
                Refuse("record type " + Hex(type) + " is not allowed here (offset " +
                       std::to_string(m_in.Offset() - 1) + ")");
            }
        }
    }

private:
    void Header() {
        // One type byte and four 32-bit numbers make 1 + 4 * 4 = 17 bytes.
        if (m_in.Left() < 17) Refuse("shorter than the stream header");
        if (m_in.U8() != 0) Refuse("does not start with a stream header");
        m_doc.rootId = m_in.I32();
        m_in.I32(); // header id: the runtime writes -1; nothing depends on it
        if (m_in.I32() != 1 || m_in.I32() != 0) Refuse("stream version is not 1.0");
        if (m_doc.rootId <= 0) Refuse("root id is not positive");
    }

    // Libraries and objects draw on one set of ids, so an object may not reuse a library's id
    // either. Zero has to stay out because array items use it for null.
    void ClaimId(std::int32_t id, const char* what) {
        if (id <= 0) Refuse(std::string(what) + " id " + std::to_string(id) + " is not positive");
        if (!m_ids.insert(id).second)
            Refuse(std::string(what) + " id " + std::to_string(id) + " is used twice");
    }

    void Library() {
        std::int32_t id = m_in.I32();
        ClaimId(id, "library");
        std::string name = m_in.Text(m_schema.maxTypeNameBytes, "library name");
        bool allowed = false;
        for (const std::string& lib : m_schema.libraries)
            allowed = allowed || lib == name;
        if (!allowed) Refuse("library '" + Log::Printable(name) + "' is not allowed");
        m_libraries.insert(id);
    }

    void CheckLibrary(std::int32_t id) const {
        if (!m_libraries.count(id)) Refuse("library id " + std::to_string(id) + " is not defined");
    }

    // Every object record: the first one must be the root.
    NrbfObject& NewObject(std::int32_t id, NrbfObject::Kind kind) {
        ClaimId(id, "object");
        if (m_doc.objects.size() >= m_schema.maxRecords) Refuse("too many objects");
        // ClassRecord creates its object before it reads the values, so a root class is registered
        // ahead of the strings inside it.
        if (m_doc.objects.empty() && id != m_doc.rootId) Refuse("the first object is not the root");
        NrbfObject& object = m_doc.objects[id];
        object.kind = kind;
        return object;
    }

    // Reads the full form of a class: all names, then all type bytes, then the extra type details,
    // then the library id for a non-system class, then the values. The parts have to be read in
    // exactly this sequence, since nothing in the stream marks where one starts.
    void ClassRecord(bool system) {
        std::int32_t id = m_in.I32();
        std::string name = m_in.Text(m_schema.maxTypeNameBytes, "class name");
        const NrbfSchema::Class* cls = m_schema.FindClass(name);
        if (!cls || cls->system != system) Refuse("class '" + Log::Printable(name) + "' is not allowed");
        std::int32_t count = m_in.I32();
        if (count < 0 || std::size_t(count) != cls->members.size())
            Refuse("class '" + name + "' has " + std::to_string(count) + " members, expected " +
                   std::to_string(cls->members.size()));
        // Each member needs at least a name length byte and a type byte, hence two bytes per
        // member.
        if (std::size_t(count) * 2 > m_in.Left())
            Refuse("member count of '" + name + "' exceeds the bytes left");
        Metadata meta;
        meta.schema = cls;
        std::vector<bool> seen(cls->members.size(), false);
        for (std::int32_t k = 0; k < count; ++k) {
            std::string member = m_in.Text(m_schema.maxNameBytes, "member name");
            std::size_t index = cls->members.size();
            for (std::size_t s = 0; s < cls->members.size(); ++s)
                if (cls->members[s].name == member) index = s;
            if (index == cls->members.size())
                Refuse("class '" + name + "' has no member '" + Log::Printable(member) + "'");
            if (seen[index]) Refuse("member '" + member + "' of '" + name + "' appears twice");
            seen[index] = true;
            // Members may come in any order: with schema members A, B, C and a stream of C, A, B
            // the order becomes 2, 0, 1. The equal count and the duplicate check together mean
            // that each schema member is present exactly once.
            meta.order.push_back(index);
        }
        for (std::size_t index : meta.order) {
            std::uint8_t type = m_in.U8();
            if (type != std::uint8_t(cls->members[index].type))
                Refuse("member '" + cls->members[index].name + "' of '" + name + "' has the wrong type");
        }
        for (std::size_t index : meta.order) {
            const NrbfSchema::Member& m = cls->members[index];
            switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (m_in.U8() != std::uint8_t(m.primitive))
                    Refuse("member '" + m.name + "' has the wrong primitive type");
                break;
            case BinaryType::SystemClass:
                if (m_in.Text(m_schema.maxTypeNameBytes, "type name") != m.typeName)
                    Refuse("member '" + m.name + "' has the wrong class");
                break;
            case BinaryType::Class:
                if (m_in.Text(m_schema.maxTypeNameBytes, "type name") != m.typeName)
                    Refuse("member '" + m.name + "' has the wrong class");
                CheckLibrary(m_in.I32());
                break;
            default:
                break;
            }
        }
        if (!system) CheckLibrary(m_in.I32());
        // Stored under the object's id, which is what a later ClassWithId record names. An id
        // already in use may overwrite an entry here, but NewObject then refuses the whole stream.
        m_metadata[id] = meta;
        Values(NewObject(id, NrbfObject::Kind::Class), m_metadata[id]);
    }

    void ClassWithId() {
        std::int32_t id = m_in.I32();
        std::int32_t metadataId = m_in.I32();
        // Only ids of full class records are found here; an object that was itself made by
        // ClassWithId adds no entry and cannot serve as a layout source.
        auto it = m_metadata.find(metadataId);
        if (it == m_metadata.end())
            Refuse("class metadata " + std::to_string(metadataId) + " is not defined");
        Metadata meta = it->second;
        Values(NewObject(id, NrbfObject::Kind::Class), meta);
    }

    // Reads values in stream order but stores them at their schema index, so users of the document
    // do not see the stream's order. The object reference stays valid while strings are inserted,
    // because unordered_map does not move its elements when it rehashes.
    void Values(NrbfObject& object, const Metadata& meta) {
        object.schema = meta.schema;
        object.values.resize(meta.schema->members.size());
        for (std::size_t index : meta.order) {
            const NrbfSchema::Member& m = meta.schema->members[index];
            NrbfValue& v = object.values[index];
            if (m.type == BinaryType::Primitive) {
                Primitive(m.primitive, v);
                continue;
            }
            std::uint8_t record = m_in.U8();
            if (record == std::uint8_t(RecordType::ObjectNull)) continue;
            if (record == std::uint8_t(RecordType::MemberReference)) {
                v.kind = NrbfValue::Kind::Reference;
                // The target may not have been read yet, so only the sign is checked here; Resolve
                // does the rest.
                v.i = m_in.I32();
                if (v.i <= 0) Refuse("reference to a non-positive id");
                continue;
            }
            // An inline string becomes an object of its own and the member refers to it, so
            // another member can share it through a MemberReference to the same id.
            if (record == std::uint8_t(RecordType::BinaryObjectString) && m.type == BinaryType::String) {
                std::int32_t id = m_in.I32();
                std::string text = m_in.Text(m_schema.maxStringBytes, "string");
                NewObject(id, NrbfObject::Kind::String).text = std::move(text);
                v.kind = NrbfValue::Kind::Reference;
                v.i = id;
                continue;
            }
            Refuse("record " + Hex(record) + " is not allowed for member '" + m.name + "'");
        }
    }

    void Primitive(PrimitiveType type, NrbfValue& v) {
        switch (type) {
        case PrimitiveType::Boolean: {
            std::uint8_t b = m_in.U8();
            if (b > 1) Refuse("boolean value " + Hex(b));
            v.kind = NrbfValue::Kind::Bool;
            v.b = b == 1;
            break;
        }
        case PrimitiveType::Int32:
            v.kind = NrbfValue::Kind::Int32;
            v.i = m_in.I32();
            break;
        case PrimitiveType::Int64:
            v.kind = NrbfValue::Kind::Int64;
            v.i = std::int64_t(m_in.Raw(8));
            break;
        case PrimitiveType::UInt64:
            v.kind = NrbfValue::Kind::UInt64;
            v.u = m_in.Raw(8);
            break;
        case PrimitiveType::Single:
            v.kind = NrbfValue::Kind::Single;
            // Reinterprets the bits instead of converting the number: 0x3F800000 becomes 1.0.
            v.f = std::bit_cast<float>(std::uint32_t(m_in.Raw(4)));
            break;
        case PrimitiveType::None:
            Refuse("primitive type 0");
        }
    }

    std::int32_t ArrayLength() {
        std::int32_t length = m_in.I32();
        if (length < 0 || length > m_schema.maxArrayLength)
            Refuse("array length " + std::to_string(length) + " is out of range");
        return length;
    }

    // Reads an array of class references. The header is checked in full before the object is
    // created, and every item is a reference or part of a null run, never an inline object.
    void BinaryArray() {
        std::int32_t id = m_in.I32();
        if (m_in.U8() != 0) Refuse("only single-dimensional arrays are allowed");
        if (m_in.I32() != 1) Refuse("only arrays of rank 1 are allowed");
        std::int32_t length = ArrayLength();
        if (m_in.U8() != std::uint8_t(BinaryType::Class))
            Refuse("only arrays of the record's classes are allowed");
        std::string item = m_in.Text(m_schema.maxTypeNameBytes, "array item class");
        const NrbfSchema::Class* cls = m_schema.FindClass(item);
        if (!cls || cls->system) Refuse("arrays of '" + Log::Printable(item) + "' are not allowed");
        CheckLibrary(m_in.I32());
        NrbfObject& object = NewObject(id, NrbfObject::Kind::ClassArray);
        object.itemClass = item;
        object.length = length;
        object.items.reserve(std::size_t(length));
        std::int64_t left = length;
        while (left > 0) {
            std::uint8_t record = m_in.U8();
            std::int64_t nulls = 0;
            switch (RecordType(record)) {
            case RecordType::MemberReference: {
                std::int32_t ref = m_in.I32();
                if (ref <= 0) Refuse("reference to a non-positive id");
                object.items.push_back(ref);
                --left;
                continue;
            }
            case RecordType::ObjectNull:
                nulls = 1;
                break;
            case RecordType::ObjectNullMultiple256:
                nulls = m_in.U8();
                break;
            case RecordType::ObjectNullMultiple:
                nulls = m_in.I32();
                break;
            default:
                Refuse("record " + Hex(record) + " is not allowed as an array item");
            }
            // A run must take at least one slot and no more than are left, so items ends up with
            // exactly length entries. For length 5, a reference, a run of 3 and a reference leave
            // 4, 1 and 0.
            if (nulls < 1 || nulls > left)
                Refuse("null run of " + std::to_string(nulls) + " does not fit the array");
            object.items.insert(object.items.end(), std::size_t(nulls), 0);
            left -= nulls;
        }
    }

    void PrimitiveArray() {
        std::int32_t id = m_in.I32();
        std::int32_t length = ArrayLength();
        std::uint8_t type = m_in.U8();
        // These are the two item types NrbfObject can read back, through BoolAt and Int32At.
        if (type != std::uint8_t(PrimitiveType::Boolean) && type != std::uint8_t(PrimitiveType::Int32))
            Refuse("primitive arrays of type " + Hex(type) + " are not allowed");
        std::size_t bytes = std::size_t(length) * PrimitiveSize(PrimitiveType(type));
        // Has to come before the copy below, which takes the bytes straight from Here() without a
        // check of its own.
        m_in.Need(bytes);
        NrbfObject& object = NewObject(id, NrbfObject::Kind::PrimitiveArray);
        object.primitive = PrimitiveType(type);
        object.length = length;
        object.raw.assign(m_in.Here(), m_in.Here() + bytes);
        m_in.Skip(bytes);
        if (object.primitive == PrimitiveType::Boolean)
            for (std::uint8_t b : object.raw)
                if (b > 1) Refuse("boolean array item " + Hex(b));
    }

    void End() {
        // Writers that save a whole stream buffer leave zero bytes after the end; anything else is refused.
        for (std::size_t left = m_in.Left(); left > 0; --left)
            if (m_in.U8() != 0) Refuse("non-zero bytes after the end record");
        Resolve();
    }

    // Every reference exists and has its slot's type; the graph is a tree from the root (strings and empty
    // arrays may be shared).
    void Resolve() {
        const NrbfObject* root = m_doc.Find(m_doc.rootId);
        // Happens only when the stream held no objects, because NewObject insists that the first
        // one is the root.
        if (!root) Refuse("the root object is missing");
        if (root->kind != NrbfObject::Kind::Class || root->schema->name != m_schema.rootClass)
            Refuse("the root is not a '" + m_schema.rootClass + "'");
        std::unordered_set<std::int32_t> visited{m_doc.rootId};
        std::deque<std::int32_t> queue{m_doc.rootId};
        // Queues a target the first time it is met. A second meeting is fine for strings and empty
        // arrays and refused for the rest, which also rules out cycles, since a cycle would come
        // back to a class or a non-empty array.
        auto visit = [&](std::int32_t id, const NrbfObject& target) {
            bool shareable = target.kind == NrbfObject::Kind::String ||
                             (target.kind != NrbfObject::Kind::Class && target.length == 0);
            if (id == m_doc.rootId) Refuse("a reference points back at the root");
            bool first = visited.insert(id).second;
            if (!first && !shareable)
                Refuse("object " + std::to_string(id) + " is referenced more than once");
            if (first) queue.push_back(id);
        };
        while (!queue.empty()) {
            const NrbfObject& object = m_doc.objects.at(queue.front());
            queue.pop_front();
            if (object.kind == NrbfObject::Kind::Class) {
                for (std::size_t k = 0; k < object.values.size(); ++k) {
                    const NrbfValue& v = object.values[k];
                    if (v.kind != NrbfValue::Kind::Reference) continue;
                    std::int32_t id = std::int32_t(v.i);
                    const NrbfObject* target = m_doc.Find(id);
                    if (!target) Refuse("reference to missing object " + std::to_string(id));
                    CheckSlot(object.schema->members[k], *target);
                    visit(id, *target);
                }
            } else if (object.kind == NrbfObject::Kind::ClassArray) {
                for (std::int32_t id : object.items) {
                    if (id == 0) continue;
                    const NrbfObject* target = m_doc.Find(id);
                    if (!target) Refuse("reference to missing object " + std::to_string(id));
                    if (target->kind != NrbfObject::Kind::Class || target->schema->name != object.itemClass)
                        Refuse("an item of a '" + object.itemClass + "' array has another type");
                    visit(id, *target);
                }
            }
        }
        // The visited set holds only ids that were found in objects, so equal sizes mean that
        // every object was reached; 5 objects with 4 visited leave one orphaned.
        if (visited.size() != m_doc.objects.size()) Refuse("some objects are not reachable from the root");
    }

    // Compares a referenced object with what the slot declares. The result starts out false, so a
    // slot type without a case of its own is refused.
    static void CheckSlot(const NrbfSchema::Member& m, const NrbfObject& target) {
        bool ok = false;
        switch (m.type) {
        case BinaryType::String:
            ok = target.kind == NrbfObject::Kind::String;
            break;
        case BinaryType::SystemClass:
            ok = target.kind == NrbfObject::Kind::Class && target.schema->name == m.typeName;
            break;
        case BinaryType::Class:
            // An array slot names its item class plus two characters: for "Level[]" the first 7 -
            // 2 = 5 characters, "Level", must equal itemClass.
            if (m.typeName.ends_with("[]"))
                ok = target.kind == NrbfObject::Kind::ClassArray &&
                     target.itemClass == std::string_view(m.typeName).substr(0, m.typeName.size() - 2);
            else
                ok = target.kind == NrbfObject::Kind::Class && target.schema->name == m.typeName;
            break;
        case BinaryType::PrimitiveArray:
            ok = target.kind == NrbfObject::Kind::PrimitiveArray && target.primitive == m.primitive;
            break;
        default:
            break;
        }
        if (!ok) Refuse("member '" + m.name + "' refers to an object of another type");
    }

    Cursor m_in;
    const NrbfSchema& m_schema;
    NrbfDocument m_doc;
    std::unordered_set<std::int32_t> m_ids;
    std::unordered_set<std::int32_t> m_libraries;
    std::unordered_map<std::int32_t, Metadata> m_metadata;
};

} // namespace

// The error text is written only on failure, and the pointer may be null. Class objects in the
// result keep pointers obtained from the schema, so the schema has to stay alive as long as the
// document is used.
std::optional<NrbfDocument> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfSchema& schema,
                                             std::string* error) {
    if (bytes.size() > schema.maxBytes) {
        if (error) *error = "larger than " + std::to_string(schema.maxBytes) + " bytes";
        return std::nullopt;
    }
    try {
        return Parser(bytes, schema).Run();
    } catch (const Refused& refused) {
        if (error) *error = refused.reason;
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
    }
    return std::nullopt;
}

} // namespace zorbel::nrbf

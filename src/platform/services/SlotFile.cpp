/*
 * Turns a slot snapshot into one self-checking run of bytes and back. Encode appends the fields in
 * a fixed order through the Put helpers, and Decode takes them off in the same order through
 * Reader, which refuses to step past the end. The checksum comes last and covers every byte before
 * it, the magic word included. Any change of layout has to be made on both sides at once.
 */
#include "platform/services/SlotFile.h"

#include <array>
#include <cstring>

namespace zorbel {

namespace {

constexpr char MAGIC[8] = {'Z', 'O', 'R', 'B', 'S', 'L', 'O', 'T'};
constexpr std::uint32_t VERSION = 1;

// Least significant byte first, whatever the machine's own order: 0x01020304 is stored as 04 03 02
// 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The length counts bytes, not characters, and no terminator follows, so the text may itself hold
// zero bytes.
void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A cursor over borrowed bytes. m_at never passes the end, so the subtraction in each size check
// cannot wrap. A failed U32, U64 or Bytes leaves the cursor where it was; a failed Text may
// already have consumed the length.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    bool U32(std::uint32_t& v) {
        if (m_bytes.size() - m_at < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(m_bytes[m_at + i]) << (8 * i);
        m_at += 4;
        return true;
    }
    bool U64(std::uint64_t& v) {
        if (m_bytes.size() - m_at < 8) return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= std::uint64_t(m_bytes[m_at + i]) << (8 * i);
        m_at += 8;
        return true;
    }
    bool Bytes(std::size_t n, std::span<const std::uint8_t>& out) {
        // Comparing n with what is left, rather than adding it to m_at, cannot overflow however
        // large n is.
        if (m_bytes.size() - m_at < n) return false;
        out = m_bytes.subspan(m_at, n);
        m_at += n;
        return true;
    }
    bool Text(std::size_t max, std::string& out) {
        std::uint32_t n = 0;
        std::span<const std::uint8_t> bytes;
        if (!U32(n) || n > max || !Bytes(n, bytes)) return false;
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    std::size_t at() const { return m_at; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// Entry i is the byte i pushed through eight steps of the bitwise CRC. For i = 128, seven shifts
// bring it down to 1, and the eighth step gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

std::uint32_t SlotFile::Crc32(std::span<const std::uint8_t> bytes) {
    static constexpr std::array<std::uint32_t, 256> TABLE = CrcTable();
    // Starting from all ones makes leading zero bytes change the result. Empty input gives 0, as
    // the two inversions cancel.
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes)
        c = TABLE[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool SlotFile::IsValidName(const std::string& name) {
    // No path separator passes the check below, and refusing a leading dot rules out "." and "..",
    // so a name stays a single path component.
    if (name.empty() || name.size() > MAX_NAME || name.front() == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::vector<std::uint8_t> SlotFile::Encode(const SlotSnapshot& slot) {
    std::vector<std::uint8_t> out;
    // The fixed fields take 40 bytes (8 + 4 + 4 + 4 + 4 + 8 + 4 + 4), so 64 spares the buffer from
    // growing.
    out.reserve(64 + slot.name.size() + slot.description.size() + slot.data.size());
    out.resize(sizeof(MAGIC));
    std::memcpy(out.data(), MAGIC, sizeof(MAGIC));
    PutU32(out, VERSION);
    PutText(out, slot.name);
    PutText(out, slot.description);
    std::uint32_t time = 0;
    std::memcpy(&time, &slot.playedTime, 4);
    PutU32(out, time);
    PutU64(out, static_cast<std::uint64_t>(slot.modified));
    PutU32(out, static_cast<std::uint32_t>(slot.data.size()));
    out.insert(out.end(), slot.data.begin(), slot.data.end());
    // The checksum is computed before PutU32 appends it, so it does not cover itself.
    PutU32(out, Crc32(out));
    return out;
}

std::optional<SlotSnapshot> SlotFile::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<SlotSnapshot> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < sizeof(MAGIC) + 4 || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0)
        return fail("not a slot file");
    if (bytes.size() < sizeof(MAGIC) + 8) return fail("cut short");
    Reader r(bytes.subspan(sizeof(MAGIC)));
    std::uint32_t version = 0;
    // The size check above leaves at least 8 bytes after the magic word, so this read cannot fail.
    r.U32(version);
    if (version != VERSION) return fail("written by a newer version of the game");
    SlotSnapshot slot;
    std::uint32_t time = 0, size = 0;
    std::uint64_t modified = 0;
    std::span<const std::uint8_t> data;
    if (!r.Text(MAX_NAME, slot.name) || !r.Text(MAX_DESCRIPTION, slot.description) || !r.U32(time) ||
        !r.U64(modified) || !r.U32(size) || size > MAX_DATA || !r.Bytes(size, data))
        return fail("cut short or damaged");
    // The reader starts after the magic word, so its 8 bytes are added back. Taken before the
    // checksum is read, this is the length Encode computed it over.
    const std::size_t covered = sizeof(MAGIC) + r.at();
    std::uint32_t crc = 0;
    if (!r.U32(crc)) return fail("cut short");
    if (sizeof(MAGIC) + r.at() != bytes.size()) return fail("has bytes after its end");
    if (crc != Crc32(bytes.first(covered))) return fail("damaged (checksum)");
    // A matching checksum shows only that the bytes are as written, so the values are still
    // checked.
    if (!IsValidName(slot.name)) return fail("names no valid slot");
    std::memcpy(&slot.playedTime, &time, 4);
    // The negated comparison refuses NaN as well as negative times, because NaN compares false
    // with everything.
    if (!(slot.playedTime >= 0.0f) || slot.playedTime > 3.0e9f) return fail("has an impossible played time");
    slot.modified = static_cast<std::int64_t>(modified);
    slot.data.assign(data.begin(), data.end());
    return slot;
}

} // namespace zorbel

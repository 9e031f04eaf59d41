/*
 * Turns a UTF-8 string into a row of textured quads. RefreshText marks the mesh dirty, and the
 * later OnPopulateMesh decodes the text into m_chars, picks a starting cursor for the write mode
 * and places one quad per character found in the font. Both steps rely on HasTexture, and m_chars
 * is overwritten at each decoding.
 */
#include "ui/text/AtlasText.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr char32_t BROKEN = 0xFFFD; // past every atlas font's table: unsupported

/// The width and height a record takes at `scale`; a missing record takes none.
struct Size {
    float w = 0.0f, h = 0.0f;
};
Size SizeOf(const FontData* record, float scale) {
    return record ? Size{record->Width() * scale, record->Height() * scale} : Size{};
}

} // namespace

const Vector3 AtlasText::UP(0.0f, 1.0f, 0.0f);
const Vector3 AtlasText::RIGHT(1.0f, 0.0f, 0.0f);
const Vector3 AtlasText::LEFT(-1.0f, 0.0f, 0.0f);

void AtlasText::RefreshText() {
    if (HasTexture()) SetVerticesDirty();
}

std::shared_ptr<Texture> AtlasText::mainTexture() const {
    return HasTexture() ? font->mainTexture->texture() : nullptr;
}

float AtlasText::GetArrayWidth(std::span<const char32_t> chars) const {
    if (!font) return 0.0f;
    float width = 0.0f;
    for (char32_t ch : chars)
        if (const FontData* record = font->Find(ch)) width += record->Width();
    return width;
}

void AtlasText::ReversArray(std::span<char32_t> chars) {
    std::reverse(chars.begin(), chars.end());
}

void AtlasText::DecodeText() {
    m_chars.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = s[i];
        // The lead byte tells how many bytes follow; a stray continuation byte gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= n) {
            m_chars.push_back(BROKEN);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits. For é, bytes C3 A9, the mask 0x1F leaves 3, and 3 *
        // 64 + 0x29 makes 233.
        char32_t code = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char c = s[i + static_cast<std::size_t>(k)];
            ok = ok && (c & 0xC0) == 0x80;
            code = (code << 6) | (c & 0x3F);
        }
        m_chars.push_back(ok ? code : BROKEN);
        // After a broken sequence only one byte is skipped, so a valid character starting inside
        // it is still read.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
}

void AtlasText::OnPopulateMesh(UIMesh& mesh, const Rect&) {
    // Cleared before the empty test, so an empty text wipes the old quads.
    mesh.Clear();
    const Color c = color();
    if (!HasTexture() || text.empty()) return;

    DecodeText();
    const std::span<char32_t> a(m_chars);
    const float n = static_cast<float>(a.size());
    // A text that is not empty decodes to at least one code, so front() is valid here.
    const Size first = SizeOf(font->Find(a.front()), scale);
    // One bottom edge serves the whole line; glyphs of different heights differ at the top.
    const float y0 = -first.h / 2.0f;
    float cursor = 0.0f;
    switch (mode) {
    case WriteMode::Right:
        cursor = -first.w / 2.0f;
        break;
    case WriteMode::Center:
        // Two glyphs 20 wide at scale 1 with offset 5 start the cursor at -15 and end it at 15.
        cursor = -GetArrayWidth(a) * scale / 2.0f + offset * n / 2.0f;
        break;
    case WriteMode::Left:
        // Quads are laid from right to left, so the last character must come first. An unsupported
        // character therefore cuts off the start of the text, not its end.
        ReversArray(a);
        cursor = first.w / 2.0f;
        break;
    }

    for (char32_t ch : a) {
        const FontData* record = font->Find(ch);
        if (!record) return; // the quads so far stay; the rest is not drawn
        const Size s = SizeOf(record, scale);
        float left = 0.0f;
        if (mode == WriteMode::Left) {
            const float right = cursor + LEFT.x * offset;
            left = right + LEFT.x * s.w;
            cursor = left;
        } else {
            left = cursor + LEFT.x * offset;
            cursor = left + RIGHT.x * s.w;
        }
        const float bottom = y0, top = y0 + UP.y * s.h;
        Rect uv;
        // A record without a sprite keeps the default uv but still moves the cursor.
        if (record->sprite) uv = record->sprite->uv();
        mesh.AddQuad({{left, bottom}, {uv.x, uv.y}, c}, {{left, top}, {uv.x, uv.yMax()}, c},
                     {{left + s.w, top}, {uv.xMax(), uv.yMax()}, c},
                     {{left + s.w, bottom}, {uv.xMax(), uv.y}, c});
    }
}

} // namespace zorbel

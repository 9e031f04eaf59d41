/*
 * Bakes a font file into one glyph texture and a table indexed by code point, then answers glyph
 * and kerning lookups. Load does the whole bake: it reads the bytes, has stb pack the glyphs,
 * turns coverage into RGBA and fills the table. Find reads that table, while Kerning goes back to
 * the font data, so the file bytes stay in memory. Default runs Load at most once per engine
 * context.
 */
#include "engine/ui/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "engine/EngineContext.h"
#include "engine/Log.h"

namespace zorbel {

// stb keeps a pointer to the file bytes in here, so m_file must not be resized or freed while
// Kerning can still use it.
struct Font::Info {
    stbtt_fontinfo font;
};

// Defined here because unique_ptr needs the full Info type to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path, float pixelHeight) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Log::Cat("Font \"", path, "\" not found: texts using it draw nothing"));
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->m_file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font->m_info = std::make_unique<Info>();
    const unsigned char* data = font->m_file.data();
    if (font->m_file.empty() ||
        !stbtt_InitFont(&font->m_info->font, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::Error(Log::Cat("Font \"", path, "\" could not be read: texts using it draw nothing"));
        return nullptr;
    }
    font->m_pixelHeight = pixelHeight;
    // Turns font units into pixels so that ascent minus descent equals pixelHeight: with 1900 and
    // -500 units at 64 pixels the scale is 64 / 2400, giving about 50.7 up and -13.3 down.
    font->m_scale = stbtt_ScaleForPixelHeight(&font->m_info->font, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->m_info->font, &ascent, &descent, &gap);
    font->m_ascent = ascent * font->m_scale;
    font->m_descent = descent * font->m_scale;
    font->m_lineGap = gap * font->m_scale;

    // Printable ASCII and Latin-1, and the two letters of Latin Extended-A that French writes (Œ œ, Ÿ),
    // packed with a margin so mip-maps don't bleed between glyphs.
    const int size = pixelHeight > 48.0f ? 1024 : 512;
    std::vector<unsigned char> alpha(static_cast<std::size_t>(size) * size);
    struct Block {
        int first;
        std::vector<stbtt_packedchar> chars;
    };
    // The runs are 32 to 126, 160 to 255, 0x152 to 0x153, and 0x178. Codes must stay below
    // GLYPH_TABLE_SIZE, as take indexes the table without a check.
    Block blocks[] = {{32, std::vector<stbtt_packedchar>(95)},
                      {160, std::vector<stbtt_packedchar>(96)},
                      {0x152, std::vector<stbtt_packedchar>(2)},
                      {0x178, std::vector<stbtt_packedchar>(1)}};
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, alpha.data(), size, size, 0, 4, nullptr)) {
        Log::Error(Log::Cat("Font \"", path, "\" could not be baked"));
        return nullptr;
    }
    stbtt_pack_range ranges[std::size(blocks)] = {};
    // stb writes its results straight into the block vectors, so they must keep their storage
    // until take has read them.
    for (std::size_t b = 0; b < std::size(blocks); ++b) {
        ranges[b].font_size = pixelHeight;
        ranges[b].first_unicode_codepoint_in_range = blocks[b].first;
        ranges[b].num_chars = static_cast<int>(blocks[b].chars.size());
        ranges[b].chardata_for_range = blocks[b].chars.data();
    }
    const bool packed =
        stbtt_PackFontRanges(&pack, data, 0, ranges, static_cast<int>(std::size(ranges))) != 0;
    stbtt_PackEnd(&pack);
    if (!packed) Log::Warning(Log::Cat("Font \"", path, "\": some glyphs did not fit the atlas"));

    // White with coverage as alpha, rows flipped to bottom-first as textures are stored.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            rgba[(static_cast<std::size_t>(size - 1 - y) * size + x) * 4 + 3] =
                alpha[static_cast<std::size_t>(y) * size + x];
    font->m_texture = std::make_shared<Texture>("font:" + path, size, size, std::move(rgba));

    font->m_glyphs.assign(GLYPH_TABLE_SIZE, Glyph{});
    font->m_has.assign(GLYPH_TABLE_SIZE, false);
    const float inv = 1.0f / static_cast<float>(size);
    auto take = [&](const std::vector<stbtt_packedchar>& chars, int first) {
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const stbtt_packedchar& c = chars[i];
            Glyph g;
            g.x0 = c.xoff;
            g.x1 = c.xoff2;
            // For a glyph reaching 40 above and 2 below the baseline, yoff is -40 and yoff2 is 2,
            // so y0 is -2 and y1 is 40.
            g.y0 = -c.yoff2; // stb's y grows downwards
            g.y1 = -c.yoff;
            g.u0 = c.x0 * inv;
            g.u1 = c.x1 * inv;
            g.v0 = 1.0f - c.y1 * inv;
            g.v1 = 1.0f - c.y0 * inv;
            g.advance = c.xadvance;
            const std::size_t code = static_cast<std::size_t>(first) + i;
            font->m_glyphs[code] = g;
            // A space counts through its advance alone; a glyph that did not fit keeps zeros, so
            // Find returns null for it.
            font->m_has[code] = c.xadvance > 0.0f || c.x1 > c.x0;
        }
    };
    for (const Block& block : blocks)
        take(block.chars, block.first);
    return font;
}

namespace {
// Baked once per engine: the atlas texture belongs to the engine's renderer.
struct DefaultFont {
    std::shared_ptr<Font> font;
    bool tried = false;
};
} // namespace

std::shared_ptr<Font> Font::Default() {
    DefaultFont& slot = EngineContext::Current().Get<DefaultFont>();
    if (!slot.tried) {
        // Set before loading, so a missing font is tried and logged once, not at every call.
        slot.tried = true;
        slot.font = Load(DEFAULT_PATH, 64.0f);
    }
    return slot.font;
}

const Font::Glyph* Font::Find(char32_t codePoint) const {
    if (codePoint >= m_glyphs.size() || !m_has[codePoint]) return nullptr;
    return &m_glyphs[codePoint];
}

float Font::Kerning(char32_t a, char32_t b) const {
    if (!m_info) return 0.0f;
    if (a >= 256 || b >= 256)
        return stbtt_GetCodepointKernAdvance(&m_info->font, static_cast<int>(a), static_cast<int>(b)) *
               m_scale;
    // The font's kerning lookup is slow; texts ask for the same few pairs over and over.
    if (m_kerning.empty()) m_kerning.assign(256 * 256, std::numeric_limits<float>::quiet_NaN());
    // Order counts: A then V is slot 65 * 256 + 86 = 16726, V then A another. A pair without
    // kerning stores 0, so NaN marks the empty slots instead.
    float& k = m_kerning[a * 256 + b];
    if (std::isnan(k))
        k = stbtt_GetCodepointKernAdvance(&m_info->font, static_cast<int>(a), static_cast<int>(b)) * m_scale;
    return k;
}

} // namespace zorbel

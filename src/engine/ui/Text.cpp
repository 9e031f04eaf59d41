/*
 * Turns a UTF-8 label into textured quads. The text is decoded to code points, cut into lines
 * measured in font pixels, then scaled to canvas units and placed in the rectangle by alignment.
 * Setters mark the vertices dirty when a value changes, and the work happens later in
 * OnPopulateMesh. Measuring and drawing must step through glyphs and kerning the same way, or
 * aligned lines would drift from their measured width.
 */
#include "engine/ui/Text.h"

#include <vector>

namespace zorbel {

namespace {

// UTF-8 to code points; a broken sequence reads as one '?'.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a byte that can't start a
        // character. 0xE2 >> 4 is 14, so two more bytes are read.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A cut-off sequence has to be caught here, before the loop below reads past the last
        // byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(U'?');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : U'?');
        // After a bad sequence it moves one byte only, so an intact character right behind the bad
        // lead byte is still read.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

struct Line {
    std::size_t begin, end;
    float width;
};

// A missing glyph is measured as '?', and kerning counts just between pairs inside the range, so a
// line's last character adds none.
float Advance(const Font& font, const std::u32string& s, std::size_t begin, std::size_t end) {
    float w = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const Font::Glyph* g = font.Find(s[i]);
        if (!g) g = font.Find(U'?');
        if (g) w += g->advance;
        if (i + 1 < end) w += font.Kerning(s[i], s[i + 1]);
    }
    return w;
}

// Lines of the text in font pixels; wrapping breaks at spaces when a line passes `maxWidth`.
std::vector<Line> Lines(const Font& font, const std::u32string& s, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // Running to s.size() inclusive lets the end of the text close the last line, so even empty
    // text yields one line.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != U'\n') continue;
        if (!wrap) {
            lines.push_back({start, i, Advance(font, s, start, i)});
        } else {
            std::size_t lineStart = start, lastSpace = std::string::npos;
            for (std::size_t j = start; j < i; ++j) {
                if (s[j] == U' ') lastSpace = j;
                // Breaks at the last space seen and drops that space. With 10-pixel glyphs, no
                // kerning and a limit of 45, "aa bb cc" passes the limit at the second b (50) and
                // ends up as aa, bb and cc. A word with no space before it on its line runs over
                // the limit.
                if (Advance(font, s, lineStart, j + 1) > maxWidth && lastSpace != std::string::npos &&
                    lastSpace > lineStart) {
                    lines.push_back({lineStart, lastSpace, Advance(font, s, lineStart, lastSpace)});
                    lineStart = lastSpace + 1;
                    lastSpace = std::string::npos;
                }
            }
            lines.push_back({lineStart, i, Advance(font, s, lineStart, i)});
        }
        start = i + 1;
    }
    return lines;
}

} // namespace

Text::Text() : m_font(Font::Default()) {
    SetRaycastTarget(false); // labels don't catch touches unless asked to
}

void Text::SetText(const std::string& text) {
    Change(m_text, text);
}
void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == m_font) return;
    m_font = std::move(font);
    SetVerticesDirty();
}
void Text::SetFontSize(float size) {
    Change(m_fontSize, size);
}
void Text::SetAlignment(TextAnchor alignment) {
    Change(m_alignment, alignment);
}
void Text::SetWrap(bool wrap) {
    Change(m_wrap, wrap);
}
void Text::SetLineSpacing(float spacing) {
    Change(m_lineSpacing, spacing);
}
void Text::SetOutline(float width, const Color& color) {
    Change(m_outlineWidth, width);
    Change(m_outlineColor, color);
}

std::shared_ptr<Texture> Text::mainTexture() const {
    return m_font ? m_font->texture() : nullptr;
}

float Text::preferredWidth() const {
    if (!m_font || m_font->pixelHeight() <= 0.0f) return 0.0f;
    const std::u32string s = Decode(m_text);
    float widest = 0.0f;
    for (const Line& line : Lines(*m_font, s, false, 0.0f))
        widest = std::max(widest, line.width);
    // The outline sticks out on both sides, hence twice its width: 120 font pixels at size 32 in a
    // 64-pixel font with outline 2 need 64.
    return widest * m_fontSize / m_font->pixelHeight() + 2.0f * m_outlineWidth;
}

void Text::OnPopulateMesh(UIMesh& mesh, const Rect& r) {
    if (!m_font || m_text.empty() || m_font->pixelHeight() <= 0.0f) return;
    const Font& font = *m_font;
    const float scale = m_fontSize / font.pixelHeight();
    const std::u32string s = Decode(m_text);
    const std::vector<Line> lines = Lines(font, s, m_wrap, r.width / scale);
    const float lineHeight = (font.ascent() - font.descent() + font.lineGap()) * scale * m_lineSpacing;
    // The last line adds no gap or spacing below it. Lines returns at least one line, so the
    // subtraction can't wrap.
    const float blockHeight =
        (font.ascent() - font.descent()) * scale + lineHeight * static_cast<float>(lines.size() - 1);
    // MiddleRight is 5, giving v = 1 and h = 2, so the order of the enumerators must stay as it
    // is.
    const int v = static_cast<int>(m_alignment) / 3, h = static_cast<int>(m_alignment) % 3;
    const float top = v == 0 ? r.yMax() : v == 1 ? r.y + (r.height + blockHeight) * 0.5f : r.y + blockHeight;

    const Color fill = color();
    Color edge = m_outlineColor;
    edge.a *= fill.a;
    static constexpr float DIRS[8][2] = {{1, 0},
                                         {-1, 0},
                                         {0, 1},
                                         {0, -1},
                                         {0.707f, 0.707f},
                                         {-0.707f, 0.707f},
                                         {0.707f, -0.707f},
                                         {-0.707f, -0.707f}};
    // Eight shifted copies in the outline colour come first and the fill last, each over the whole
    // text, so no outline covers a neighbouring letter.
    const int passes = m_outlineWidth > 0.0f ? 9 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool outline = pass + 1 < passes;
        const float ox = outline ? DIRS[pass][0] * m_outlineWidth : 0.0f;
        const float oy = outline ? DIRS[pass][1] * m_outlineWidth : 0.0f;
        const Color c = outline ? edge : fill;
        float baseline = top - font.ascent() * scale;
        for (const Line& line : lines) {
            const float w = line.width * scale;
            float x = h == 0 ? r.x : h == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Font::Glyph* g = font.Find(s[i]);
                if (!g) g = font.Find(U'?');
                if (!g) continue;
                if (g->x1 > g->x0) {
                    const float x0 = x + g->x0 * scale + ox, x1 = x + g->x1 * scale + ox;
                    const float y0 = baseline + g->y0 * scale + oy, y1 = baseline + g->y1 * scale + oy;
                    mesh.AddQuad({{x0, y0}, {g->u0, g->v0}, c}, {{x0, y1}, {g->u0, g->v1}, c},
                                 {{x1, y1}, {g->u1, g->v1}, c}, {{x1, y0}, {g->u1, g->v0}, c});
                }
                x += g->advance * scale;
                if (i + 1 < line.end) x += font.Kerning(s[i], s[i + 1]) * scale;
            }
            baseline -= lineHeight;
        }
    }
}

} // namespace zorbel

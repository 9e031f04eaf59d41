#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace zorbel {

/// A TrueType font baked once, at load, into an atlas of glyphs at one pixel height (ASCII, Latin-1, Œ œ and
/// Ÿ: every letter of English, Spanish, French and Portuguese).
/// Texts scale it to their size; the atlas is mip-mapped, so smaller sizes stay clean.
class Font {
public:
    /// Where one character sits: its box relative to the pen on the baseline (pixels, y up), its part of the
    /// atlas (0..1, bottom-left origin) and how far the pen moves on.
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    /// Bakes the font file at `pixelHeight`; null (logged) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, float pixelHeight = 64.0f);
    /// The game's label font (DejaVu Sans Bold), baked on first use and shared; null when it is missing.
    static std::shared_ptr<Font> Default();
    static constexpr const char* DEFAULT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// The glyph of a code point, or null when the font has none baked.
    const Glyph* Find(char32_t codePoint) const;
    /// Extra advance between two characters (kerning), in pixels.
    float Kerning(char32_t a, char32_t b) const;
    float pixelHeight() const { return m_pixelHeight; }
    /// Above and below the baseline (descent is negative), and the gap between lines, in pixels.
    float ascent() const { return m_ascent; }
    float descent() const { return m_descent; }
    float lineGap() const { return m_lineGap; }
    const std::shared_ptr<Texture>& texture() const { return m_texture; }

    ~Font();

private:
    Font() = default;
    struct Info;
    std::unique_ptr<Info> m_info;
    std::vector<std::uint8_t> m_file;
    static constexpr std::size_t GLYPH_TABLE_SIZE = 0x180; // through Latin Extended-A
    std::vector<Glyph> m_glyphs;                           // indexed by code point
    std::vector<bool> m_has;
    float m_pixelHeight = 0;
    float m_scale = 0;
    float m_ascent = 0, m_descent = 0, m_lineGap = 0;
    std::shared_ptr<Texture> m_texture;
    mutable std::vector<float> m_kerning; // pairs of codes below 256, looked up once each (NaN: not yet)
};

} // namespace zorbel

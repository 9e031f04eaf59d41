/*
 * Paints the posters once into one shared texture and cuts a sprite out of it for each. The
 * constructor gives each poster the next cell of a grid; Paint lays the splash there and Words
 * writes over it with glyphs scaled from the title font's atlas. The sprites then go to the
 * members in painting order, so the two loops must stay in step.
 */
#include "hud/PosterArt.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "ui/art/ArtCanvas.h"
#include "ui/art/fonts/ArcadeFonts.h"

namespace zorbel {

namespace {

constexpr int COLUMNS = 2;
// Room for 20 posters; the constructor paints 16: three in each of four languages and four combos.
// Adding more than four needs another row.
constexpr int ROWS = 10;

/// A cell of the sheet, by number, left to right and bottom to top.
struct Cell {
    int x = 0, y = 0;
};
Cell CellAt(int index) {
    return {index % COLUMNS * PosterArt::CELL_WIDTH, index / COLUMNS * PosterArt::CELL_HEIGHT};
}

/// A splash: an oval whose rim waves in and out, roughly a distance in pixels (negative inside).
float Splash(Vector2 p, Vector2 centre, Vector2 radius, int waves, float depth) {
    // Dividing by the radii turns the oval into a unit circle, whose rim runs from 0.91 to 1.09 at
    // a depth of 0.09. A whole number of waves lets the rim close on itself where the angle jumps
    // from pi to -pi. The smaller radius brings the result back to about pixels.
    const Vector2 d{(p.x - centre.x) / radius.x, (p.y - centre.y) / radius.y};
    const float rim = 1.0f + depth * std::sin(static_cast<float>(waves) * std::atan2(d.y, d.x));
    return (d.magnitude() - rim) * std::min(radius.x, radius.y);
}

/// The straight colour of a font atlas pixel, bilinearly between its four neighbours.
Color Sample(const Texture& texture, float x, float y) {
    const int w = texture.width(), h = texture.height();
    // Pixel centres lie at halves: x = 2.0 becomes 1.5, an even mix of pixels 1 and 2. Clamping
    // keeps all four neighbours inside the texture at its edges.
    const float fx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(w - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(h - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        const std::uint8_t* c = &texture.pixels()[(static_cast<std::size_t>(py) * w + px) * 4];
        // Premultiplied for the blend, so a clear neighbour's colour does not bleed in.
        const float a = c[3] / 255.0f;
        return Color(c[0] / 255.0f * a, c[1] / 255.0f * a, c[2] / 255.0f * a, a);
    };
    const Color top = Color::LerpUnclamped(at(x0, y1), at(x1, y1), tx);
    const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x1, y0), tx);
    const Color c = Color::LerpUnclamped(bottom, top, ty);
    // Back to straight colour: halfway between opaque red and a clear pixel the blend holds 0.5
    // red at 0.5 alpha, which divides out to full red. A wholly clear result skips the division by
    // zero.
    return c.a > 0.0f ? Color(c.r / c.a, c.g / c.a, c.b / c.a, c.a) : Color(0, 0, 0, 0);
}

/// Writes `words` in the title font, centred in the cell and as big as fits.
void Words(ArtCanvas& canvas, const AtlasFont& font, Cell cell, std::u32string_view words) {
    if (!font.mainTexture) return;
    const Texture& sheet = *font.mainTexture->texture();
    float glyphHeight = 0.0f;
    for (char32_t c : words)
        if (const FontData* g = font.Find(c); g && g->sprite)
            glyphHeight = std::max(glyphHeight, g->Height());
    // Without a drawable glyph there is no height to scale by, and the splash stays wordless.
    if (glyphHeight <= 0.0f) return;
    // Each glyph advances by its width less the overlap, and the last gives its overlap back:
    // three glyphs 40 wide with an overlap of 5 take 3 * 35 + 5 = 110.
    auto widthAt = [&](float scale) {
        const float overlap =
            ArcadeFonts::OffsetFor(ArcadeFonts::TITLE_STYLE, scale, AtlasText::WriteMode::Right);
        float w = 0.0f;
        for (char32_t c : words)
            if (const FontData* g = font.Find(c)) w += g->Width() * scale - overlap;
        return w + overlap;
    };
    float scale = PosterArt::CELL_HEIGHT * 0.52f / glyphHeight;
    const float room = PosterArt::CELL_WIDTH * 0.84f;
    // Height sets the scale first and a long text then shrinks it: at 1.25 times the room, the
    // scale falls to 0.8 of itself. The overlap depends on the scale, so it is asked for again
    // below.
    if (const float w = widthAt(scale); w > room) scale *= room / w;
    const float overlap =
        ArcadeFonts::OffsetFor(ArcadeFonts::TITLE_STYLE, scale, AtlasText::WriteMode::Right);
    float pen = static_cast<float>(cell.x) + (PosterArt::CELL_WIDTH - widthAt(scale)) * 0.5f;
    const float bottom = static_cast<float>(cell.y) + (PosterArt::CELL_HEIGHT - glyphHeight * scale) * 0.5f;
    for (char32_t c : words) {
        const FontData* g = font.Find(c);
        if (!g) continue;
        const float w = g->Width() * scale, h = g->Height() * scale;
        if (g->sprite) {
            const Rect source = g->sprite->rect();
            // Fill starts on whole pixels, so the fraction is taken off inside: a pen at 100.3
            // gives x0 = 100 and ox = 0.3, and the box has a pixel to spare for the shift. The
            // shape counts as inside everywhere; the sampled alpha draws the letter.
            const int x0 = static_cast<int>(std::floor(pen)), y0 = static_cast<int>(std::floor(bottom));
            const float ox = pen - static_cast<float>(x0), oy = bottom - static_cast<float>(y0);
            canvas.Fill(
                x0, y0, static_cast<int>(std::ceil(w + 1)), static_cast<int>(std::ceil(h + 1)),
                [](Vector2) { return -1.0f; },
                [&](Vector2 p) {
                    const float u = (p.x - ox) / w, v = (p.y - oy) / h;
                    if (u < 0 || v < 0 || u > 1 || v > 1) return Color(0, 0, 0, 0);
                    return Sample(sheet, source.x + u * source.width, source.y + v * source.height);
                });
        }
        pen += w - overlap;
    }
}

/// One poster: the splash in `ink` with a dark rim, then the words. Returns the cell's rectangle.
Rect Paint(ArtCanvas& canvas, const AtlasFont& font, int index, std::u32string_view words, const Color& ink) {
    const Cell cell = CellAt(index);
    const Vector2 centre{PosterArt::CELL_WIDTH * 0.5f, PosterArt::CELL_HEIGHT * 0.5f};
    const Vector2 radius{PosterArt::CELL_WIDTH * 0.44f, PosterArt::CELL_HEIGHT * 0.36f};
    const Color rim{ink.r * 0.3f, ink.g * 0.25f, ink.b * 0.35f, 1.0f};
    // The larger, dark splash goes first; the inked one then covers all but about 6 pixels around
    // it.
    canvas.Fill(
        cell.x, cell.y, PosterArt::CELL_WIDTH, PosterArt::CELL_HEIGHT,
        [&](Vector2 p) { return Splash(p, centre, radius, 13, 0.09f) - 6.0f; }, ArtCanvas::Solid(rim));
    canvas.Fill(
        cell.x, cell.y, PosterArt::CELL_WIDTH, PosterArt::CELL_HEIGHT,
        [&](Vector2 p) { return Splash(p, centre, radius, 13, 0.09f); },
        ArtCanvas::Vertical(ink, Color::Lerp(ink, Color::white, 0.45f), 0.0f,
                            static_cast<float>(PosterArt::CELL_HEIGHT)));
    Words(canvas, font, cell, words);
    return Rect(static_cast<float>(cell.x), static_cast<float>(cell.y),
                static_cast<float>(PosterArt::CELL_WIDTH), static_cast<float>(PosterArt::CELL_HEIGHT));
}

} // namespace

const PosterArt& PosterArt::Get() {
    static const PosterArt s_art; // immutable once painted, the same in every engine
    return s_art;
}

std::shared_ptr<Sprite> PosterArt::combo(int combos) const {
    switch (combos) {
    case 10:
        return m_combo10;
    case 25:
        return m_combo25;
    case 50:
        return m_combo50;
    case 100:
        return m_combo100;
    default:
        return nullptr;
    }
}

PosterArt::PosterArt() {
    const int width = CELL_WIDTH * COLUMNS, height = CELL_HEIGHT * ROWS;
    ArtCanvas canvas(width, height);
    const std::shared_ptr<AtlasFont> font = ArcadeFonts::Paint(ArcadeFonts::TITLE_STYLE);
    const Color wheelieInk{1.0f, 0.45f, 0.1f}, fastInk{0.15f, 0.75f, 1.0f}, endInk{0.55f, 0.4f, 1.0f},
        comboInk{1.0f, 0.2f, 0.55f};
    struct Poster {
        std::string name;
        Rect rect;
    };
    std::vector<Poster> painted;
    auto paint = [&](std::u32string_view words, const Color& ink, std::string name) {
        // The size is read before the push, so a poster's place in the list is also its cell.
        painted.push_back(
            {std::move(name), Paint(canvas, *font, static_cast<int>(painted.size()), words, ink)});
    };
    struct Words {
        int language;
        std::u32string_view wheelie, begin, end;
    };
    const Words languages[] = {{ENGLISH, U"WHEELIE!", U"FAST ZONE", U"ZONE END"},
                               {SPANISH, U"¡CABALLITO!", U"ZONA RÁPIDA", U"FIN DE ZONA"},
                               {FRENCH, U"WHEELING !", U"ZONE RAPIDE", U"FIN DE ZONE"},
                               {PORTUGUESE, U"EMPINADA!", U"ZONA RÁPIDA", U"FIM DA ZONA"}};
    for (const Words& w : languages) {
        const std::string tag = " " + std::to_string(w.language);
        paint(w.wheelie, wheelieInk, "poster wheelie" + tag);
        paint(w.begin, fastInk, "poster fast zone" + tag);
        paint(w.end, endInk, "poster zone end" + tag);
    }
    for (std::u32string_view words : {U"COMBO X10", U"COMBO X25", U"COMBO X50", U"COMBO X100"})
        paint(words, comboInk, "poster combo");

    m_texture = std::make_shared<Texture>("poster-art", width, height, canvas.TakePixels());
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const Poster& p : painted)
        sprites.push_back(Sprite::Create(p.name, m_texture, p.rect));
    // Same order as the painting: the Spanish sprites are numbers 3, 4 and 5, the combos 12 to 15.
    // A new poster must be added at the same place in both.
    std::size_t next = 0;
    for (const Words& w : languages) {
        m_wheelie.push_back({w.language, sprites[next++]});
        m_fastZoneBegin.push_back({w.language, sprites[next++]});
        m_fastZoneEnd.push_back({w.language, sprites[next++]});
    }
    m_combo10 = sprites[next++];
    m_combo25 = sprites[next++];
    m_combo50 = sprites[next++];
    m_combo100 = sprites[next++];
}

} // namespace zorbel

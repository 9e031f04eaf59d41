/*
 * Paints the glyph atlases behind AtlasFont from a TrueType font. Paint copies each character's
 * coverage into a padded Cell, grows an outline mask from it, packs the cells into rows,
 * composites shadow, outline and fill, and hands out one sprite per character. Hud and Title each
 * paint their style on first use and keep the result with the current engine. Dress gives a label
 * one of these fonts, with an offset from OffsetFor that takes back the padding. Paint and
 * OffsetFor must therefore share PaddingOf.
 */
#include "ui/art/fonts/ArcadeFonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/ui/Font.h"

namespace zorbel {

namespace {

constexpr int ATLAS_WIDTH = 1024;
constexpr int GUTTER = 2; // clear pixels between cells, so smaller mip levels don't mix neighbours

/// One glyph's cell being painted: coverage and effect masks, bottom row first.
struct Cell {
    int w = 0, h = 0;
    std::vector<float> fill, ring;
    // Row by row index into either mask; x and y must lie inside the cell, which the callers test
    // first.
    float& At(std::vector<float>& m, int x, int y) { return m[static_cast<std::size_t>(y) * w + x]; }
};

/// Copies a glyph's coverage out of the engine font's atlas, pen at (penX, baseline) of the cell.
void CopyCoverage(const Font& font, const Font::Glyph& g, Cell& cell, float penX, float baseline) {
    const Texture& tex = *font.texture();
    // The width serves for both axes, so the source atlas is taken to be square.
    const int size = tex.width();
    const int sx0 = static_cast<int>(std::lround(g.u0 * size)),
              sx1 = static_cast<int>(std::lround(g.u1 * size));
    const int sy0 = static_cast<int>(std::lround(g.v0 * size)),
              sy1 = static_cast<int>(std::lround(g.v1 * size));
    const int dx = static_cast<int>(std::lround(penX + g.x0)),
              dy = static_cast<int>(std::lround(baseline + g.y0));
    for (int y = sy0; y < sy1; ++y)
        for (int x = sx0; x < sx1; ++x) {
            const int cx = dx + x - sx0, cy = dy + y - sy0;
            if (cx < 0 || cy < 0 || cx >= cell.w || cy >= cell.h) continue;
            // Four bytes per pixel, with the coverage read from the fourth, alpha.
            const std::uint8_t a = tex.pixels()[(static_cast<std::size_t>(y) * size + x) * 4 + 3];
            cell.At(cell.fill, cx, cy) = a / 255.0f;
        }
}

/// The outline mask: the coverage grown by a disc of `radius`, soft at its rim. Only edge pixels spread
/// (an inner pixel's disc is covered by the glyph and its edges' discs), which keeps painting quick.
void GrowRing(Cell& cell, float radius) {
    // Starting from the fill matters: the inner pixels skipped below are already covered.
    cell.ring = cell.fill;
    const int r = static_cast<int>(std::ceil(radius));
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // Weight falls from 1 to 0 across the last pixel of the disc: with a radius of 5, a
            // distance of 4 gives 1, 5 gives 0.5 and 5.5 gives 0.
            const float w =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (w > 0.0f) taps.push_back({dx, dy, w});
        }
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x) {
            const float c = cell.At(cell.fill, x, y);
            if (c <= 0.0f) continue;
            const bool inner = x > 0 && y > 0 && x + 1 < cell.w && y + 1 < cell.h &&
                               cell.At(cell.fill, x - 1, y) >= 1 && cell.At(cell.fill, x + 1, y) >= 1 &&
                               cell.At(cell.fill, x, y - 1) >= 1 && cell.At(cell.fill, x, y + 1) >= 1;
            if (inner) continue;
            for (const Tap& t : taps) {
                const int tx = x + t.dx, ty = y + t.dy;
                if (tx < 0 || ty < 0 || tx >= cell.w || ty >= cell.h) continue;
                float& d = cell.At(cell.ring, tx, ty);
                // The maximum, not a sum, keeps overlapping discs from building up beyond full
                // coverage and makes the visiting order irrelevant.
                d = std::max(d, c * t.weight);
            }
        }
}

/// Source-over of a straight colour with alpha onto a straight RGBA pixel.
void Over(float* dst, const Color& c, float a) {
    if (a <= 0.0f) return;
    // Colours aren't premultiplied, so the mix is divided by the resulting alpha. Half coverage
    // over a pixel of alpha 0.5 gives 0.75, made of two thirds new colour and one third old.
    const float out = a + dst[3] * (1.0f - a);
    if (out <= 0.0f) return;
    const float src[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k)
        dst[k] = (src[k] * a + dst[k] * dst[3] * (1.0f - a)) / out;
    dst[3] = out;
}

// Room on each side of a glyph for its outline and shadow, plus one pixel. HUD_STYLE needs 5 + 5 +
// 1 = 11, TITLE_STYLE 6 + 6 + 1 = 13.
float PaddingOf(const ArcadeFonts::Style& style) {
    return std::ceil(style.outlineWidth + std::max(std::fabs(style.shadowX), std::fabs(style.shadowY)) +
                     1.0f);
}

} // namespace

std::shared_ptr<AtlasFont> ArcadeFonts::Paint(const Style& style) {
    auto result = std::make_shared<AtlasFont>();
    std::shared_ptr<Font> source = Font::Load(Font::DEFAULT_PATH, style.pixelHeight);
    if (!source) {
        Log::Error("Atlas font not painted (no TrueType font): its texts draw nothing");
        // The caller still gets a font object, just without sprites. Hud and Title keep it, so
        // loading isn't tried again for that engine.
        result->OnEnable();
        return result;
    }
    const float pad = PaddingOf(style);
    const int cellH = static_cast<int>(std::ceil(source->ascent() - source->descent() + 2 * pad));
    // Puts the baseline so that the lowest descender ends `pad` above the bottom of the cell;
    // descent counts as negative below the baseline.
    const float baseline = pad - source->descent();

    // Paint each distinct character once; shelf-pack the cells left to right, bottom to top.
    struct Placed {
        char16_t code;
        int x, y, w;
    };
    // placed and cells run in parallel: entry i of both belongs to the same character, so they
    // must be filled together.
    std::vector<Placed> placed;
    std::vector<Cell> cells;
    int penX = 0, penY = 0;
    auto add = [&](char16_t code) {
        for (const Placed& p : placed)
            if (p.code == code) return;
        const Font::Glyph* g = source->Find(code);
        // A character the font lacks gets no cell, and spriteOf later returns null for it.
        if (!g) return;
        Cell cell;
        cell.w = static_cast<int>(std::ceil(g->advance + 2 * pad));
        cell.h = cellH;
        cell.fill.assign(static_cast<std::size_t>(cell.w) * cell.h, 0.0f);
        CopyCoverage(*source, *g, cell, pad, baseline);
        GrowRing(cell, style.outlineWidth);
        if (penX + cell.w > ATLAS_WIDTH) penX = 0, penY += cellH + GUTTER;
        placed.push_back({code, penX, penY, cell.w});
        penX += cell.w + GUTTER;
        cells.push_back(std::move(cell));
    };
    for (const AtlasFont::Field& field : AtlasFont::Fields())
        add(field.code);
    add(AtlasFont::AT_SIGN);
    // Doubles from 64 until the last row fits: 300 px of rows give a height of 512.
    int height = 64;
    while (height < penY + cellH)
        height *= 2;

    std::vector<float> rgba(static_cast<std::size_t>(ATLAS_WIDTH) * height * 4, 0.0f);
    const int sx = static_cast<int>(std::lround(style.shadowX)),
              sy = static_cast<int>(std::lround(style.shadowY));
    // The gradient spans the whole line from descent to ascent, not each glyph's own height, so
    // the colours line up across neighbouring characters.
    const float lineBottom = baseline + source->descent(), lineTop = baseline + source->ascent();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Cell& cell = cells[i];
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x) {
                float* px =
                    &rgba[((static_cast<std::size_t>(placed[i].y + y)) * ATLAS_WIDTH + placed[i].x + x) * 4];
                // The shadow reads the outline mask at a shifted place. With sy = -5, row y reads
                // row y + 5, so the shadow falls 5 px lower. It is laid down first, then outline,
                // then fill.
                const int hx = x - sx, hy = y - sy;
                if (hx >= 0 && hy >= 0 && hx < cell.w && hy < cell.h)
                    Over(px, style.shadow, style.shadow.a * cell.At(cell.ring, hx, hy));
                Over(px, style.outline, cell.At(cell.ring, x, y));
                // Top to bottom gradient with a bright band above the middle, the arcade shine.
                const float t =
                    std::clamp((static_cast<float>(y) - lineBottom) / (lineTop - lineBottom), 0.0f, 1.0f);
                Color fill = Color::Lerp(style.bottom, style.top, t);
                // The shine peaks at 35% white where t is 0.62 and is gone about 0.11 to either
                // side, so it lies between roughly 0.51 and 0.73 of the line.
                const float shine = std::max(0.0f, 1.0f - std::fabs(t - 0.62f) * 9.0f) * 0.35f;
                fill = Color::Lerp(fill, Color::white, shine);
                Over(px, fill, cell.At(cell.fill, x, y));
            }
    }
    std::vector<std::uint8_t> bytes(rgba.size());
    for (std::size_t k = 0; k < rgba.size(); ++k)
        bytes[k] = static_cast<std::uint8_t>(std::lround(std::clamp(rgba[k], 0.0f, 1.0f) * 255.0f));
    auto texture = std::make_shared<Texture>(Log::Cat("atlas font ", style.pixelHeight), ATLAS_WIDTH, height,
                                             std::move(bytes));

    auto spriteOf = [&](char16_t code) -> std::shared_ptr<Sprite> {
        for (const Placed& p : placed)
            if (p.code == code)
                return Sprite::Create(std::string("glyph ") + static_cast<char>(code < 128 ? code : '?'),
                                      texture,
                                      Rect(static_cast<float>(p.x), static_cast<float>(p.y),
                                           static_cast<float>(p.w), static_cast<float>(cellH)));
        return nullptr;
    };
    // field.sprite is a pointer to member, so this loop fills each character's slot of the font
    // without naming them one by one.
    for (const AtlasFont::Field& field : AtlasFont::Fields())
        result.get()->*field.sprite = spriteOf(field.code);
    result->CharacterAtSign = spriteOf(AtlasFont::AT_SIGN);
    result->mainTexture = result->Character0;
    const Font::Glyph* space = source->Find(u' ');
    // The space gets the same padding as a painted cell, because OffsetFor's overlap applies to it
    // too. Without a space glyph it falls back to 0.3 of the pixel height, 28.8 at 96.
    result->spaceWidth = (space ? space->advance : style.pixelHeight * 0.3f) + 2 * pad;
    result->OnEnable();
    return result;
}

// The offset is worked out for this scale and mode, so changing either on the label later calls
// for dressing it again.
void ArcadeFonts::Dress(AtlasText& label, bool title, float scale, AtlasText::WriteMode mode) {
    label.SetRaycastTarget(false);
    label.font = title ? Title() : Hud();
    label.scale = scale;
    label.mode = mode;
    label.offset = OffsetFor(title ? TITLE_STYLE : HUD_STYLE, scale, mode);
}

float ArcadeFonts::OffsetFor(const Style& style, float scale, AtlasText::WriteMode mode) {
    // Cells overlap by their free room, less a little so neighbouring outlines just touch.
    const float overlap = (2.0f * PaddingOf(style) - style.outlineWidth) * scale;
    // For HUD_STYLE at scale 1 the overlap is 2 * 11 - 5 = 17, giving -17 in Left mode and 17 in
    // the others.
    return mode == AtlasText::WriteMode::Left ? -overlap : overlap;
}

const ArcadeFonts::Style ArcadeFonts::HUD_STYLE{96.0f,
                                                Color(1.0f, 0.96f, 0.5f),
                                                Color(1.0f, 0.52f, 0.08f),
                                                Color(0.22f, 0.06f, 0.02f),
                                                5.0f,
                                                Color(0, 0, 0, 0.6f),
                                                4.0f,
                                                -5.0f};
const ArcadeFonts::Style ArcadeFonts::TITLE_STYLE{
    88.0f, Color::white, Color(0.4f, 0.82f, 1.0f), Color(0.05f, 0.07f, 0.32f), 6.0f, Color(0, 0, 0, 0.55f),
    4.0f,  -6.0f};

namespace {
// Painted once per engine: a font's texture belongs to the engine's renderer.
struct PaintedFonts {
    // Both start empty and are filled separately, so a style that is never asked for is never
    // painted.
    std::shared_ptr<AtlasFont> hud;
    std::shared_ptr<AtlasFont> title;
};
} // namespace

std::shared_ptr<AtlasFont> ArcadeFonts::Hud() {
    PaintedFonts& fonts = EngineContext::Current().Get<PaintedFonts>();
    if (!fonts.hud) fonts.hud = Paint(HUD_STYLE);
    return fonts.hud;
}

std::shared_ptr<AtlasFont> ArcadeFonts::Title() {
    PaintedFonts& fonts = EngineContext::Current().Get<PaintedFonts>();
    if (!fonts.title) fonts.title = Paint(TITLE_STYLE);
    return fonts.title;
}

} // namespace zorbel

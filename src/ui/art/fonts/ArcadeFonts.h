#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "ui/text/AtlasFont.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

/// The game's atlas fonts, painted by code at first use from DejaVu Sans Bold: a gold HUD font for figures
/// and a white-to-cyan title font, each glyph with its outline and drop shadow baked in. Deterministic: the
/// same pixels on every run. Without the TrueType file the fonts have no texture, so texts draw nothing.
class ArcadeFonts {
public:
    ArcadeFonts() = delete;

    /// How one font is painted.
    struct Style {
        float pixelHeight = 96.0f;             ///< em size the glyphs are baked at
        Color top, bottom;                     ///< fill gradient, top to bottom of the line
        Color outline;                         ///< outline colour
        float outlineWidth = 5.0f;             ///< in atlas pixels
        Color shadow;                          ///< drop shadow colour
        float shadowX = 4.0f, shadowY = -5.0f; ///< drop shadow shift in atlas pixels
    };

    /// The HUD font (speed, time, coins), shared.
    static std::shared_ptr<AtlasFont> Hud();
    /// The title font (banners, headings), shared.
    static std::shared_ptr<AtlasFont> Title();
    /// Paints a new font in `style`; the table is built (OnEnable ran).
    static std::shared_ptr<AtlasFont> Paint(const Style& style);

    /// The `offset` that gives natural letter spacing for a font painted in `style`, shown at `scale` in
    /// `mode`: the glyph cells carry room for the outline and the shadow on both sides, so neighbouring cells
    /// must overlap. Leftwards writing puts `offset` between cells instead, so it gets the negative.
    static float OffsetFor(const Style& style, float scale, AtlasText::WriteMode mode);

    static const Style HUD_STYLE;
    static const Style TITLE_STYLE;

    /// Dresses a bitmap text in the HUD font (or the title font) at `scale`, written in `mode`, with the
    /// letter spacing that font wants; such figures never catch touches.
    static void Dress(AtlasText& label, bool title, float scale, AtlasText::WriteMode mode);
};

} // namespace zorbel

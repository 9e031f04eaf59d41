#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/MaskableGraphic.h"
#include "ui/text/AtlasFont.h"

namespace zorbel {

/// A text drawn with an atlas font on the canvas: one textured quad per character, in one mesh with the
/// font's single texture. The mesh is rebuilt only after RefreshText(), so a label that doesn't change costs
/// nothing. Unsupported characters end the drawing where they stand; no font draws nothing new.
class AtlasText : public MaskableGraphic {
public:
    /// Which way the text grows from the element's pivot.
    enum class WriteMode {
        Left = 0,  ///< leftwards: right-aligned
        Right = 1, ///< rightwards: left-aligned
        Center = 2,
    };

    /// Directions of the layout arithmetic, made once for the whole program.
    static const Vector3 UP;
    static const Vector3 RIGHT;
    static const Vector3 LEFT;

    /// Marks the mesh for a rebuild at the next canvas update; nothing happens without a font with a
    /// texture. Assign `text` (and `mode`, `scale`, colour) first.
    void RefreshText();

    /// The texture of the font's `mainTexture`, or none (plain white) without font or texture.
    std::shared_ptr<Texture> mainTexture() const override;

    /// The sum of the characters' widths in sprite pixels (without `scale`); unsupported characters add
    /// nothing.
    float GetArrayWidth(std::span<const char32_t> chars) const;
    /// Reverses a character array in place.
    static void ReversArray(std::span<char32_t> chars);

    std::shared_ptr<AtlasFont> font;
    /// The characters to draw, in UTF-8.
    std::string text;
    /// Size factor for every glyph.
    float scale = 1.0f;
    WriteMode mode = WriteMode::Left;
    /// Spacing correction between glyphs, in the element's units (not scaled).
    float offset = 5.0f;

protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;
    /// Without a font and its texture the mesh is left as it is: a label whose font is missing for a moment
    /// keeps showing what it showed, through resizes and colour changes alike.
    bool CanRebuildMesh() const override { return HasTexture(); }

private:
    bool HasTexture() const { return font && font->mainTexture; }
    /// Decodes `text` into m_chars as code points; a broken sequence becomes a code no font has.
    void DecodeText();

    std::vector<char32_t> m_chars; // reused by every rebuild, so a rebuild allocates only to grow
};

} // namespace zorbel

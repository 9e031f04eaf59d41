#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"

namespace zorbel {

/// A label drawn with a baked TrueType font: UTF-8 text, size in canvas units, alignment, optional word
/// wrap and an outline drawn behind the letters. Every setter rebuilds only when the value changed.
class Text : public MaskableGraphic {
public:
    Text();

    const std::string& text() const { return m_text; }
    void SetText(const std::string& text);
    const std::shared_ptr<Font>& font() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    bool wrap() const { return m_wrap; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    /// Outline width in canvas units (0: none) and its colour.
    float outlineWidth() const { return m_outlineWidth; }
    const Color& outlineColor() const { return m_outlineColor; }
    void SetOutline(float width, const Color& color);

    /// The width the text needs on one line, in canvas units.
    float preferredWidth() const;

    std::shared_ptr<Texture> mainTexture() const override;

protected:
    void OnPopulateMesh(UIMesh& mesh, const Rect& rect) override;

private:
    template <typename T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_fontSize = 32.0f;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = false;
    float m_lineSpacing = 1.0f;
    float m_outlineWidth = 0.0f;
    Color m_outlineColor = Color::black;
};

} // namespace zorbel

#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace zorbel::UI {

/// A label made of two engine texts showing the same string, the outline drawn behind the main one. Every
/// write is skipped when it would not change what is shown, so a screen can set it each frame for free.
class TextAndOutliner {
public:
    /// Keeps both texts and caches the main text's alignment and colour.
    TextAndOutliner(Text* text, Text* outline);

    /// The main text's string.
    std::string GetText() const;
    /// Writes both texts when the string differs from the one last written (or none was).
    void SetText(const std::string& value);
    /// The main text's colour.
    Color GetColor() const;
    /// Colours the main text when the colour differs from the cached one; the outline keeps its colour.
    void SetColor(const Color& value);
    TextAnchor GetAlignment() const;
    /// Aligns both texts when the alignment differs from the cached one.
    void SetAlignment(TextAnchor value);
    /// Fades both texts: the main one keeps the cached colour, the outline its own, both take alpha `a`.
    void SetAlpha(float a);
    /// Reads the main text's alignment and colour again, after someone else changed them.
    void Refresh();

private:
    Ref<Text> m_text;
    Ref<Text> m_outline;
    std::string m_currentText;
    Color m_color;
    TextAnchor m_currentAligment = TextAnchor::UpperLeft;
};

} // namespace zorbel::UI

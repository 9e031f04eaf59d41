#pragma once

#include <string>

#include "scoring/HeaderText.h"

namespace zorbel {

/// A floating text that only keeps its words and colour: nothing is drawn or logged. The race uses it until
/// the game has text on screen.
class PlainHeaderText : public HeaderText {
public:
    void SetText(const std::string& text) override { m_text = text; }
    void SetColor(const Color& color) override { m_color = color; }
    const std::string& Text() const override { return m_text; }
    Color GetColor() const override { return m_color; }

private:
    std::string m_text;
    Color m_color = Color::white;
};

} // namespace zorbel

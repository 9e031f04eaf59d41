/*
 * Forwards writes to two engine texts, either of which may be null, and remembers the last values
 * so a setter can return before touching them. The cached colour and alignment start from the main
 * text through Refresh. The cached string starts empty and changes only in SetText.
 */
#include "ui/text/TextAndOutliner.h"

namespace zorbel::UI {

TextAndOutliner::TextAndOutliner(Text* text, Text* outline) : m_text(text), m_outline(outline) {
    Refresh();
}

std::string TextAndOutliner::GetText() const {
    return m_text ? m_text->text() : std::string();
}

void TextAndOutliner::SetText(const std::string& value) {
    // An empty cache looks the same as nothing written yet, so an empty string is passed on even
    // when repeated.
    if (!m_currentText.empty() && m_currentText == value) return;
    if (m_text) m_text->SetText(value);
    if (m_outline) m_outline->SetText(value);
    m_currentText = value;
}

Color TextAndOutliner::GetColor() const {
    return m_text ? m_text->color() : m_color;
}

void TextAndOutliner::SetColor(const Color& value) {
    if (value == m_color) return;
    if (m_text) m_text->SetColor(value);
    m_color = value;
}

TextAnchor TextAndOutliner::GetAlignment() const {
    return m_text ? m_text->alignment() : m_currentAligment;
}

void TextAndOutliner::SetAlignment(TextAnchor value) {
    if (value == m_currentAligment) return;
    if (m_text) m_text->SetAlignment(value);
    if (m_outline) m_outline->SetAlignment(value);
    m_currentAligment = value;
}

void TextAndOutliner::SetAlpha(float a) {
    if (m_color.a == a) return;
    m_color.a = a;
    // The main text takes a whole colour, so the cache must hold the new alpha first.
    if (m_text) m_text->SetColor(m_color);
    if (m_outline) m_outline->SetAlpha(a);
}

void TextAndOutliner::Refresh() {
    if (!m_text) return;
    m_currentAligment = m_text->alignment();
    m_color = m_text->color();
}

} // namespace zorbel::UI

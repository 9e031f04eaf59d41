/*
 * Looks up the label's key, writes the result and shrinks a one-line label that is too wide. The
 * key comes from Bind or, failing that, from the label's text in Awake.
 */
#include "ui/lang/TraductionUIText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

TraductionUIText* TraductionUIText::Bind(Text* label, const PageText& text) {
    if (!label) return nullptr;
    auto* translation = label->gameObject()->AddComponent<TraductionUIText>();
    translation->m_text = label;
    // Replaces the key Awake took from the label, if it has already run.
    translation->m_key = text.key ? text.key : "";
    translation->m_fallback = text.english ? text.english : "";
    translation->m_bound = true;
    translation->Translate();
    return translation;
}

void TraductionUIText::Awake() {
    if (!m_bound) {
        m_text = GetComponent<Text>();
        if (Text* text = m_text.Get()) m_key = m_fallback = text->text();
    }
    TraductionBehaviour::Awake();
}

void TraductionUIText::Translate() {
    Text* text = m_text.Get();
    if (!text) return;
    const std::string* found = LanguageManager::Lookup(m_key);
    const std::string& shown = found ? *found : m_fallback;
    text->SetText(isOutliner ? LanguageManager::RemoveColors(shown) : shown);
    if (!fitWidth || text->wrap()) return;
    // Taken once, before shrinking, so a later translation scales from the full size and not from
    // a reduced one.
    if (m_fontSize <= 0.0f) m_fontSize = text->fontSize();
    text->SetFontSize(m_fontSize);
    // The outline's width does not shrink with the letters.
    const float outline = 2.0f * text->outlineWidth();
    const float room = text->rectTransform()->rect().width - outline;
    const float needed = text->preferredWidth() - outline;
    // At size 20 with room 100, a needed width of 160 gives 12.5; 250 would give 0.4, so the 0.55
    // minimum holds it at 11.
    if (room > 0.0f && needed > room) text->SetFontSize(m_fontSize * std::max(minimumScale, room / needed));
}

} // namespace zorbel

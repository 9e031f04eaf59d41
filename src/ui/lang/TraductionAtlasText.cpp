/*
 * Keeps an atlas label in the current language: it remembers a key and a fallback text, from Bind
 * or from the label itself, and Translate shows the key's translation or else the fallback.
 */
#include "ui/lang/TraductionAtlasText.h"

#include "engine/GameObject.h"
#include "ui/lang/LanguageManager.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

TraductionAtlasText* TraductionAtlasText::Bind(AtlasText* label, const PageText& text) {
    if (!label) return nullptr;
    auto* translation = label->gameObject()->AddComponent<TraductionAtlasText>();
    translation->m_text = label;
    translation->m_key = text.key ? text.key : "";
    translation->m_fallback = text.english ? text.english : "";
    // Tells an Awake that runs after this to leave the key and fallback given here alone.
    translation->m_bound = true;
    translation->Translate();
    return translation;
}

void TraductionAtlasText::Awake() {
    if (!m_bound) {
        m_text = GetComponent<AtlasText>();
        // The authored text is remembered as the key, because Translate overwrites the label and
        // later switches still need it.
        if (AtlasText* text = m_text.Get()) m_key = m_fallback = text->text;
    }
    TraductionBehaviour::Awake();
}

void TraductionAtlasText::Translate() {
    AtlasText* text = m_text.Get();
    if (!text) return;
    const std::string* found = LanguageManager::Lookup(m_key);
    const std::string& shown = found ? *found : m_fallback;
    if (text->text == shown) return; // a mesh rebuilt for nothing costs a frame's worth of quads
    text->text = shown;
    text->RefreshText();
}

} // namespace zorbel

#include "ui/lang/TraductionAtlasText.h"

#include "engine/GameObject.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

TraductionAtlasText* TraductionAtlasText::Bind(AtlasText* label, const PageText& text) {
    if (!label) return nullptr;
    auto* translation = label->gameObject()->AddComponent<TraductionAtlasText>();
    translation->m_text = label;
    translation->BindTo(text);
    translation->Translate();
    return translation;
}

void TraductionAtlasText::Awake() {
    if (!bound()) {
        m_text = GetComponent<AtlasText>();
        if (AtlasText* text = m_text.Get()) WakeWith(text->text);
    }
    TraductionBehaviour::Awake();
}

void TraductionAtlasText::Translate() {
    AtlasText* text = m_text.Get();
    if (!text) return;
    const std::string& shown = Shown();
    if (text->text == shown) return; // a mesh rebuilt for nothing costs a frame's worth of quads
    text->text = shown;
    text->RefreshText();
}

} // namespace zorbel

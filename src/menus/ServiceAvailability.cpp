#include "menus/ServiceAvailability.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace zorbel {

void ServiceAvailability::Refresh() {
    const int state = present && !present() ? 0 : ready && !ready() ? 1 : 2;
    if (state != m_state) {
        m_state = state;
        if (Selectable* b = button.Get()) b->SetInteractable(state == 2);
    }
    std::string text = state == 0 ? absentLabel : state == 1 ? waitLabel : liveLabel ? liveLabel() : label;
    m_shown = std::move(text);
    // Compared with what the caption shows, so a caption something else rewrote is put right next frame.
    Text* t = caption.Get();
    if (!t || (t->text() == m_shown && m_fontSize > 0.0f)) return; // shown and fitted already
    t->SetText(m_shown);
    // A longer state or translation is drawn smaller to stay in the caption's box, as the pages' labels are.
    if (m_fontSize <= 0.0f) m_fontSize = t->fontSize();
    t->SetFontSize(m_fontSize);
    const float room = t->rectTransform()->rect().width;
    const float needed = t->preferredWidth();
    if (!t->wrap() && room > 0.0f && needed > room)
        t->SetFontSize(m_fontSize * std::max(MIN_SCALE, room / needed));
}

} // namespace zorbel

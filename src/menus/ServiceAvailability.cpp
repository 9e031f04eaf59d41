#include "menus/ServiceAvailability.h"

namespace zorbel {

void ServiceAvailability::Refresh() {
    const int state = present && !present() ? 0 : ready && !ready() ? 1 : 2;
    if (state != m_state) {
        m_state = state;
        if (Selectable* b = button.Get()) b->SetInteractable(state == 2);
    }
    std::string text = state == 0 ? absentLabel : state == 1 ? waitLabel : liveLabel ? liveLabel() : label;
    if (text == m_shown) return;
    m_shown = std::move(text);
    if (Text* t = caption.Get()) t->SetText(m_shown);
}

} // namespace zorbel

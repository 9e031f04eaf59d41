/*
 * Holds the key and fallback logic that a drawing subclass calls from its own waking and
 * translating.
 */
#include "ui/lang/TraductionText.h"

#include "ui/lang/LanguageManager.h"

namespace zorbel {

void TraductionText::BindTo(const PageText& text) {
    m_key = text.key ? text.key : "";
    m_fallback = text.english ? text.english : "";
    m_bound = true;
}

void TraductionText::WakeWith(const std::string& carried) {
    // A binding made before waking wins over the carried text.
    if (m_bound) return;
    m_key = m_fallback = carried;
}

const std::string& TraductionText::Shown() const {
    const std::string* found = LanguageManager::Lookup(m_key);
    return found ? *found : m_fallback;
}

} // namespace zorbel

#pragma once

#include <string>

#include "ui/PageText.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

/// What a translated text shares, whatever draws it: its key, and the text shown when no table has the key.
/// Bound to a page's PageText entry it looks up the entry's key and falls back to the entry's English;
/// otherwise the text it carries when it wakes is both.
class TraductionText : public TraductionBehaviour {
public:
    const std::string& key() const { return m_key; }

protected:
    /// Takes `text`'s key and English; the text is then shown through Translate.
    void BindTo(const PageText& text);
    /// At waking: an unbound component keys on the text it carries.
    void WakeWith(const std::string& carried);
    /// The key's text in the player's language, else the fallback.
    const std::string& Shown() const;
    bool bound() const { return m_bound; }

private:
    std::string m_key;
    std::string m_fallback;
    bool m_bound = false;
};

} // namespace zorbel

#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/PageText.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

class AtlasText;

/// Keeps the bitmap text on its object in the player's language, as TraductionUIText does for a label: the
/// key is the text it carries when it wakes, or the PageText entry it is bound to.
class TraductionAtlasText : public TraductionBehaviour {
public:
    /// Puts a translating component bound to `text` on `label`'s object and shows it now.
    static TraductionAtlasText* Bind(AtlasText* label, const PageText& text);

    const std::string& key() const { return m_key; }

    void Awake() override;

protected:
    void Translate() override;

private:
    Ref<AtlasText> m_text;
    std::string m_key;
    std::string m_fallback;
    bool m_bound = false;
};

} // namespace zorbel

#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/PageText.h"
#include "ui/lang/TraductionText.h"

namespace zorbel {

class AtlasText;

/// Keeps the bitmap text on its object in the player's language, as TraductionUIText does for a label: the
/// key is the text it carries when it wakes, or the PageText entry it is bound to.
class TraductionAtlasText : public TraductionText {
public:
    /// Puts a translating component bound to `text` on `label`'s object and shows it now.
    static TraductionAtlasText* Bind(AtlasText* label, const PageText& text);

    void Awake() override;

protected:
    void Translate() override;

private:
    Ref<AtlasText> m_text;
};

} // namespace zorbel

#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/PageText.h"
#include "ui/lang/TraductionBehaviour.h"

namespace zorbel {

class Text;

/// Keeps the label on its object in the player's language. Its key is the label's text when it wakes, and
/// that text shows when no table has the key; a page's label bound to one of its PageText entries looks up
/// the entry's key and falls back to the entry's English.
class TraductionUIText : public TraductionBehaviour {
public:
    /// Puts a translating component bound to `text` on `label`'s object and shows it now.
    static TraductionUIText* Bind(Text* label, const PageText& text);

    /// This label is the outline copy of another: it shows the text without colour tags.
    bool isOutliner = false;
    /// A one-line label whose text is wider than its box is drawn smaller, down to `minimumScale` of its
    /// size: a longer translation stays inside the room the page gave the English.
    bool fitWidth = true;
    float minimumScale = 0.55f;

    const std::string& key() const { return m_key; }

    void Awake() override;

protected:
    void Translate() override;

private:
    Ref<Text> m_text;
    std::string m_key;
    std::string m_fallback;
    bool m_bound = false;
    float m_fontSize = 0.0f; // the size the page gave the label
};

} // namespace zorbel

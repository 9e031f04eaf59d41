#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"

namespace zorbel {

/// A component that shows something in the player's language and shows it again whenever the language
/// changes: it translates at its start and on every language change until it is destroyed.
class TraductionBehaviour : public Component {
public:
    /// Every live translating component of the running engine.
    static const std::vector<TraductionBehaviour*>& s_elements();
    /// Raised after each language change, once the translating components have followed it; a page whose
    /// texts are made in code (a count in a sentence) subscribes its refresh here.
    static Event<>& onLanguageChange();
    /// The text of `key` in the player's language; the key itself when no table has it or no manager runs.
    static std::string GetText(std::string_view key);
    /// Translates every live translating component, then tells onLanguageChange's other listeners.
    static void UpdateAll();

    void Awake() override;
    void Start() override;

protected:
    /// Shows the current language's version.
    virtual void Translate() = 0;

private:
    void OnLanguageChange() { Translate(); }
};

} // namespace zorbel

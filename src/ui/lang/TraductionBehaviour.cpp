/*
 * Holds the running engine's list of translating components and the two events behind a language
 * change. Awake enters a component in the list and in the first event, and Start makes its first
 * translation. UpdateAll then repeats the translation through that event before it tells the
 * outside listeners.
 */
#include "ui/lang/TraductionBehaviour.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {
// The running engine's translating components and the change they follow.
struct Translators {
    std::vector<TraductionBehaviour*> elements;
    Event<> components; // the components' own handlers, run before the listeners'
    Event<> listeners;
};
Translators& Current() {
    return EngineContext::Current().Get<Translators>();
}
} // namespace

const std::vector<TraductionBehaviour*>& TraductionBehaviour::s_elements() {
    return Current().elements;
}

Event<>& TraductionBehaviour::onLanguageChange() {
    return Current().listeners;
}

std::string TraductionBehaviour::GetText(std::string_view key) {
    const std::string* text = LanguageManager::Lookup(key);
    return text ? *text : std::string(key);
}

void TraductionBehaviour::UpdateAll() {
    Translators& translators = Current();
    translators.components.Invoke();
    translators.listeners.Invoke();
}

// An override of Awake has to call this one, or language changes never reach the component.
void TraductionBehaviour::Awake() {
    Translators& translators = Current();
    translators.elements.push_back(this);
    Keep(Subscription([this, watch = EngineContext::Current().Watch<Translators>()] {
        // If the engine's Translators are already gone, the lock fails and there is no list to
        // erase from.
        if (const auto t = watch.lock()) std::erase(t->elements, this);
    }));
    Keep(translators.components.Subscribe(Delegate<>::From<&TraductionBehaviour::OnLanguageChange>(this)));
}

void TraductionBehaviour::Start() {
    Translate();
}

} // namespace zorbel

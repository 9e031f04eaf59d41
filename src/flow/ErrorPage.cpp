/*
 * Keeps the live error page reachable through a shared slot and passes on its message and continue
 * action, skipping whichever is not set.
 */
#include "flow/ErrorPage.h"

#include "engine/ui/Text.h"

namespace zorbel {

void Error::Awake() {
    instance = this;
}

void Error::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Error::SetMessage(const std::string& message) {
    if (Text* label = text.Get()) label->SetText(message);
}

void Error::Continue() {
    if (onContinue) onContinue();
}

} // namespace zorbel

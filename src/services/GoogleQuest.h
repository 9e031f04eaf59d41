#pragma once

#include <string_view>

#include "engine/Delegate.h"

namespace zorbel {

/// The games service's counted events, named by GPGSIds keys.
class GoogleQuest {
public:
    GoogleQuest() = delete;

    /// Adds 1 to the event while the player is signed in and authenticated with the service.
    static void IncrementEvent(std::string_view id);
    /// Does nothing (the service has no screen for events).
    static void ShowUI() {}
    /// Nothing raises it.
    static Event<>& onQuestCompleted();
};

} // namespace zorbel

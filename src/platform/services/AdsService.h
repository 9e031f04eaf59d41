#pragma once

#include "engine/Delegate.h"

namespace zorbel {

/// The platform's advertising: a rewarded video and an interstitial, each loaded, then shown. What happens
/// is told through the events, which a real ads service may raise on a thread of its own: handlers only note
/// what happened and act on it from the main loop.
class AdsService {
public:
    enum class Placement { Rewarded, Interstitial };

    virtual ~AdsService() = default;

    /// Asks for one of the placement; onLoaded or onFailedToLoad tells how it went.
    virtual void Load(Placement placement) = 0;
    /// Shows the loaded one; false (nothing shown, nothing raised) when none is loaded.
    virtual bool Show(Placement placement) = 0;

    Event<Placement> onLoaded;
    Event<Placement> onFailedToLoad;
    /// The player earned the reward of the rewarded video now showing.
    Event<> onEarned;
    /// What was showing has gone.
    Event<Placement> onClosed;
};

} // namespace zorbel

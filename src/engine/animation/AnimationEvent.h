#pragma once

#include <string>

namespace zorbel {

/// A named moment of a clip, delivered to the animator's listeners when playback passes it.
struct AnimationEvent {
    float time = 0.0f;           // seconds into the clip
    std::string functionName;    // what the listener should do
    std::string stringParameter; // optional arguments
    float floatParameter = 0.0f;
    int intParameter = 0;
};

/// A component on an animated object that wants the clips' events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace zorbel

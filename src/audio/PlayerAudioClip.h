#pragma once

#include <memory>
#include <string>

#include "audio/PlayerAudioEvents.h"

namespace zorbel {

class AudioClip;

/// One authored channel of the rider's sound: which channel, its clip, the mixer group it plays into,
/// whether it loops and whether it starts as soon as the rider appears.
struct PlayerAudioClip {
    PlayerAudioEvents audioEvent = PlayerAudioEvents::None;
    std::shared_ptr<AudioClip> clip;
    std::string mixer;
    bool loop = false;
    bool playInAwake = false;
};

} // namespace zorbel

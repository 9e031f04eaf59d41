#pragma once

namespace zorbel {

/// Volumes (decibels) and mutes of the progress record.
struct AudioData {
    float musicLevel = -16.0f;
    float sfxLevel = -16.0f;
    bool musicMute = false;
    bool sfxMute = false;
    bool musicIngameMute = false;

    friend bool operator==(const AudioData&, const AudioData&) = default;
};

} // namespace zorbel

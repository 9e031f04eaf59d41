#pragma once

#include "flow/PreloadContent.h"

namespace zorbel {

/// What the warm-up before the home page warms in the game (flow/PreloadContent): the menus' music (loaded
/// with the sound content already), every clip the sound events name, and the materials of the rider and
/// traffic templates the selected level will race with (made now, which the first race would do).
class PreloadBridge final : public PreloadContent {
public:
    /// Makes it the running engine's (the engine's context holds it, so it ends with the engine).
    static void Install();

    std::vector<ClipStep> MusicClips() override;
    std::vector<ClipStep> SoundClips() override;
    std::vector<std::shared_ptr<Material>> RiderMaterials() override;
    std::vector<std::shared_ptr<Material>> TrafficMaterials() override;
};

} // namespace zorbel

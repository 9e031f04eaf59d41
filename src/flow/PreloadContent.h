#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace zorbel {

class FixedPreloadContent;
class Material;

/// What the warm-up before the home page warms, which the upper layers know: the music and the sounds (each
/// a step that loads one clip unless it is loaded already, and says whether it had work to do), and the
/// materials of the rider and traffic templates, one entry per occurrence, in the order they are met. The app
/// installs the real one; until it does the engine's stand-in has nothing to warm.
class PreloadContent {
public:
    /// Loads one clip if it is not loaded yet; true when it had to.
    using ClipStep = std::function<bool()>;

    virtual ~PreloadContent() = default;
    /// The menu, win, lost, level-menu, pause and garage music, in that order.
    virtual std::vector<ClipStep> MusicClips() = 0;
    /// Every clip of the sound events.
    virtual std::vector<ClipStep> SoundClips() = 0;
    /// For each motorcycle, its Otto rider then its Lola rider: every material of every mesh renderer.
    virtual std::vector<std::shared_ptr<Material>> RiderMaterials() = 0;
    /// For each traffic template: its renderers' materials, then its paint set, then its shadow's day and
    /// night materials.
    virtual std::vector<std::shared_ptr<Material>> TrafficMaterials() = 0;

    /// Makes `content` the running engine's (null: back to the stand-in). The caller keeps ownership.
    static void Install(PreloadContent* content);
    static PreloadContent& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedPreloadContent& StandIn();
};

/// The stand-in: lists set by hand (tests), empty by default.
class FixedPreloadContent final : public PreloadContent {
public:
    std::vector<ClipStep> MusicClips() override { return music; }
    std::vector<ClipStep> SoundClips() override { return sounds; }
    std::vector<std::shared_ptr<Material>> RiderMaterials() override { return riders; }
    std::vector<std::shared_ptr<Material>> TrafficMaterials() override { return traffic; }

    std::vector<ClipStep> music, sounds;
    std::vector<std::shared_ptr<Material>> riders, traffic;
};

} // namespace zorbel

#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/services/AdsService.h"

namespace zorbel {

class Scene;
class Text;

/// The game's own stand-in for a video advertisement, on the "Sponsor-Card" overlay: the game's logo and a
/// countdown of a few seconds with a close button. A rewarded card pays when it runs to its end; closed
/// earlier it does not. It tells the sponsor-card backend exactly once how it went, however it goes.
class SponsorCard : public Component {
public:
    static constexpr const char* SCENE_NAME = "Sponsor-Card";
    static constexpr float REWARDED_SECONDS = 5.0f;
    static constexpr float INTERSTITIAL_SECONDS = 3.0f;
    /// How long the end of the card stays before it goes by itself.
    static constexpr float END_HOLD_SECONDS = 0.8f;

    /// The backend's presenter: puts the card on screen for `placement`; false when it cannot.
    static bool Present(AdsService::Placement placement);
    static void Register();
    static void Build(Scene& scene);

    AdsService::Placement placement = AdsService::Placement::Rewarded;
    Ref<Text> countdown;
    Ref<Text> closeLabel;

    void Update() override;
    void OnDestroy() override;
    /// The close button.
    void Close();

    float duration() const;
    bool finished() const { return m_finished; }

private:
    void Finish(bool watched, bool unload);
    void Refresh();

    float m_time = 0.0f;
    bool m_finished = false;
};

} // namespace zorbel

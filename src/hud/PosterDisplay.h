#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "hud/LanguageSprite.h"

namespace zorbel {

/// The race poster: the big picture that flashes the wheelie, the fast zones and the combo milestones with a
/// "Splat" animation, and the fast zone's icon beside it. Both posters of the HUD (UI::GamePoster and
/// InGamePoster) are this, under their own names.
class PosterDisplay : public Component {
public:
    /// Which picture a poster state switches.
    enum class PosterImageKind { Poster, Icon };

    /// The animation trigger every poster request fires.
    static int SPLAT_ID();

    Ref<Image> posterImage;
    Ref<Image> iconImage;
    Ref<Animator> animator;
    Ref<Animator> animatorIconFastZone;
    std::shared_ptr<Sprite> fastZoneBeginIcon;
    std::shared_ptr<Sprite> fastZoneEndIcon;
    PosterText fastZoneBegin;
    PosterText fastZoneEnd;
    PosterText wheelie;
    std::shared_ptr<Sprite> combox10;
    std::shared_ptr<Sprite> combox25;
    std::shared_ptr<Sprite> combox50;
    std::shared_ptr<Sprite> combox100;

    /// The picture of `kind` (the PosterType values) for the stored language, and the splat.
    void SetPosterKind(int kind);
    /// Switches one of the two pictures on or off (for the poster's animation states).
    void ShowImage(PosterImageKind image, bool on);

    /// Poster requests so far (the splats fired).
    int splats() const { return m_splats; }

protected:
    PosterDisplay() = default;

private:
    void SetPicture(const std::shared_ptr<Sprite>& sprite);
    int m_splats = 0;
};

} // namespace zorbel

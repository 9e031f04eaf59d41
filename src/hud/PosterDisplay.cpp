/*
 * Turns a poster request into a sprite and animation triggers. SetPosterKind changes what the
 * images draw, while ShowImage, called from the animation states, decides whether their objects
 * are on. The two never touch each other's state, so a new picture may be set while its image is
 * still off.
 */
#include "hud/PosterDisplay.h"

#include "engine/GameObject.h"
#include "hud/UI/PosterType.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

int PosterDisplay::SPLAT_ID() {
    static const int id = Animator::StringToHash("Splat"); // a pure function of the name
    return id;
}

void PosterDisplay::SetPicture(const std::shared_ptr<Sprite>& sprite) {
    if (Image* image = posterImage.Get()) image->SetSprite(sprite);
}

// The count and the trigger come before the switch, so a kind without a picture still splats, and
// the image keeps the sprite of the request before it.
void PosterDisplay::SetPosterKind(int kind) {
    ++m_splats;
    if (Animator* a = animator.Get()) a->SetTrigger(SPLAT_ID());
    const std::int32_t language = LanguageManager::Shown();
    switch (static_cast<UI::PosterType>(kind)) {
    case UI::PosterType::FatZoneBegin:
    case UI::PosterType::FatZoneEnd: {
        const bool begin = static_cast<UI::PosterType>(kind) == UI::PosterType::FatZoneBegin;
        // The icon has an animator of its own, which the trigger fired above does not reach.
        if (Animator* a = animatorIconFastZone.Get()) a->SetTrigger(SPLAT_ID());
        if (Image* icon = iconImage.Get()) icon->SetSprite(begin ? fastZoneBeginIcon : fastZoneEndIcon);
        SetPicture(SpriteFor(begin ? fastZoneBegin : fastZoneEnd, language));
        break;
    }
    case UI::PosterType::Wheelie:
        SetPicture(SpriteFor(wheelie, language));
        break;
    case UI::PosterType::Combox10:
        SetPicture(combox10);
        break;
    case UI::PosterType::Combox25:
        SetPicture(combox25);
        break;
    case UI::PosterType::Combox50:
        SetPicture(combox50);
        break;
    case UI::PosterType::Combox100:
        SetPicture(combox100);
        break;
    default: // Excelent, None and anything else: the splat alone
        break;
    }
}

void PosterDisplay::ShowImage(PosterImageKind image, bool on) {
    Image* target = (image == PosterImageKind::Poster ? posterImage : iconImage).Get();
    // StatePosterImage asks on every update of its state, so SetActive is called only when the
    // switch really changes.
    if (target && target->gameObject()->activeSelf() != on) target->gameObject()->SetActive(on);
}

} // namespace zorbel

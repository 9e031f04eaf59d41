/*
 * Builds the race HUD in code and returns its canvas. Build makes the canvas and a safe area, then
 * one function per group hangs its pictures, labels and bars on that shared root. The control
 * components are added to the very label or image they drive, and those that need a second picture
 * or other settings get them right after creation. The poster group also builds two animation
 * graphs, one for its picture and one for its icon, and hands both animators to GamePoster.
 */
#include "hud/HudLayout.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "hud/HudWidgets.h"
#include "hud/PosterArt.h"
#include "hud/StatePosterImage.h"
#include "hud/UI/Controls/BonusInGame.h"
#include "hud/UI/Controls/ComboInGame.h"
#include "hud/UI/Controls/GameTime.h"
#include "hud/UI/Controls/HealthBar.h"
#include "hud/UI/Controls/HelmetShieldBar.h"
#include "hud/UI/Controls/MoneyInGame.h"
#include "hud/UI/Controls/Odo.h"
#include "hud/UI/Controls/RmpArrow.h"
#include "hud/UI/Controls/RoadLenght.h"
#include "hud/UI/Controls/Speed.h"
#include "hud/UI/Controls/WheelieBar.h"
#include "hud/UI/GamePoster.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

namespace {

using W = HudWidgets;
using Mode = AtlasText::WriteMode;

// Same order as the rows of TEXTS, which Entry is asked for by enumerator; change the two
// together.
enum class HudText { KmLeft, KmPerHour, Km };
constexpr PageText TEXTS[] = {{"hud_km_left", "KM LEFT"}, {"hud_km_per_hour", "KM/H"}, {"hud_km", "KM"}};

const Color HEALTH_GREEN{0.35f, 0.95f, 0.42f};
const Color HELMET_BLUE{0.45f, 0.8f, 1.0f};
const Color WHEELIE_ORANGE{1.0f, 0.62f, 0.12f};
const Color SOFT{0.82f, 0.88f, 1.0f};
const Color DIAL_TRACK{0.05f, 0.05f, 0.16f, 0.75f};
const Color REV_ARC{1.0f, 0.78f, 0.18f};

/// Adds a control showing figures to an atlas text made by HudWidgets.
template <typename T>
T* On(AtlasText* label) {
    return label->gameObject()->AddComponent<T>();
}

/// A picture that pops in, holds and shrinks away on "Splat"; the state switches `which` on while it plays.
std::shared_ptr<AnimatorController> SplatGraph(const std::string& path,
                                               PosterDisplay::PosterImageKind which) {
    // The scale starts at 0.2, overshoots to 1.22 at 0.12 s, settles at 1 by 0.24 s, holds until
    // 1.15 s and shrinks to 0 at 1.4 s. The last key sits at the clip's length, so a change to one
    // needs the other.
    auto clip = std::make_shared<AnimationClip>("Splat", 1.4f);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve(
            path, axis,
            AnimationCurve({{0.0f, 0.2f}, {0.12f, 1.22f}, {0.24f, 1.0f}, {1.15f, 1.0f}, {1.4f, 0.0f}}));
    auto graph = std::make_shared<AnimatorController>("Poster");
    graph->AddTrigger("Splat");
    // Both states get a StatePosterImage for the same picture and differ only in the flag: false
    // for Idle, true for Splat. The factory captures `which` by value and makes a new behaviour on
    // each call.
    graph->AddState("Idle").AddBehaviourFactory(
        [which] { return std::make_unique<StatePosterImage>(which, false); });
    graph->AddState("Splat", clip).AddBehaviourFactory([which] {
        return std::make_unique<StatePosterImage>(which, true);
    });
    // The trigger works from any state, Splat included, so a second poster during the first
    // restarts the pop instead of waiting for it to end.
    graph->AddAnyStateTransition("Splat")
        ->AddCondition(AnimatorConditionMode::If, 0.0f, "Splat")
        .canTransitionToSelf = true;
    AnimatorStateTransition* back = graph->AddTransition("Splat", "Idle");
    back->hasExitTime = true;
    // Exit time is a fraction of the clip, so 1.0 lets the full 1.4 s play before the return to
    // Idle.
    back->exitTime = 1.0f;
    return graph;
}

void Poster(Transform* root) {
    GameObject* go = UiFactory::CreateElement("Poster", root, W::CENTER, {0, 150}, {720, 270});
    UiFactory::Rect(go)->SetPivot(W::CENTER);
    auto* poster = go->AddComponent<UI::GamePoster>();
    Image* picture = W::Icon(go->transform(), "Picture", "white", W::CENTER, {0, 0}, {720, 270});
    // Picture and icon start inactive; the Splat state switches them on when it plays.
    picture->gameObject()->SetActive(false);
    // The icon has a root of its own because it needs its own Animator, whose clip scales a child
    // by name. The poster's clip touches only "Picture", so the two can play independently though
    // one root lies inside the other.
    GameObject* iconRoot =
        UiFactory::CreateElement("Icon Root", go->transform(), W::LEFT, {-40, 0}, {150, 150});
    UiFactory::Rect(iconRoot)->SetPivot(W::CENTER);
    Image* icon = W::Icon(iconRoot->transform(), "Icon", "icon_nitro", W::CENTER, {0, 0}, {150, 150});
    icon->gameObject()->SetActive(false);
    const PosterArt& art = PosterArt::Get();
    poster->posterImage = picture;
    poster->iconImage = icon;
    poster->wheelie = art.wheelie();
    poster->fastZoneBegin = art.fastZoneBegin();
    poster->fastZoneEnd = art.fastZoneEnd();
    poster->combox10 = art.combo(10);
    poster->combox25 = art.combo(25);
    poster->combox50 = art.combo(50);
    poster->combox100 = art.combo(100);
    poster->fastZoneBeginIcon = UiAtlas::Get().sprite("icon_nitro");
    poster->fastZoneEndIcon = UiAtlas::Get().sprite("icon_check");
    auto* animator = go->AddComponent<Animator>();
    // The path must match the name given to the child image above, or the scale curves find no
    // target. The same holds for "Icon" below.
    animator->SetRuntimeAnimatorController(SplatGraph("Picture", PosterDisplay::PosterImageKind::Poster));
    poster->animator = animator;
    auto* iconAnimator = iconRoot->AddComponent<Animator>();
    iconAnimator->SetRuntimeAnimatorController(SplatGraph("Icon", PosterDisplay::PosterImageKind::Icon));
    poster->animatorIconFastZone = iconAnimator;
}

void Health(Transform* root) {
    W::Icon(root, "Health Icon", "icon_health", W::TOP_LEFT, {62, -64}, {88, 88});
    Image* health = W::Bar(root, "Health", W::TOP_LEFT, {118, -34}, {430, 52}, HEALTH_GREEN);
    health->gameObject()->AddComponent<UI::Controls::HealthBar>();
    Image* helmet = W::Bar(root, "Helmet", W::TOP_LEFT, {118, -92}, {330, 34}, HELMET_BLUE);
    helmet->gameObject()->AddComponent<UI::Controls::HelmetShieldBar>();
}

void Clock(Transform* root) {
    W::Icon(root, "Clock Icon", "icon_clock", W::TOP, {-250, -78}, {84, 84});
    On<UI::Controls::GameTime>(
        W::Label(root, "Time", false, 0.92f, Mode::Right, W::TOP, {-160, -78}, "0:00.0"));
    On<UI::Controls::RoadLenght>(
        W::Label(root, "Road Left", false, 0.42f, Mode::Left, W::TOP, {0, -166}, "0.0"));
    // The unit is a label of its own at a fixed place, so it stays put when the figure beside it
    // changes width.
    W::Label(root, "Road Left Unit", true, 0.3f, Mode::Right, W::TOP, {54, -168},
             Entry(TEXTS, HudText::KmLeft), SOFT);
}

void Score(Transform* root) {
    W::Icon(root, "Coin Icon", "icon_coin", W::TOP_RIGHT, {-390, -60}, {76, 76});
    On<UI::Controls::MoneyInGame>(
        W::Label(root, "Coins", false, 0.5f, Mode::Right, W::TOP_RIGHT, {-316, -60}, "0/0"));
    W::Icon(root, "Combo Icon", "icon_star", W::TOP_RIGHT, {-390, -140}, {70, 70});
    On<UI::Controls::ComboInGame>(
        W::Label(root, "Combos", false, 0.5f, Mode::Right, W::TOP_RIGHT, {-316, -140}, "0/0"));
    AtlasText* bonus = W::Label(root, "Bonus", true, 0.5f, Mode::Right, W::TOP_RIGHT, {-316, -222}, "");
    // Unlike the other icons in this group, this one is a child of its label, so its offset counts
    // from the label and it follows the label's transform.
    W::Icon(bonus->transform(), "Bonus Icon", "icon_rocket", W::CENTER, {-50, 0}, {64, 64});
    auto* control = On<UI::Controls::BonusInGame>(bonus);
    control->startColor = Color(1.0f, 0.95f, 0.7f);
    control->endColor = Color(1.0f, 0.35f, 0.2f);
    // By the rule of HudDisplay::BonusScale, a start scale of 0.5 would reach this cap at a
    // multiplier of 3.
    control->endScale = 0.8f;
}

void Speedometer(Transform* root) {
    // Low and compact: the rider rides just above it.
    const float size = 240.0f;
    GameObject* dial = UiFactory::CreateElement("Speedometer", root, W::BOTTOM, {0, 8}, {size, size});
    Transform* d = dial->transform();
    Image* track = W::Icon(d, "Rev Track", "dial_ring", W::CENTER, {0, 0}, {size, size}, DIAL_TRACK);
    track->SetType(Image::Type::Filled);
    track->SetFillMethod(Image::FillMethod::Radial360);
    track->SetFillOrigin(0);
    // Three quarters of the ring, or 270 degrees, form the fixed background of the rev display.
    track->SetFillAmount(0.75f);
    Image* arc = W::Icon(d, "Rev Arc", "dial_ring", W::CENTER, {0, 0}, {size, size}, REV_ARC);
    arc->SetType(Image::Type::Filled);
    // Fill method and origin must equal the track's, so that the arc grows along the same part of
    // the ring. It starts empty and is handed to RmpArrow together with the needle.
    arc->SetFillMethod(Image::FillMethod::Radial360);
    arc->SetFillOrigin(0);
    arc->SetFillAmount(0.0f);
    // The needle's length is 240 * 0.45 = 108, a little less than the dial's radius of 120, and it
    // scales along if `size` changes.
    GameObject* needle = UiFactory::CreateElement("Rev Needle", d, W::CENTER, {0, 0}, {8, size * 0.45f});
    needle->AddComponent<UI::Controls::RmpArrow>()->arc = arc;
    On<UI::Controls::Speed>(W::Label(d, "Speed", false, 0.78f, Mode::Center, W::CENTER, {0, 14}, "0"));
    W::Label(d, "Speed Unit", true, 0.24f, Mode::Center, W::CENTER, {0, -48},
             Entry(TEXTS, HudText::KmPerHour), SOFT);
    // Odometer and unit hang from the root and not from the dial, so their offsets count from the
    // bottom of the safe area and moving the dial leaves them behind.
    On<UI::Controls::Odo>(W::Label(root, "Odometer", false, 0.3f, Mode::Left, W::BOTTOM, {-170, 30}, "0"));
    W::Label(root, "Odometer Unit", true, 0.22f, Mode::Right, W::BOTTOM, {-146, 29},
             Entry(TEXTS, HudText::Km), SOFT);

    // W::Bar returns the filling image and passes the frame back through this pointer. WheelieBar
    // sits on the first and also needs the second, so the call must come before emptyBar is set.
    Image* frame = nullptr;
    Image* wheelie = W::Bar(root, "Wheelie", W::BOTTOM, {160, 24}, {44, 200}, WHEELIE_ORANGE,
                            Image::FillMethod::Vertical, Image::OriginBottom, &frame);
    auto* bar = wheelie->gameObject()->AddComponent<UI::Controls::WheelieBar>();
    bar->emptyBar = frame;
}

} // namespace

GameObject* HudLayout::Build() {
    GameObject* canvas = UiFactory::CreateCanvas("Control-HUD Canvas", {1920, 1080}, 1.0f, SORTING_ORDER);
    GameObject* safe = UiFactory::CreateStretched("Safe Area", canvas->transform());
    // All groups are anchored inside this object and not to the canvas, so corner elements keep to
    // the safe area.
    safe->AddComponent<SafeArea>();
    Transform* root = safe->transform();
    Health(root);
    Clock(root);
    Score(root);
    Speedometer(root);
    Poster(root);
    return canvas;
}

} // namespace zorbel

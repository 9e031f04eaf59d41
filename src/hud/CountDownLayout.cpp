/*
 * Builds the two countdown pages in code, including their animation clips. Each page is a canvas
 * with a safe area, below which one object carries the Animator and a child label per figure.
 * Figure adds the curves that switch a label on for its time slot and scale it, and the clip finds
 * the label by its object name. On the start page CountDownState ends the countdown; on the last
 * seconds' page CountDownTime does.
 */
#include "hud/CountDownLayout.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "hud/CountDownStartGame.h"
#include "hud/CountDownState.h"
#include "hud/CountDownTime.h"
#include "hud/HudWidgets.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"

namespace zorbel {

namespace {

using W = HudWidgets;

enum class CountdownText { Go };
constexpr PageText TEXTS[] = {{"countdown_go", "GO!"}};

// As a tangent, infinity makes the curve jump at a key instead of sloping towards it, which an
// on/off value needs.
constexpr float STEP = std::numeric_limits<float>::infinity();

/// `path` is on from `from` to `to` seconds and off otherwise.
AnimationCurve OnBetween(float from, float to, float length) {
    // For the slot 0.8 to 1.6 the keys are 0 at 0 s, 1 at 0.8 s and 0 at 1.6 s. A slot starting at
    // 0 begins with 1, and one reaching the clip's end gets no switch-off key.
    std::vector<Keyframe> keys{{0.0f, from <= 0.0f ? 1.0f : 0.0f, STEP, STEP}};
    if (from > 0.0f) keys.push_back({from, 1.0f, STEP, STEP});
    if (to < length) keys.push_back({to, 0.0f, STEP, STEP});
    return AnimationCurve(std::move(keys));
}

/// A figure that lands big and settles while it shows.
void Figure(AnimationClip& clip, const std::string& path, float from, float to, float pop) {
    clip.SetCurve(path, "active", OnBetween(from, to, clip.length()));
    // The figure reaches normal size after 30 % of its slot: from 0.8 to 1.6 that is 0.8 + 0.24 =
    // 1.04 s.
    const float land = from + (to - from) * 0.3f;
    std::vector<Keyframe> keys;
    // The outer keys hold the scale before and after the slot. They are left out where the slot
    // touches the clip's start or end, so no two keys share a time.
    if (from > 0.0f) keys.push_back({0.0f, pop});
    keys.push_back({from, pop});
    keys.push_back({land, 1.0f});
    keys.push_back({to, 0.86f});
    if (to < clip.length()) keys.push_back({clip.length(), 0.86f});
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip.SetCurve(path, axis, AnimationCurve(keys));
}

GameObject* Page(const std::string& name) {
    GameObject* canvas =
        UiFactory::CreateCanvas(name + " Canvas", {1920, 1080}, 1.0f, CountDownLayout::SORTING_ORDER);
    // Both builders fetch this object as child 0 of the canvas, so it must stay the first child.
    GameObject* safe = UiFactory::CreateStretched("Safe Area", canvas->transform());
    safe->AddComponent<SafeArea>();
    return canvas;
}

} // namespace

GameObject* CountDownLayout::BuildStart() {
    GameObject* canvas = Page("Count Down");
    canvas->AddComponent<CountDownStartGame>();
    Transform* safe = canvas->transform()->GetChild(0);
    GameObject* countdown = UiFactory::CreateElement("Countdown", safe, W::CENTER, {0, 60}, {600, 400});
    UiFactory::Rect(countdown)->SetPivot(W::CENTER);

    auto clip = std::make_shared<AnimationClip>("CountDown", START_LENGTH);
    const char* figures[] = {"3", "2", "1", "GO!"}; // the objects' names, which the clip animates
    const Color tints[] = {Color::white, Color::white, Color::white, Color(0.6f, 1.0f, 0.55f)};
    for (int i = 0; i < 4; ++i) {
        AtlasText* label =
            i < 3 ? W::Label(countdown->transform(), figures[i], true, 2.2f, AtlasText::WriteMode::Center,
                             W::CENTER, {0, 0}, figures[i], tints[i])
                  : W::Label(countdown->transform(), figures[i], true, 1.8f, AtlasText::WriteMode::Center,
                             W::CENTER, {0, 0}, Entry(TEXTS, CountdownText::Go), tints[i]);
        label->gameObject()->SetActive(false);
        const float from = FIGURE_SECONDS * static_cast<float>(i);
        // GO! starts at 3 * 0.8 = 2.4 s and runs to the clip's end at about 3.37 s, but
        // CountDownState hides the whole countdown just after 3 s.
        const float to = i < 3 ? from + FIGURE_SECONDS : START_LENGTH;
        Figure(*clip, figures[i], from, to, 1.8f);
    }
    auto graph = std::make_shared<AnimatorController>("Count Down");
    graph->AddState("CountDown", clip).AddBehaviour<CountDownState>();
    countdown->AddComponent<Animator>()->SetRuntimeAnimatorController(graph);
    return canvas;
}

GameObject* CountDownLayout::BuildLastSeconds() {
    GameObject* canvas = Page("Count Down 10");
    Transform* safe = canvas->transform()->GetChild(0);
    GameObject* page = UiFactory::CreateElement("Count Down 10", safe, W::TOP, {0, -330}, {400, 240});
    UiFactory::Rect(page)->SetPivot(W::CENTER);

    // The clip takes its length from CountDownTime, so the animation and the page's switch-off use
    // the same ten seconds.
    const float length = CountDownTime::DURATION;
    auto clip = std::make_shared<AnimationClip>("Last Seconds", length);
    for (int i = 0; i < 10; ++i) {
        // Counts down as i goes up: i = 0 shows "10" from 0 to 1 s, and i = 9 shows "1" from 9 to
        // 10 s.
        const std::string figure = std::to_string(10 - i);
        AtlasText* label = W::Label(page->transform(), figure, true, 1.1f, AtlasText::WriteMode::Center,
                                    W::CENTER, {0, 0}, figure, Color(1.0f, 0.42f, 0.32f, 0.92f));
        label->gameObject()->SetActive(false);
        Figure(*clip, figure, static_cast<float>(i), static_cast<float>(i + 1), 1.6f);
    }
    auto graph = std::make_shared<AnimatorController>("Count Down 10");
    graph->AddState("LastSeconds", clip);
    page->AddComponent<Animator>()->SetRuntimeAnimatorController(graph);
    // Added after the Animator, because CountDownTime looks for it in Awake.
    page->AddComponent<CountDownTime>();
    return canvas;
}

} // namespace zorbel

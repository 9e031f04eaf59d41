/*
 * Shows unlocked achievements one at a time in a fading banner. Awake builds a hidden canvas and
 * subscribes to the unlock event; OnUnlocked only queues a name, and Update takes names from that
 * queue and drives the fade. The name on show doubles as the state: while it is empty, the banner
 * is idle and the next name may start.
 */
#include "services/AchievementToast.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progress/GamePrefs.h"
#include "services/GoogleAchievements.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"

namespace zorbel {

namespace {

enum class ToastText { Unlocked };
constexpr PageText TEXTS[] = {{"achievement_unlocked", "ACHIEVEMENT UNLOCKED"}};

constexpr int TOAST_ORDER = 70;

} // namespace

void AchievementToast::Awake() {
    using F = UiFactory;
    GameObject* canvas = F::CreateCanvas("Achievement Toast", {1920, 1080}, 1.0f, TOAST_ORDER);
    DontDestroyOnLoad(canvas);
    m_canvas = canvas;
    m_group = canvas->AddComponent<CanvasGroup>();
    m_group->alpha = 0.0f;
    // The banner lies over whatever is on screen, so it must let input through to what is below.
    m_group->blocksRaycasts = false;
    m_group->interactable = false;
    Image* banner =
        F::CreateImage("Banner", canvas->transform(), "panel", {0.5f, 1.0f}, {0, -24}, {760, 120});
    banner->rectTransform()->SetPivot({0.5f, 1.0f});
    banner->SetRaycastTarget(false);
    Image* icon = F::CreateImage("Icon", banner->transform(), "icon_star", {0, 0.5f}, {28, 0}, {84, 84},
                                 ServicePageKit::GOLD);
    icon->rectTransform()->SetPivot({0, 0.5f});
    icon->SetRaycastTarget(false);
    m_title =
        ServicePageKit::Label(banner->transform(), Say(TEXTS, ToastText::Unlocked), 26, {0, 1}, {130, -16},
                              {600, 36}, TextAnchor::MiddleLeft, ServicePageKit::GOLD, 2.0f);
    m_title->rectTransform()->SetPivot({0, 1});
    m_name = ServicePageKit::Label(banner->transform(), "", 42, {0, 0}, {130, 16}, {600, 56},
                                   TextAnchor::MiddleLeft, Color::white, 3.0f);
    m_name->rectTransform()->SetPivot({0, 0});
    Keep(GoogleAchievements::onUnlocked().Subscribe(
        Delegate<std::string_view>::From<&AchievementToast::OnUnlocked>(this)));
}

void AchievementToast::OnDestroy() {
    // The canvas is an object of its own, kept across scene loads, so it has to be destroyed
    // explicitly.
    if (GameObject* canvas = m_canvas.Get()) Destroy(canvas);
}

void AchievementToast::OnUnlocked(std::string_view key) {
    const ServiceCatalogue::Entry* entry = OnlineServices::Catalogue().Find(key);
    // A key without a catalogue entry is shown as it stands. The language is read at the unlock,
    // so a queued name keeps it even if the setting changes.
    m_waiting.push_back(entry ? entry->name.For(GamePrefs::Language()) : std::string(key));
}

void AchievementToast::Update() {
    CanvasGroup* group = m_group.Get();
    if (!group) return;
    if (m_showing.empty()) {
        if (m_waiting.empty()) return;
        m_showing = m_waiting.front();
        m_waiting.pop_front();
        m_time = 0.0f;
        if (Text* name = m_name.Get()) name->SetText(m_showing);
    }
    // Unscaled time keeps the banner moving while the game's time scale is 0.
    m_time += Time::unscaledDeltaTime();
    const float in = std::clamp(m_time / FADE_SECONDS, 0.0f, 1.0f);
    const float out = std::clamp((SHOW_SECONDS - m_time) / FADE_SECONDS, 0.0f, 1.0f);
    // The smaller ramp wins: the alpha is 0.2 at 0.07 s, 1 in the middle and 0.2 again at 3.43 s.
    group->alpha = std::min(in, out);
    if (m_time >= SHOW_SECONDS) {
        m_showing.clear();
        group->alpha = 0.0f;
    }
}

} // namespace zorbel

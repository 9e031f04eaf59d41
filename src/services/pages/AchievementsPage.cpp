/*
 * Shows the achievements as a scrolling overlay page, one row for each, with a summary line above.
 * Build lays out the fixed parts and asks GoogleAchievements for a fresh list; Start fills the
 * page with what is known already, and Update fills it again whenever the list's version changes.
 * Names and descriptions come from the catalogue and progress from the service's states, joined by
 * the service's identifier.
 */
#include "services/pages/AchievementsPage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/GoogleAchievements.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {

// The enumerators stand in the order of the rows in TEXTS, which Say looks up by them, so a new
// text has to go into both at the same place.
enum class AchievementsText { Title, Summary, Unlocked, Locked, Close, Empty };
constexpr PageText TEXTS[] = {
    {"achievements_title", "ACHIEVEMENTS"},    {"achievements_summary", "{0} OF {1} UNLOCKED"},
    {"achievements_unlocked", "UNLOCKED {0}"}, {"achievements_locked", "LOCKED"},
    {"achievements_close", "CLOSE"},           {"achievements_empty", "NO ACHIEVEMENTS YET"},
};

// Replaces the first "{0}" and the first "{1}": "{0} OF {1} UNLOCKED" with 3 and 26 becomes "3 OF
// 26 UNLOCKED". A translation that lacks a placeholder is shown without that value.
std::string Fill2(std::string text, const std::string& a, const std::string& b = {}) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

// Builds one row below `list`: icon, name, description, date or "locked", and a progress bar if
// the achievement counts steps. Nothing in it is updated later; Fill throws the rows away and
// makes new ones.
void Row(Transform* list, const ServiceCatalogue::Entry& entry, const AchievementState& state, int language) {
    using F = UiFactory;
    GameObject* row = GameObject::Create(entry.key, list);
    F::Rect(row)->SetPivot({0.5f, 0.5f});
    Image* bg = row->AddComponent<Image>();
    bg->SetSprite(UiAtlas::Get().sprite("panel_light"));
    bg->SetType(Image::Type::Sliced);
    bg->SetColor(state.unlocked ? Color(1.0f, 0.96f, 0.84f) : Color(0.78f, 0.8f, 0.9f));
    bg->SetRaycastTarget(false);
    Image* icon = F::CreateImage("Icon", row->transform(), "icon_star", {0, 0.5f}, {18, 0}, {92, 92},
                                 state.unlocked ? Color::white : Color(0.35f, 0.35f, 0.5f, 0.6f));
    // Pivot and anchor are the same point here and in the parts below, so each offset is a gap
    // from that edge or corner. The icon covers 18 to 110 from the left, and the texts start clear
    // of it at 130.
    icon->rectTransform()->SetPivot({0, 0.5f});
    icon->SetRaycastTarget(false);
    Text* name = ServicePageKit::Label(row->transform(), entry.name.For(language), 36, {0, 1}, {130, -12},
                                       {640, 46}, TextAnchor::MiddleLeft, ServicePageKit::INK);
    name->rectTransform()->SetPivot({0, 1});
    Text* description =
        ServicePageKit::Label(row->transform(), entry.description.For(language), 24, {0, 0}, {130, 12},
                              {680, 56}, TextAnchor::UpperLeft, Color(0.25f, 0.25f, 0.45f));
    description->rectTransform()->SetPivot({0, 0});
    description->SetWrap(true);
    const std::string when =
        state.unlocked ? Fill2(Say(TEXTS, AchievementsText::Unlocked), ServicePageKit::Date(state.unlockedAt))
                       : Say(TEXTS, AchievementsText::Locked);
    Text* date = ServicePageKit::Label(
        row->transform(), when, 24, {1, 1}, {-24, -14}, {300, 36}, TextAnchor::MiddleRight,
        state.unlocked ? Color(0.7f, 0.45f, 0.05f) : Color(0.35f, 0.35f, 0.55f));
    date->rectTransform()->SetPivot({1, 1});
    // A plain achievement has 0 total steps and gets no bar, which also keeps the division below
    // from having a zero divisor.
    if (state.totalSteps > 0) {
        Image* frame = F::CreateImage("Steps", row->transform(), "bar_frame", {1, 0}, {-24, 18}, {280, 40});
        frame->rectTransform()->SetPivot({1, 0});
        frame->SetRaycastTarget(false);
        // The fill is inset by 8 at both ends of the frame: 8 + 264 + 8 = 280.
        Image* fill = F::CreateImage("Fill", frame->transform(), "bar_fill", {0, 0.5f}, {8, 0}, {264, 24},
                                     ServicePageKit::GOLD);
        fill->rectTransform()->SetPivot({0, 0.5f});
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        // The casts keep the fraction: 7 of 10 steps gives 0.7, where whole numbers would give 0.
        // A count above the total stops at a full bar.
        fill->SetFillAmount(std::clamp(float(state.currentSteps) / float(state.totalSteps), 0.0f, 1.0f));
        fill->SetRaycastTarget(false);
        ServicePageKit::Label(
            frame->transform(),
            ServicePageKit::Count(state.currentSteps) + " / " + ServicePageKit::Count(state.totalSteps), 22,
            {0.5f, 0.5f}, {0, 1}, {280, 40}, TextAnchor::MiddleCenter, Color::white, 2.0f);
    }
}

} // namespace

// Ties the scene's name to Build, so it has to run before the page is first opened by that name.
void AchievementsPage::Register() {
    SceneManager::Register(GoogleAchievements::SCENE_NAME, &AchievementsPage::Build);
}

// `summary` and `list` are set here because Fill writes through them.
void AchievementsPage::Build(Scene&) {
    GameObject* canvas = ServicePageKit::Overlay("Achievements", ServicePageKit::PAGE_ORDER);
    auto* page = canvas->AddComponent<AchievementsPage>();
    Transform* panel =
        ServicePageKit::Panel(canvas->transform(), Say(TEXTS, AchievementsText::Title), {1320, 960});
    page->summary = ServicePageKit::Label(panel, "", 28, {0.5f, 1.0f}, {0, -92}, {1000, 40},
                                          TextAnchor::MiddleCenter, ServicePageKit::SOFT, 2.0f);
    page->list = ServicePageKit::List(panel, 40, 140, 130, 132);
    // The button captures the page as a plain pointer; both sit under the same canvas.
    ServicePageKit::Button(panel, Say(TEXTS, AchievementsText::Close), "blue", {0.5f, 0.0f}, {0, 70},
                           {320, 88}, [page] { page->Close(); });
    // The list is fetched afresh each time the page opens.
    GoogleAchievements::ReloadAttachments();
}

// Fills without waiting for the reload, so a list fetched earlier is on show in the meantime.
void AchievementsPage::Start() {
    Fill();
}

// Comparing versions keeps the rows from being rebuilt every frame.
void AchievementsPage::Update() {
    if (GoogleAchievements::listVersion() != m_version) Fill();
}

void AchievementsPage::Fill() {
    // The version is noted before anything can return early, so a list that is gone is not tried
    // again until the version changes.
    m_version = GoogleAchievements::listVersion();
    Transform* content = list.Get();
    if (!content) return;
    ServicePageKit::Clear(content);
    m_rows = 0;
    const int language = LanguageManager::Shown();
    int unlocked = 0;
    const auto& states = GoogleAchievements::m_achievemnts();
    // Rows follow the catalogue's order, whatever order the states arrive in.
    for (const ServiceCatalogue::Entry& entry : OnlineServices::Catalogue().achievements()) {
        auto state = std::find_if(states.begin(), states.end(),
                                  [&](const AchievementState& s) { return s.id == entry.id; });
        // An entry the service has no state for gets no row and is not counted: with 26 entries
        // and 20 states, the summary says "OF 20".
        if (state == states.end()) continue;
        Row(content, entry, *state, language);
        ++m_rows;
        unlocked += state->unlocked ? 1 : 0;
    }
    // No rows means that no states have come yet or none match, and the "empty" text replaces a
    // count of 0 of 0.
    if (Text* text = summary.Get())
        text->SetText(m_rows == 0 ? Say(TEXTS, AchievementsText::Empty)
                                  : Fill2(Say(TEXTS, AchievementsText::Summary), std::to_string(unlocked),
                                          std::to_string(m_rows)));
}

void AchievementsPage::Close() {
    // The test makes closing a scene that is no longer loaded a call without effect.
    if (SceneManager::IsLoaded(GoogleAchievements::SCENE_NAME))
        SceneManager::UnloadSceneAsync(GoogleAchievements::SCENE_NAME);
}

} // namespace zorbel

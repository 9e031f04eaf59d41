/*
 * Shows the player's best times as a scrolling list, one row for each board that is both in the
 * catalogue and in the scores received. Build makes the empty page, Start asks the games service
 * for the scores, and Fill replaces the rows when they arrive. The catalogue gives the names and
 * the order, the service gives the times, and the two are matched by id. The scores on display are
 * also kept in m_shown, in row order.
 */
#include "services/pages/LeaderboardsPage.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/GoogleLeaderboard.h"
#include "services/OnlineServices.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/ServicePageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {

namespace {

// The members stand in the same order as the entries of TEXTS, so add or move both together.
enum class BoardsText { Title, Note, NoTime, Set, Close };
constexpr PageText TEXTS[] = {
    {"leaderboards_title", "LEADERBOARDS"},  {"leaderboards_note", "YOUR BEST TOTAL TIMES ON THIS MACHINE"},
    {"leaderboards_no_time", "NO TIME YET"}, {"leaderboards_set", "SET {0}"},
    {"leaderboards_close", "CLOSE"},
};

void Row(Transform* list, const ServiceCatalogue::Entry& entry, const LeaderboardEntry& score, bool marked,
         int language) {
    using F = UiFactory;
    GameObject* row = GameObject::Create(entry.key, list);
    F::Rect(row)->SetPivot({0.5f, 0.5f});
    Image* bg = row->AddComponent<Image>();
    bg->SetSprite(UiAtlas::Get().sprite("panel_light"));
    bg->SetType(Image::Type::Sliced);
    // The board the page was opened at gets a warm yellow background, the others a pale blue one.
    bg->SetColor(marked ? Color(1.0f, 0.93f, 0.7f) : Color(0.9f, 0.92f, 1.0f));
    bg->SetRaycastTarget(false);
    Image* icon = F::CreateImage("Icon", row->transform(), "icon_clock", {0, 0.5f}, {18, 0}, {72, 72});
    icon->rectTransform()->SetPivot({0, 0.5f});
    icon->SetRaycastTarget(false);
    Text* name = ServicePageKit::Label(row->transform(), entry.name.For(language), 34, {0, 0.5f}, {110, 0},
                                       {560, 50}, TextAnchor::MiddleLeft, ServicePageKit::INK);
    name->rectTransform()->SetPivot({0, 0.5f});
    // The time hangs from the row's top right corner and the date stands on its bottom right
    // corner. A board without a time gets a smaller, greyer text here and no date.
    Text* best = ServicePageKit::Label(
        row->transform(),
        score.hasScore ? LeaderboardsPage::ScoreText(score.best) : Say(TEXTS, BoardsText::NoTime),
        score.hasScore ? 40 : 28, {1, 1}, {-28, -10}, {420, 50}, TextAnchor::MiddleRight,
        score.hasScore ? Color(0.75f, 0.42f, 0.02f) : Color(0.4f, 0.4f, 0.6f));
    best->rectTransform()->SetPivot({1, 1});
    if (score.hasScore) {
        std::string set = Say(TEXTS, BoardsText::Set);
        set.replace(set.find("{0}"), 3, ServicePageKit::Date(score.reportedAt));
        Text* date = ServicePageKit::Label(row->transform(), set, 22, {1, 0}, {-28, 10}, {420, 32},
                                           TextAnchor::MiddleRight, Color(0.35f, 0.35f, 0.55f));
        date->rectTransform()->SetPivot({1, 0});
    }
}

} // namespace

// Cuts to tenths instead of rounding, so a time never reads longer than it was: 59999 ms gives
// "0:59.9". Hours appear only from 3600 seconds on: 83456 ms gives "1:23.4" and 3723400 ms gives
// "1:02:03.4". A negative time counts as zero and gives "0:00.0".
std::string LeaderboardsPage::ScoreText(std::int64_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    const std::int64_t tenths = milliseconds / 100;
    const std::int64_t seconds = tenths / 10;
    char text[48];
    if (seconds >= 3600)
        std::snprintf(text, sizeof(text), "%lld:%02lld:%02lld.%lld", (long long)(seconds / 3600),
                      (long long)(seconds / 60 % 60), (long long)(seconds % 60), (long long)(tenths % 10));
    else
        std::snprintf(text, sizeof(text), "%lld:%02lld.%lld", (long long)(seconds / 60),
                      (long long)(seconds % 60), (long long)(tenths % 10));
    return text;
}

void LeaderboardsPage::Register() {
    SceneManager::Register(GoogleLeaderboard::SCENE_NAME, &LeaderboardsPage::Build);
}

void LeaderboardsPage::Build(Scene&) {
    GameObject* canvas = ServicePageKit::Overlay("Leaderboards", ServicePageKit::PAGE_ORDER);
    auto* page = canvas->AddComponent<LeaderboardsPage>();
    Transform* panel = ServicePageKit::Panel(canvas->transform(), Say(TEXTS, BoardsText::Title), {1220, 960});
    ServicePageKit::Label(panel, Say(TEXTS, BoardsText::Note), 26, {0.5f, 1.0f}, {0, -92}, {1000, 40},
                          TextAnchor::MiddleCenter, ServicePageKit::SOFT, 2.0f);
    page->list = ServicePageKit::List(panel, 40, 140, 130, 100);
    // The raw pointer is enough here: the page is a component of the canvas that the button stands
    // on.
    ServicePageKit::Button(panel, Say(TEXTS, BoardsText::Close), "blue", {0.5f, 0.0f}, {0, 70}, {320, 88},
                           [page] { page->Close(); });
}

void LeaderboardsPage::Start() {
    GamesService* games = OnlineServices::Current().games;
    // Without a games service the page stays open with an empty list.
    if (!games) return;
    // The scores may arrive after the page is gone. The weak pointer expires together with
    // m_alive, so it must be checked before `this` is used.
    games->LoadScores([this, alive = std::weak_ptr<char>(m_alive)](std::vector<LeaderboardEntry> scores) {
        if (!alive.expired()) Fill(scores);
    });
}

void LeaderboardsPage::Fill(const std::vector<LeaderboardEntry>& scores) {
    Transform* content = list.Get();
    if (!content) return;
    ServicePageKit::Clear(content);
    // Cleared together with the rows, so that m_shown keeps matching what the list displays.
    m_shown.clear();
    const std::string marked = GoogleLeaderboard::shownBoard();
    std::vector<const ServiceCatalogue::Entry*> order;
    for (const ServiceCatalogue::Entry& e : OnlineServices::Catalogue().leaderboards())
        order.push_back(&e);
    // Brings the marked board to the front and keeps the others in catalogue order: A, B, C with C
    // marked becomes C, A, B. If no key matches, the order stays as it was.
    std::stable_partition(order.begin(), order.end(),
                          [&](const ServiceCatalogue::Entry* e) { return e->key == marked; });
    const int language = LanguageManager::Shown();
    for (const ServiceCatalogue::Entry* entry : order) {
        auto score = std::find_if(scores.begin(), scores.end(),
                                  [&](const LeaderboardEntry& s) { return s.id == entry->id; });
        // A board missing from the scores gets no row at all, unlike one that is present with
        // hasScore false, which reads "NO TIME YET".
        if (score == scores.end()) continue;
        Row(content, *entry, *score, entry->key == marked, language);
        m_shown.push_back(*score);
    }
}

void LeaderboardsPage::Close() {
    if (SceneManager::IsLoaded(GoogleLeaderboard::SCENE_NAME))
        SceneManager::UnloadSceneAsync(GoogleLeaderboard::SCENE_NAME);
}

} // namespace zorbel

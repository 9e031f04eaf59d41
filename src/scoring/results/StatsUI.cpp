/*
 * Fills the results page from the finished race, pays the skull bonus and carries out the
 * animation steps a timeline calls. Start does the lasting work at once: it evaluates the goals,
 * stores the bonus and reports the win. The steps then only replay this on screen, with m_money as
 * the total shown so far and m_skullCount deciding which skulls light, so leaving early loses no
 * coins. The buttons at the end share one latch, so only the first accepted press leaves the page.
 */
#include "scoring/results/StatsUI.h"

#include <algorithm>
#include <string>

#include "core/Game.h"
#include "core/GameAudio.h"
#include "core/GameServices.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "progress/GamePrefs.h"
#include "progress/SaveLimits.h"
#include "rider/Player.h"
#include "rider/PlayerShield.h"
#include "scoring/MoneyManager.h"
#include "scoring/Stats.h"
#include "scoring/results/StatsAnimationCoins.h"
#include "scoring/results/StatsCheck.h"
#include "scoring/results/StatsNumberText.h"
#include "scoring/results/StatsSkull.h"
#include "scoring/results/StatsUpdateText.h"
#include "ui/StringUtility.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

namespace {

void SetLabel(const Ref<AtlasText>& label, const std::string& text) {
    if (AtlasText* atlas = label.Get()) {
        atlas->text = text;
        atlas->RefreshText();
    }
}

// A goal of the level as the page writes it; a negative coin goal keeps its sign.
std::string SignedGrouped(int value) {
    // Widened to 64 bits before negating, because the lowest int has no positive counterpart in
    // int. -1500 becomes "-1.500".
    return value < 0 ? "-" + StatsNumberText::Grouped(std::uint64_t(-std::int64_t(value)))
                     : StatsNumberText::Grouped(std::uint64_t(value));
}

// Guards the uses of the stored progress: without it the page still shows the race but pays, saves
// and reports nothing.
bool HasRecord() {
    return GamePrefs::instance != nullptr;
}

} // namespace

std::uint64_t StatsUI::RunCoins() const {
    const MoneyManager* coins = m_moneyManager.Get();
    // Zero stands for a missing counter as well as an empty one; Start tells them apart by testing
    // the pointer.
    return coins ? coins->MoneyInGame() : 0;
}

void StatsUI::Awake() {
    coinRollEffect.emplace(*gameObject(), "ui_coin_roll", "UI");
    perfectEffect.emplace(*gameObject(), "ui_perfect", "UI");
}

void StatsUI::Start() {
    Stats* stats = GameObject::FindObjectOfType<Stats>();
    m_stats = stats;
    m_moneyManager = stats ? stats->GetComponent<MoneyManager>() : nullptr;
    const MoneyManager* coins = m_moneyManager.Get();
    const bool record = HasRecord();
    const Level& level = LevelFlow::Current().CurrentLevel();
    const float raced = Game::transcurrentTime;

    // Without a race time the label keeps the text it already has.
    if (raced != 0.0f) SetLabel(time, StringUtility::TimeToString(raced));
    if (stats) SetLabel(maxCombo, std::to_string(stats->Combos()));
    if (stats && record) {
        GamePrefs::SetLevelLastCombo(level.levelName, stats->MaxCombos());
        if (StatsGoals::CombosMet(stats->Combos(), level.minCombo))
            GamePrefs::SetLevelSkull(level.levelName, SkullType::Combo);
        GamePrefs::SetLastSkullCombo(StatsGoals::CombosMet(stats->MaxCombos(), level.minCombo));
    }
    if (record)
        SetLabel(countSkull, StatsNumberText::Grouped(std::uint64_t(std::max(0, GamePrefs::Skulls()))));
    // Shown again over the same race, the total leaves out what this race was paid already, so the count-up
    // runs as the first time and lands on the stored total.
    const PaidBonus paid = record ? s_paidBonus.Get() : PaidBonus{false, 0};
    // Read before the bonus is stored below, so the skull steps still have something to add. With
    // 1300 stored, 300 of it paid for this race, it is 1000.
    m_money = record ? SaveLimits::Sub(GamePrefs::Money(), paid.coins) : 0;
    if (record && coins) {
        // The stored total already holds the run's coins, so they come off for the opening figure:
        // with m_money 1000 and 250 coins it opens on 750, and StartCoinAnimation counts it to
        // 1000.
        if (StatsUpdateText* total = totalMoneyText.Get())
            total->SetText(SaveLimits::Sub(m_money, RunCoins()), false);
        if (StatsUpdateText* run = moneyText.Get()) run->SetText(0, false);
    } else if (StatsUpdateText* total = totalMoneyText.Get()) {
        // Without the run's coins the total before the run is the stored one; left unset, the timeline
        // would count it all the way up from zero.
        total->SetText(m_money, false);
    }
    GameAudio::Current().MuteSFX();

    StatsGoals::Run run;
    run.time = raced;
    run.hasCoins = coins != nullptr;
    run.coins = RunCoins();
    run.hasCombos = stats != nullptr;
    run.combos = stats ? stats->Combos() : 0;
    // Evaluated before the payout and the report, which both use the skull count.
    m_goals = StatsGoals::Evaluate(level, run);
    m_skullCount = m_goals.skullCount;
    if (raced != 0.0f && timeCheck) timeCheck->SetSprite(m_goals.time);
    if (coins && coinCheck) coinCheck->SetSprite(m_goals.coins);
    if (stats && comboCheck) comboCheck->SetSprite(m_goals.combos);

    SetLabel(timeObjective, StringUtility::TimeToString(level.minTime));
    SetLabel(coinObjective, SignedGrouped(level.minCoins));
    SetLabel(comboObjective, std::to_string(level.minCombo));
    // The bonus labels stay hidden until OnExtraMoneyForSkull shows them.
    for (SkullStats s : {SkullStats::A, SkullStats::B, SkullStats::C})
        if (GameObject* label = LabelOf(s)) label->SetActive(false);

    // Pays and reports once per race: showing the page again finds the bonus marked as paid and
    // skips both.
    if (record && !paid.paid) {
        const std::uint64_t before = GamePrefs::Money();
        GamePrefs::SetMoney(SaveLimits::Add(before, StatsGoals::Bonus(extraMoneyBySkull, m_skullCount)));
        // Remembers what the stored total really grew by, not the computed bonus, so subtracting
        // it on a later showing is exact even if the total hit a limit.
        s_paidBonus = PaidBonus{true, GamePrefs::Money() - before};
        // Saved before the report goes out, so the payout doesn't depend on what the services do.
        GamePrefs::ForceSave();
        ReportWin();
    }
    GameAudio::Current().PauseLevelMusic(true);
    GameAudio::Current().StopMusic();
    Game::SetStatus(GameStatus::LevelDone);

    if (GameObject* next = nextLevelButton.Get()) next->SetActive(NextLevelOpen());
    // The handler hears of each finished count of this text, and m_switchOffMoneyText tells it
    // which one matters.
    if (StatsUpdateText* run = moneyText.Get())
        Keep(run->onCompleted.Subscribe(Delegate<>::From<&StatsUI::OnMoneyTextCompleted>(this)));
}

// Relies on m_stats, m_moneyManager and m_skullCount, so Start must have set them first. Without
// stats or a rider, the matching fields keep the report's defaults.
void StatsUI::ReportWin() const {
    GameServices::RaceReport report;
    report.levelName = LevelFlow::Current().CurrentLevel().levelName;
    report.time = Game::transcurrentTime;
    report.coins = RunCoins();
    report.skulls = m_skullCount;
    if (const Stats* stats = m_stats.Get()) report.combos = stats->Combos();
    if (const Player* rider = Player::instance) {
        report.motorcycle = rider->gameObject()->name();
        if (const PlayerShield* shield = rider->GetComponent<PlayerShield>()) report.health = shield->Health;
    }
    report.helmetSkin = GamePrefs::SkinHelmet() != 0;
    GameServices::Current().ReportWin(report);
}

// ---- animation steps ----

void StatsUI::StartCoinAnimation() {
    // Counts up to the total without the bonus, as m_money grows only in OnExtraMoneyForSkullAdd.
    if (StatsUpdateText* total = totalMoneyText.Get()) total->SetText(m_money, true, true);
}

void StatsUI::OnPlayAnimation() {
    // A run without coins sends no coins flying.
    if (RunCoins() == 0) return;
    if (StatsAnimationCoins* stream = animatedCoins.Get()) stream->Play();
}

void StatsUI::OnStopAnimation() {
    if (StatsAnimationCoins* stream = animatedCoins.Get()) stream->Stop();
}

void StatsUI::IncreaseMoneyText() {
    if (StatsUpdateText* run = moneyText.Get()) run->SetText(RunCoins(), true, true);
}

void StatsUI::DecreaseMoneyText() {
    // Counts down like UpMoneyObective but leaves the flag alone, so the text stays visible at
    // zero.
    if (StatsUpdateText* run = moneyText.Get()) run->SetText(0, true, false);
}

void StatsUI::UpMoneyObective() {
    SetLabel(moneyGhostText, StatsNumberText::Plain(RunCoins()));
    // Raised before the count starts, so a completion reported from within SetText would still be
    // caught.
    m_switchOffMoneyText = true;
    if (StatsUpdateText* run = moneyText.Get()) run->SetText(0, true, false);
}

void StatsUI::OnMoneyTextCompleted() {
    // Lets the earlier count-up finish without hiding anything; only the count down to zero asked
    // for by UpMoneyObective swaps in the ghost text.
    if (!m_switchOffMoneyText) return;
    m_switchOffMoneyText = false;
    if (StatsUpdateText* run = moneyText.Get()) {
        // Either kind of text may draw the number, so both are switched off while the object
        // itself stays active.
        if (AtlasText* atlas = run->GetComponent<AtlasText>()) atlas->SetEnabled(false);
        if (Text* plain = run->GetComponent<Text>()) plain->SetEnabled(false);
    }
    if (AtlasText* ghost = moneyGhostText.Get()) ghost->gameObject()->SetActive(true);
}

void StatsUI::UpdateCoinSkull() {
    // The skulls light by count, not by goal: with two goals met this one and the time skull
    // light, whichever goals they were. The combo skull needs all three.
    if (StatsSkull* skull = coinSkull.Get()) skull->SetStatus(m_skullCount > 0);
}

void StatsUI::UpdateTimeSkull() {
    if (StatsSkull* skull = timeSkull.Get()) skull->SetStatus(m_skullCount > 1);
}

void StatsUI::UpdateComboSkull() {
    if (StatsSkull* skull = comboSkull.Get()) skull->SetStatus(m_skullCount > 2);
}

void StatsUI::UpdatePerfect() {
    if (m_skullCount == 3) {
        for (const Ref<StatsSkull>& skull : {coinSkull, timeSkull, comboSkull})
            if (StatsSkull* s = skull.Get()) s->SetGold();
        if (perfectEffect) perfectEffect->Play();
        if (GameObject* banner = perfect.Get()) banner->SetActive(true);
        return;
    }
    // Short of three skulls, the banner is made transparent instead of being deactivated.
    if (GameObject* banner = perfect.Get())
        for (Graphic* graphic : banner->GetComponentsInChildren<Graphic>(true))
            graphic->SetAlpha(0.0f);
}

void StatsUI::OnPlayAnimatedCoinSkull(SkullStats skull) {
    if (!CountHolds(skull)) return;
    if (StatsAnimationCoins* stream = StreamOf(skull)) stream->Play();
}

void StatsUI::OnStopAnimationCoinSkull(SkullStats skull) {
    // Stops without the CountHolds test that guards the start.
    if (StatsAnimationCoins* stream = StreamOf(skull)) stream->Stop();
}

void StatsUI::OnExtraMoneyForSkull(SkullStats skull) {
    // The label, the fire and the sound share one test, so a skull that pays nothing shows none of
    // them.
    if (!CountHolds(skull)) return;
    if (GameObject* label = LabelOf(skull)) label->SetActive(true);
    if (GameObject* fire = FireOf(skull)) fire->SetActive(true);
    if (coinRollEffect) coinRollEffect->Play();
}

void StatsUI::OnExtraMoneyForSkullAdd(SkullStats skull) {
    if (!CountHolds(skull)) return;
    // Moves only the figure on the page, since Start has already stored the money. At 100 a skull,
    // 1000 becomes 1100, then 1200.
    m_money = SaveLimits::Add<std::uint64_t>(m_money, extraMoneyBySkull);
    if (StatsUpdateText* total = totalMoneyText.Get()) total->SetText(m_money, true, true);
}

void StatsUI::OnStopExtramoney(SkullStats skull) {
    // Needs no count test: hiding a label that was never shown changes nothing.
    if (GameObject* label = LabelOf(skull)) label->SetActive(false);
}

StatsAnimationCoins* StatsUI::StreamOf(SkullStats skull) const {
    switch (skull) {
    case SkullStats::A:
        return animatedCoinA.Get();
    case SkullStats::B:
        return animatedCoinB.Get();
    case SkullStats::C:
        return animatedCoinC.Get();
    }
    return nullptr;
}

GameObject* StatsUI::LabelOf(SkullStats skull) const {
    switch (skull) {
    case SkullStats::A:
        return extramoneySkullA.Get();
    case SkullStats::B:
        return extramoneySkullB.Get();
    case SkullStats::C:
        return extramoneySkullC.Get();
    }
    return nullptr;
}

// A, B and C stand for the coin, time and combo skulls, the same order in which the count lights
// them.
GameObject* StatsUI::FireOf(SkullStats skull) const {
    switch (skull) {
    case SkullStats::A:
        return coinSkullFire.Get();
    case SkullStats::B:
        return timeSkullFire.Get();
    case SkullStats::C:
        return comboSkullFire.Get();
    }
    return nullptr;
}

// ---- the ways on ----

bool StatsUI::NextLevelOpen() const {
    if (!HasRecord()) return false;
    const LevelFlow& flow = LevelFlow::Current();
    const Level& next = flow.NextLevel();
    // An empty name or the current level itself means there is nothing further to open.
    if (next.levelName.empty() || next.levelName == flow.CurrentLevel().levelName) return false;
    return !HasFlag(GamePrefs::GetLevelStatus(next.levelName), LevelStatus::Bloked);
}

bool StatsUI::Leave() {
    // Nothing here clears the latch, so a second press, on this or another button, neither shows
    // another interstitial nor loads twice.
    if (m_leaving) return false;
    m_leaving = true;
    return true;
}

void StatsUI::OnContinue() {
    if (!Leave()) return;
    GameServices::Current().ShowInterstitial();
    LevelFlow& flow = LevelFlow::Current();
    const Level& next = flow.NextLevel();
    // When the next level is locked or absent, the selection stays as it was and that level is
    // loaded.
    if (HasRecord() && !next.levelName.empty() &&
        !HasFlag(GamePrefs::GetLevelStatus(next.levelName), LevelStatus::Bloked))
        GamePrefs::SetSelectedLevel(next.levelName);
    flow.LoadLevelSelected();
}

void StatsUI::OnRestart() {
    if (!Leave()) return;
    GameServices::Current().ShowInterstitial();
    LevelFlow::Current().ReloadLevel();
}

void StatsUI::OnStore() {
    if (!Leave()) return;
    GameServices::Current().ShowInterstitial();
    LevelFlow::Current().LoadStore();
}

void StatsUI::OnNextLevel() {
    // Tested before Leave, so a refused press doesn't set the latch and the other buttons keep
    // working.
    if (!NextLevelOpen()) {
        Log::Warning("StatsUI: the next level is not open; staying on the results");
        return;
    }
    if (!Leave()) return;
    GameServices::Current().ShowInterstitial();
    LevelFlow& flow = LevelFlow::Current();
    // The selection is stored before loading, so it already names the level being entered.
    GamePrefs::SetSelectedLevel(flow.NextLevel().levelName);
    flow.LoadNextLevel();
}

} // namespace zorbel

#pragma once

#include <optional>

#include <cstdint>
#include <string>

#include "core/RaceState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "scoring/results/StatsGoals.h"
#include "ui/ButtonSound.h"

namespace zorbel {

class AtlasText;
class GameObject;
class MoneyManager;
class Stats;
class StatsAnimationCoins;
class StatsCheck;
class StatsSkull;
class StatsUpdateText;

/// The results page of a finished level, laid over the race: the run's time, combos and coins, the three
/// goals with a check mark for each goal met, and a skull lit for each. At its start it awards the combo
/// skull, pays a bonus for every goal met, saves and reports the win; then its timeline calls the animation
/// steps (the counts, the coin streams, the skulls and their bonuses) and the buttons lead on.
class StatsUI : public Component {
public:
    /// The first, second and third skull of the page.
    enum class SkullStats { A = 0, B = 1, C = 2 };

    /// Coins paid for each goal met.
    std::uint32_t extraMoneyBySkull = 100;
    /// The banner for all three goals met.
    Ref<GameObject> perfect;
    /// The bonus labels of the three skulls.
    Ref<GameObject> extramoneySkullA, extramoneySkullB, extramoneySkullC;
    Ref<StatsSkull> timeSkull, comboSkull, coinSkull;
    Ref<GameObject> timeSkullFire, comboSkullFire, coinSkullFire;
    Ref<StatsCheck> timeCheck, coinCheck, comboCheck;
    /// The three goals.
    Ref<AtlasText> timeObjective, coinObjective, comboObjective;
    /// A still copy of the run's coins, shown where the run's count was once it has flown into the total.
    Ref<AtlasText> moneyGhostText;
    /// The player's total skulls.
    Ref<AtlasText> countSkull;
    /// The run's time and combos.
    Ref<AtlasText> time, maxCombo;
    /// The coin streams of the run's coins and of the three skull bonuses.
    Ref<StatsAnimationCoins> animatedCoins, animatedCoinA, animatedCoinB, animatedCoinC;
    /// The player's total coins and the run's coins.
    Ref<StatsUpdateText> totalMoneyText, moneyText;
    /// The coin roll of each skull bonus and the fanfare of a perfect run, made when the page wakes.
    std::optional<ButtonSound> coinRollEffect;
    std::optional<ButtonSound> perfectEffect;
    /// The way on to the next level, shown only when that level is open.
    Ref<GameObject> nextLevelButton;

    // Animation steps, called by the page's timeline.
    void StartCoinAnimation();
    void OnPlayAnimation();
    void OnStopAnimation();
    void IncreaseMoneyText();
    void DecreaseMoneyText();
    void UpMoneyObective();
    void UpdateCoinSkull();
    void UpdateTimeSkull();
    void UpdateComboSkull();
    void UpdatePerfect();
    void OnPlayAnimatedCoinSkull(SkullStats skull);
    void OnStopAnimationCoinSkull(SkullStats skull);
    void OnExtraMoneyForSkull(SkullStats skull);
    void OnExtraMoneyForSkullAdd(SkullStats skull);
    void OnStopExtramoney(SkullStats skull);

    // The ways on. Only the first press counts: the page is on its way out after it.
    /// To the level map; the next level, when open, becomes the selected one.
    void OnContinue();
    void OnRestart();
    /// To the garage.
    void OnStore();
    /// Straight into the next level, when it is open and is not this one.
    void OnNextLevel();
    /// Whether the next level may be played from here.
    bool NextLevelOpen() const;

    int skullCount() const { return m_skullCount; }
    std::uint64_t money() const { return m_money; }
    const StatsGoals::Result& goals() const { return m_goals; }
    /// A way on was chosen.
    bool leaving() const { return m_leaving; }

    void Awake() override;
    void Start() override;

private:
    /// What the race has been paid for its goals; a page shown again over the same race pays nothing more.
    struct PaidBonus {
        bool paid;
        std::uint64_t coins;
    };
    struct PaidBonusTag;
    static constexpr RaceValue<PaidBonus, PaidBonusTag> s_paidBonus{PaidBonus{false, 0}};

    /// The run's coins as the page saw them (0 without a coin counter).
    std::uint64_t RunCoins() const;
    bool CountHolds(SkullStats skull) const { return m_skullCount >= int(skull) + 1; }
    StatsAnimationCoins* StreamOf(SkullStats skull) const;
    GameObject* LabelOf(SkullStats skull) const;
    GameObject* FireOf(SkullStats skull) const;
    void ReportWin() const;
    /// Marks the page as leaving; false when it already was.
    bool Leave();
    void OnMoneyTextCompleted();

    Ref<Stats> m_stats;
    Ref<MoneyManager> m_moneyManager;
    int m_skullCount = 0;
    std::uint64_t m_money = 0;
    StatsGoals::Result m_goals;
    bool m_leaving = false;
    bool m_switchOffMoneyText = false;
};

} // namespace zorbel

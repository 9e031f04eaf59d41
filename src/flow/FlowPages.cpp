/*
 * Builds the flow's scenes in code and registers each builder with SceneManager under its scene
 * name. A builder makes a canvas at a fixed stacking order, lays a backdrop, adds a controller
 * where the page has one, and places texts and buttons with PageKit. The page texts come from one
 * table, looked up by enum. Buttons drive the level flow themselves, so a builder wires up only
 * the references a controller or button needs, such as the progress bar or a label. DressRaceHud
 * is public, so a HUD built elsewhere can get the same controller and pause button.
 */
#include "flow/FlowPages.h"

#include <string>

#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ErrorPage.h"
#include "flow/FlowScenes.h"
#include "flow/GameOver.h"
#include "flow/InGame.h"
#include "flow/InRaceButtons.h"
#include "flow/Loading.h"
#include "flow/LoadingPlayButton.h"
#include "flow/LoadingUI.h"
#include "flow/MenuStandIns.h"
#include "flow/PausePage.h"
#include "flow/PreRaceShop.h"
#include "flow/QuickLoadingUI.h"
#include "flow/QuitUI.h"
#include "flow/StartCountdownStandIn.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/UI/BarControl.h"

namespace zorbel {

namespace {

using namespace PageKit;

// The order must match TEXTS entry for entry, since the table rows carry no FlowText of their own.
// Paused is the fourth name here, value 3, and TEXTS[3] is "pause_title". Insert or move a name
// only together with its row.
enum class FlowText {
    Loading,
    Play,
    LoadingDots,
    Paused,
    Resume,
    Restart,
    LevelMap,
    Home,
    TimeUpTitle,
    TimeUpReason,
    WreckedTitle,
    WreckedReason,
    SecondChance,
    SecondChanceOffer,
    RideOn,
    NoThanks,
    QuitTitle,
    QuitQuestion,
    Stay,
    Leave,
    Sorry,
    Ok,
    Finished,
    NextLevel,
};
// Each row is a text key and its English wording. A row out of step with FlowText still compiles
// and shows the wrong words on a page.
constexpr PageText TEXTS[] = {
    {"loading_label", "LOADING"},
    {"loading_play", "PLAY"},
    {"loading_small", "LOADING..."},
    {"pause_title", "PAUSED"},
    {"pause_resume", "RESUME"},
    {"race_restart", "RESTART"},
    {"race_level_map", "LEVEL MAP"},
    {"race_home", "HOME"},
    {"game_over_time_title", "TIME'S UP"},
    {"game_over_time_reason", "THE CLOCK RAN OUT"},
    {"game_over_health_title", "WRECKED"},
    {"game_over_health_reason", "YOUR BIKE IS DONE FOR"},
    {"resurrect_title", "SECOND CHANCE?"},
    {"resurrect_offer", "WATCH A SHORT CARD TO RIDE ON"},
    {"resurrect_ride_on", "RIDE ON"},
    {"resurrect_no_thanks", "NO THANKS"},
    {"quit_title", "ARE YOU SURE?"},
    {"quit_question", "THIS RACE WILL BE LOST"},
    {"quit_stay", "STAY"},
    {"quit_leave", "LEAVE"},
    {"error_title", "SORRY"},
    {"error_ok", "OK"},
    {"finished_title", "FINISHED!"},
    {"finished_next_level", "NEXT LEVEL"},
};
// Hands back a reference into TEXTS, which lives as long as the program, so builders can pass it
// on freely.
const PageText& T(FlowText id) {
    return Entry(TEXTS, id);
}

// Pages over the race stack in the order the table gives them.
constexpr int HUD_ORDER = 10;
// HUD, page, prompt and loading rise from 10 to 50. The pause, game-over and results pages share
// 30.
constexpr int PAGE_ORDER = 30;
// Above PAGE_ORDER, so the leave prompt asked for by the pause page's buttons lies over that page.
constexpr int PROMPT_ORDER = 40;
// The highest of the four, so a loading page covers a page or prompt that is still up.
constexpr int LOADING_ORDER = 50;

// The pre-race page holds both the progress bar and the play button. They sit at the same spot,
// and the Loading component gets a reference to each.
void BuildLoadingPowers(Scene&) {
    GameObject* canvas = PageCanvas("Loading Canvas", LOADING_ORDER);
    // Alpha 1 makes this backdrop opaque, so nothing behind the page shows through.
    Backdrop(canvas->transform(), 1.0f)->SetColor(Color(0.05f, 0.07f, 0.22f, 1.0f));
    Transform* root = Safe(canvas);
    auto* page = canvas->AddComponent<Loading>();
    canvas->AddComponent<LoadingUI>()->Build(root);
    PreRaceShop::Current().Build(root); // the powers and their slots, from the shop above the flow

    Image* frame = UiFactory::CreateImage("Progress Bar", root, "bar_frame", BOTTOM, {0, 190}, {900, 60});
    // With the pivot in the middle, the offset of 190 places the bar's centre, not an edge.
    frame->rectTransform()->SetPivot(CENTER);
    frame->SetRaycastTarget(false);
    // The fill is 876 wide in a 900 frame and starts 12 from the left, which leaves a rim of 12 at
    // both ends.
    Image* fill = UiFactory::CreateImage("Fill", frame->transform(), "bar_fill", LEFT, {12, 0}, {876, 36},
                                         Color(0.35f, 0.85f, 1.0f));
    // The fill method only counts for an image of type Filled, so both settings are needed for the
    // bar to grow sideways.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    // The page gets the frame rather than the fill, because the fill and the label are children of
    // the frame and are hidden or shown with it.
    page->progresBar = frame->gameObject();
    page->progressFill = fill->gameObject()->AddComponent<UI::BarControl>();
    Label(frame->transform(), "Loading Label", T(FlowText::Loading), 36, TOP, {0, 50}, {400, 50});

    // First hands the button back, so its bar can be set below.
    auto* play = First(PillButton<LoadingPlayButton>(root, "LoadingPlayButton", T(FlowText::Play), "green",
                                                     BOTTOM, {0, 190}, {560, 150}));
    // A child of the button, so it appears and disappears with it.
    Image* countdown = UiFactory::CreateImage("Auto Start", play->transform(), "bar_fill", BOTTOM, {0, -26},
                                              {420, 16}, Color(1.0f, 1.0f, 1.0f, 0.8f));
    countdown->rectTransform()->SetPivot(CENTER);
    countdown->SetType(Image::Type::Filled);
    countdown->SetFillMethod(Image::FillMethod::Horizontal);
    countdown->SetRaycastTarget(false);
    play->bar = countdown;
    page->playButton = play->gameObject();
}

// This page has no progress bar or buttons, just the text over a see-through backdrop.
void BuildLoadingSmall(Scene&) {
    GameObject* canvas = PageCanvas("Small Loading Canvas", LOADING_ORDER);
    Backdrop(canvas->transform(), 0.7f);
    canvas->AddComponent<QuickLoadingUI>();
    Label(Safe(canvas), "Loading Label", T(FlowText::LoadingDots), 72, CENTER, {0, 0}, {900, 120},
          TextAnchor::MiddleCenter, GOLD);
}

// The restart and level map buttons here are the InGame kinds, which ask for confirmation before
// they leave, because the race behind this page can still go on. The rows are 130 apart, from -200
// down to -590.
void BuildPause(Scene&) {
    GameObject* canvas = PageCanvas("Pause Canvas", PAGE_ORDER);
    Backdrop(canvas->transform());
    canvas->AddComponent<Pause>();
    Transform* panel = Panel(Safe(canvas), T(FlowText::Paused), {0, 0}, {760, 760});
    First(PillButton<ReturnToGameButton>(panel, "ReturnToGameButton", T(FlowText::Resume), "green", TOP,
                                         {0, -200}));
    PillButton<RestartLevelInGameButton>(panel, "RestartLevelInGameButton", T(FlowText::Restart), "orange",
                                         TOP, {0, -330});
    PillButton<GoToLevelSelectorInGameButton>(panel, "GoToLevelSelectorInGameButton", T(FlowText::LevelMap),
                                              "blue", TOP, {0, -460});
    auto* mute =
        PillButton<MuteInGameButton>(panel, "MuteInGameButton", "", "blue", TOP, {0, -590}, {440, 96});
    // The button is built with an empty text because MuteInGameButton::Show writes the wording
    // from the saved setting. Without this reference Show finds no label and the button stays
    // blank.
    mute->label = mute->GetComponentInChildren<Text>();
}

// Both game-over scenes share this layout and differ only in title and reason, which the lambdas
// in Register supply. The buttons are the plain kinds that leave at once, since no running race is
// left to lose.
void BuildGameOver(const PageText& title, const PageText& reason) {
    GameObject* canvas = PageCanvas("Game Over Canvas", PAGE_ORDER);
    Backdrop(canvas->transform(), 0.65f);
    canvas->AddComponent<GameOver>();
    Transform* panel = Panel(Safe(canvas), title, {0, 0}, {820, 720});
    Label(panel, "Reason", reason, 40, TOP, {0, -130}, {740, 60}, TextAnchor::MiddleCenter, SOFT);
    First(PillButton<RestartLevelButton>(panel, "RestartLevelButton", T(FlowText::Restart), "green", TOP,
                                         {0, -270}));
    PillButton<GoToLevelSelectorButton>(panel, "GoToLevelSelectorButton", T(FlowText::LevelMap), "blue", TOP,
                                        {0, -400});
    PillButton<GoToHomeButton>(panel, "GoToHomeButton", T(FlowText::Home), "orange", TOP, {0, -530});
}

// There is no controller on this page: both buttons close it themselves through
// LevelManager::UnloadResurrect.
void BuildResurrect(Scene&) {
    GameObject* canvas = PageCanvas("Resurrect Canvas", PROMPT_ORDER);
    Backdrop(canvas->transform(), 0.6f);
    Transform* panel = Panel(Safe(canvas), T(FlowText::SecondChance), {0, 0}, {900, 620});
    Label(panel, "Offer", T(FlowText::SecondChanceOffer), 38, TOP, {0, -150}, {820, 60},
          TextAnchor::MiddleCenter, SOFT);
    First(
        PillButton<ResurrectButton>(panel, "ResurrectButton", T(FlowText::RideOn), "green", TOP, {0, -300}));
    PillButton<CancelResurrectButton>(panel, "CancelResurrectButton", T(FlowText::NoThanks), "red", TOP,
                                      {0, -440});
}

// The two buttons find QuitUI through its static instance, so the component has to be on this
// canvas for either answer to work.
void BuildQuit(Scene&) {
    GameObject* canvas = PageCanvas("Prompt Canvas", PROMPT_ORDER);
    Backdrop(canvas->transform(), 0.6f);
    canvas->AddComponent<QuitUI>();
    Transform* panel = Panel(Safe(canvas), T(FlowText::QuitTitle), {0, 0}, {900, 520});
    Label(panel, "Question", T(FlowText::QuitQuestion), 38, TOP, {0, -150}, {820, 60},
          TextAnchor::MiddleCenter, SOFT);
    // At offsets of -210 and 210 and a width of 380, the buttons span -400 to -20 and 20 to 400,
    // leaving a gap of 40 between them.
    First(PillButton<QuitContinueButton>(panel, "QuitContinueButton", T(FlowText::Stay), "green", BOTTOM,
                                         {-210, 110}, {380, 120}));
    PillButton<QuitExitButton>(panel, "QuitExitButton", T(FlowText::Leave), "red", BOTTOM, {210, 110},
                               {380, 120});
}

void BuildError(Scene&) {
    GameObject* canvas = PageCanvas("Error Canvas", PROMPT_ORDER);
    Backdrop(canvas->transform(), 0.7f);
    auto* page = canvas->AddComponent<Error>();
    Transform* panel = Panel(Safe(canvas), T(FlowText::Sorry), {0, 0}, {1000, 560});
    // Starts empty and is filled by Error::SetMessage, which drops the message if this reference
    // is not set.
    page->text = Label(panel, "Message", "", 36, CENTER, {0, 20}, {900, 200}, TextAnchor::MiddleCenter, SOFT);
    // Messages come from callers and may be longer than one line of 900.
    page->text->SetWrap(true);
    First(PillButton<ErrorContinueButton>(panel, "ErrorContinueButton", T(FlowText::Ok), "green", BOTTOM,
                                          {0, 110}));
}

// The race's HUD scene stands in until the HUD registers its own: a bare canvas the flow dresses.
void BuildHudStandIn(Scene&) {
    FlowPages::DressRaceHud(PageCanvas("HUD Canvas", HUD_ORDER));
}

// The results page stands in until the scoring registers the real one: the race is over, three ways on.
void BuildStatsStandIn(Scene&) {
    // No controller is added here, and the buttons are the plain kinds, because the result has
    // already been recorded by InGame before this page is asked for.
    GameObject* canvas = PageCanvas("Stats Canvas", PAGE_ORDER);
    Backdrop(canvas->transform(), 0.6f);
    Transform* panel = Panel(Safe(canvas), T(FlowText::Finished), {0, 0}, {820, 640});
    PillButton<GoToLevelSelectorButton>(panel, "GoToLevelSelectorButton", T(FlowText::LevelMap), "blue", TOP,
                                        {0, -200});
    PillButton<RestartLevelButton>(panel, "RestartLevelButton", T(FlowText::Restart), "orange", TOP,
                                   {0, -330});
    First(PillButton<GoToNextLevelButton>(panel, "GoToNextLevelButton", T(FlowText::NextLevel), "green", TOP,
                                          {0, -460}));
}

} // namespace

// Does nothing for a null canvas. Call it once per canvas, since each call adds another InGame and
// another pause button.
void FlowPages::DressRaceHud(GameObject* hudCanvas) {
    if (!hudCanvas) return;
    // The group has to be there before InGame is added: InGame::Awake looks it up once and uses it
    // to hide the HUD at the finish. A group already on the canvas is reused.
    if (!hudCanvas->GetComponent<CanvasGroup>()) hudCanvas->AddComponent<CanvasGroup>();
    hudCanvas->AddComponent<InGame>();
    // The arrows steer during the race, so the pause button stays out of the keys' focus.
    RoundButton<PauseButton>(Safe(hudCanvas), "PauseButton", "icon_pause", "orange", TOP_RIGHT, {-80, -72},
                             104)
        ->navigation = Selectable::Navigation::None;
}

namespace {

// Leaves a name that is already registered with its present builder, so the order of registration
// decides who wins.
void RegisterIfMissing(const char* name, SceneBuilder builder) {
    if (!SceneManager::IsRegistered(name)) SceneManager::Register(name, std::move(builder));
}

} // namespace

// The flow's own eight scenes are registered without a check. The builders only run later, when
// SceneManager needs the scene.
void FlowPages::Register() {
    SceneManager::Register(FlowScenes::LOADING_POWERS, &BuildLoadingPowers);
    SceneManager::Register(FlowScenes::LOADING_SMALL, &BuildLoadingSmall);
    SceneManager::Register(FlowScenes::PAUSE, &BuildPause);
    // The lambda adapts BuildGameOver, which takes two texts, to the builder signature that takes
    // a Scene.
    SceneManager::Register(FlowScenes::GAME_OVER_TIME, [](Scene&) {
        BuildGameOver(T(FlowText::TimeUpTitle), T(FlowText::TimeUpReason));
    });
    SceneManager::Register(FlowScenes::GAME_OVER_HEALTH, [](Scene&) {
        BuildGameOver(T(FlowText::WreckedTitle), T(FlowText::WreckedReason));
    });
    SceneManager::Register(FlowScenes::PROMPT_RESURRECT, &BuildResurrect);
    SceneManager::Register(FlowScenes::PROMPT_QUIT, &BuildQuit);
    SceneManager::Register(FlowScenes::ERROR_PAGE, &BuildError);
    RegisterIfMissing(FlowScenes::CONTROL_HUD, &BuildHudStandIn);
    RegisterIfMissing(FlowScenes::COUNT_DOWN, &StartCountdownStandIn::Build);
    RegisterIfMissing(FlowScenes::STATS, &BuildStatsStandIn);
    MenuStandIns::RegisterIfMissing();
}

} // namespace zorbel

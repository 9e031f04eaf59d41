/*
 * Builds the results page as a tree of UI objects and wires its parts together. Register fixes the
 * timeline and hands the scene manager a builder, which runs Build when the scene loads. Build
 * works from back to front: dimmer, glows, heading, panel, totals, buttons, then coin streams. The
 * helpers above it create one kind of element each, and what the page must later change is stored
 * on the one StatsUI component. A StatsTimelinePlayer added at the end receives that StatsUI and
 * the timeline.
 */
#include "scoring/results/ResultsScene.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FirstSelected.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "scoring/results/ContinueButton.h"
#include "scoring/results/NextLevelButton.h"
#include "scoring/results/RestartButton.h"
#include "scoring/results/ResultsArt.h"
#include "scoring/results/StatsAnimationCoins.h"
#include "scoring/results/StatsButtonRow.h"
#include "scoring/results/StatsCheck.h"
#include "scoring/results/StatsFire.h"
#include "scoring/results/StatsPop.h"
#include "scoring/results/StatsSkull.h"
#include "scoring/results/StatsTimelinePlayer.h"
#include "scoring/results/StatsUpdateText.h"
#include "scoring/results/StoreButton.h"
#include "ui/PageKit.h"
#include "ui/PageText.h"
#include "ui/UiFactory.h"
#include "ui/art/UiAtlas.h"
#include "ui/art/fonts/ArcadeFonts.h"
#include "ui/lang/TraductionAtlasText.h"
#include "ui/lang/TraductionUIText.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

namespace {

using F = UiFactory;
using Mode = AtlasText::WriteMode;

// The values index TEXTS through Line, so both lists must keep the same order: Goal is 4, and the
// entry at index 4 is results_goal. A new line of text goes into both at the same place.
enum class ResultsText { Title, Time, Combos, Coins, Goal, Perfect, Total, Levels, Retry, Garage, Next };
constexpr PageText TEXTS[] = {
    {"results_title", "LEVEL COMPLETE"}, {"results_time", "TIME"},     {"results_combos", "COMBOS"},
    {"results_coins", "COINS"},          {"results_goal", "GOAL"},     {"results_perfect", "PERFECT!"},
    {"results_total", "TOTAL"},          {"results_levels", "LEVELS"}, {"results_retry", "RETRY"},
    {"results_garage", "GARAGE"},        {"results_next", "NEXT"},
};
const PageText& Line(ResultsText id) {
    return Entry(TEXTS, id);
}

// Anchors are fractions of the parent with y pointing up, so an offset down from TOP or TOP_LEFT
// is negative and an offset up from BOTTOM is positive.
const Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, CENTER{0.5f, 0.5f}, BOTTOM{0.5f, 0};
const Color SOFT_TEXT{0.78f, 0.84f, 1.0f, 1.0f};
const Color GOLD_TEXT{1.0f, 0.86f, 0.3f, 1.0f};
const Color DIM{0.02f, 0.02f, 0.1f, 0.66f};

// The panel, in canvas units: the run on the left, the skulls on the right, the totals along the bottom.
constexpr float PANEL_W = 1560, PANEL_H = 600;
constexpr float ROW_Y[3] = {92, 212, 332}; // down from the panel's top
constexpr float SKULL_Y = 190;
// Neighbours just clear each other at these sizes: the middle skull, 206 wide at 1270, spans 1167
// to 1373, while the outer ones end at 1165 and begin at 1375. The last reaches 1545 of the
// panel's 1560, so a larger size needs new centres.
constexpr float SKULL_X[3] = {1080, 1270, 1460};
constexpr float SKULL_SIZE[3] = {170, 206, 170};
// The strip is 112 high, so around 510 it covers 454 to 566 and leaves 34 units above the panel's
// lower edge.
constexpr float STRIP_Y = 510;

/// An empty element under `parent`, centred on `position` from `anchor`.
GameObject* Element(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    GameObject* go = F::CreateElement(name, parent, anchor, position, size);
    // Positions in this file are worked out for centres, so the pivot is moved there whatever the
    // factory set.
    F::Rect(go)->SetPivot(CENTER);
    return go;
}

Image* Picture(const std::string& name, Transform* parent, const std::shared_ptr<Sprite>& sprite,
               Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = Element(name, parent, anchor, position, size)->AddComponent<Image>();
    image->SetSprite(sprite);
    // Decoration must not catch touches meant for the buttons.
    image->SetRaycastTarget(false);
    return image;
}

Image* AtlasPicture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 anchor,
                    Vector2 position, Vector2 size, const Color& color = Color::white) {
    Image* image = F::CreateImage(name, parent, sprite, anchor, position, size, color);
    image->rectTransform()->SetPivot(CENTER);
    image->SetRaycastTarget(false);
    return image;
}

/// A bitmap text whose writing starts at `anchor` + `position`.
AtlasText* Figure(const std::string& name, Transform* parent, bool title, float scale, Mode mode,
                  Vector2 anchor, Vector2 position, const std::string& text = "") {
    GameObject* go = F::CreateElement(name, parent, anchor, position, {10, 10});
    F::Rect(go)->SetPivot(CENTER);
    auto* label = go->AddComponent<AtlasText>();
    ArcadeFonts::Dress(*label, title, scale, mode);
    label->text = text;
    // The text is a plain field, so assigning it redraws nothing by itself; Build likewise
    // refreshes after it writes the dashes.
    label->RefreshText();
    return label;
}

Text* Caption(const std::string& name, Transform* parent, const std::string& text, float size, Vector2 anchor,
              Vector2 position, float width, TextAnchor align, const Color& color = Color::white) {
    Text* label = F::CreateText(name, parent, text, size, anchor, position, {width, size * 1.4f}, align,
                                color, size / 12.0f);
    // With the pivot on the left edge, a left-aligned caption starts exactly at its position,
    // whatever its width; other alignments are placed by their centre.
    label->rectTransform()->SetPivot(align == TextAnchor::MiddleLeft ? Vector2(0, 0.5f) : CENTER);
    label->SetRaycastTarget(false);
    return label;
}
/// A caption in the player's language.
Text* Caption(const std::string& name, Transform* parent, const PageText& text, float size, Vector2 anchor,
              Vector2 position, float width, TextAnchor align, const Color& color = Color::white) {
    Text* label = Caption(name, parent, SayText(text), size, anchor, position, width, align, color);
    TraductionUIText::Bind(label, text);
    return label;
}
/// Bitmap words in the player's language.
AtlasText* Words(const std::string& name, Transform* parent, float scale, Vector2 anchor, Vector2 position,
                 const PageText& text) {
    AtlasText* label = Figure(name, parent, true, scale, Mode::Center, anchor, position, SayText(text));
    TraductionAtlasText::Bind(label, text);
    return label;
}

// Works byte by byte. Taking each byte as unsigned char matters because toupper is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

/// One line of the run: icon, name, the run's figure, the goal and its check mark.
struct Row {
    AtlasText* figure;
    Image* icon;
};
// `label` only names the objects, while `text` is what the player reads. The goal figure and the
// check go straight into the caller's references, which are StatsUI fields; the run's figure and
// the icon are returned because the rows use them differently.
Row RunRow(Transform* panel, int row, const char* icon, const char* label, const PageText& text,
           Ref<AtlasText>& objective, Ref<StatsCheck>& check) {
    const float y = -ROW_Y[row];
    // The first row has no rule above it. For the second, y is -212 and the rule lies at -154,
    // about halfway from the first row at -92.
    if (row > 0)
        AtlasPicture("Rule", panel, "white", TOP_LEFT, {480, y + 58}, {880, 3}, Color(1, 1, 1, 0.12f));
    Image* picture = AtlasPicture(std::string(label) + " Icon", panel, icon, TOP_LEFT, {92, y}, {84, 84});
    Caption(std::string(label) + " Label", panel, text, 40, TOP_LEFT, {150, y + 2}, 220,
            TextAnchor::MiddleLeft);
    AtlasText* figure =
        Figure(std::string(label) + " Value", panel, false, 0.62f, Mode::Right, TOP_LEFT, {384, y});
    Caption(std::string(label) + " Goal Label", panel, Line(ResultsText::Goal), 26, TOP_LEFT, {596, y + 2},
            90, TextAnchor::MiddleLeft, SOFT_TEXT);
    objective = Figure(std::string(label) + " Goal", panel, true, 0.36f, Mode::Right, TOP_LEFT, {708, y});
    // The mark starts with the unticked picture, and StatsCheck gets both pictures and the image
    // to show them on.
    Image* mark = Picture(std::string(label) + " Check", panel, ResultsArt::Get().sprite("check_off"),
                          TOP_LEFT, {900, y}, {92, 92});
    StatsCheck* c = mark->gameObject()->AddComponent<StatsCheck>();
    c->on = ResultsArt::Get().sprite("check_on");
    c->off = ResultsArt::Get().sprite("check_off");
    c->image = mark;
    check = c;
    return {figure, picture};
}

/// A skull with its fire behind it and its glow; starts dark.
StatsSkull* Skull(Transform* panel, int index, Ref<GameObject>& fireOut) {
    const char* names[3] = {"Coin Skull", "Time Skull", "Combo Skull"};
    const float size = SKULL_SIZE[index];
    // The middle skull is larger and sits 18 units higher than its neighbours: -172 against -190.
    const Vector2 at{SKULL_X[index], -SKULL_Y + (index == 1 ? 18.0f : 0.0f)};
    // Created before the skull, as its sibling on the panel, so it is drawn behind. For a size of
    // 170 the fire is 204 by 340 and its centre is 76.5 above the skull's.
    GameObject* fire = Element(std::string(names[index]) + " Fire", panel, TOP_LEFT,
                               at + Vector2(0, size * 0.45f), {size * 1.2f, size * 2.0f});
    fire->AddComponent<StatsFire>();
    fire->SetActive(false);
    fireOut = fire;

    GameObject* go = Element(names[index], panel, TOP_LEFT, at, {size, size});
    const ResultsArt& art = ResultsArt::Get();
    Image* glow = Picture("Glow", go->transform(), nullptr, CENTER, {0, 0}, {size * 1.7f, size * 1.7f});
    Image* body = Picture("Skull", go->transform(), nullptr, CENTER, {0, 0}, {size, size});
    StatsSkull* skull = go->AddComponent<StatsSkull>();
    // The slots and the three material lists pair up by index: 0 is the glow, 1 the skull itself.
    // A change to one list needs the same change in the others; the dark set has no glow, hence
    // its null.
    skull->slots = {glow, body};
    skull->onMaterials = {art.sprite("halo_warm"), art.sprite("skull_bone")};
    skull->offMaterials = {nullptr, art.sprite("skull_dark")};
    skull->goldMaterials = {art.sprite("halo_gold"), art.sprite("skull_gold")};
    skull->particle = fire;
    // Comes after the slots and lists are filled, because both images were created without a
    // sprite.
    skull->SetStatus(false);
    return skull;
}

/// "+100" with a coin, over a skull; hidden until the skull pays.
GameObject* BonusLabel(Transform* panel, int index, std::uint32_t bonus) {
    // Measured from the top edge of the skull, 64 units up: the outer labels lie at -190 + 85 + 64
    // = -41, the middle one at -190 + 103 + 64 = -23. The middle skull's extra 18 units are not
    // counted here.
    const Vector2 at{SKULL_X[index], -SKULL_Y + SKULL_SIZE[index] * 0.5f + 64.0f};
    GameObject* go = Element(std::string("Bonus ") + char('A' + index), panel, TOP_LEFT, at, {220, 70});
    AtlasPicture("Coin", go->transform(), "icon_coin", CENTER, {-58, 0}, {58, 58});
    // The bitmap fonts have no "+": the bonus is an engine label in the figures' gold.
    Caption("Amount", go->transform(), "+" + std::to_string(bonus), 44, CENTER, {-22, 2}, 150,
            TextAnchor::MiddleLeft, GOLD_TEXT);
    StatsPop* pop = go->AddComponent<StatsPop>();
    pop->rise = 26.0f;
    go->AddComponent<CanvasGroup>();
    return go;
}

/// A curve anchor: an empty element the coin streams read.
RectTransform* Anchor(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position) {
    return F::Rect(Element(name, parent, anchor, position, {4, 4}));
}

// The four points are the control points of a cubic curve. `lift` is an offset from the centre of
// `from` and sets the direction in which coins leave; `approach` is an offset from the centre of
// `to` and sets the side they arrive from. Both anchors are children of those ends, so they move
// along with them.
StatsAnimationCoins* Stream(const std::string& name, Transform* root, RectTransform* from, RectTransform* to,
                            Vector2 lift, Vector2 approach) {
    GameObject* go = F::CreateStretched(name, root);
    auto* stream = go->AddComponent<StatsAnimationCoins>();
    stream->pointA = from;
    stream->pointB = Anchor(name + " B", from->transform(), CENTER, lift);
    stream->pointC = Anchor(name + " C", to->transform(), CENTER, approach);
    stream->pointD = to;
    // This coin is a template: it stays inactive, and each launch copies it and activates the
    // copy. The copy is scaled by 50, so 1.1 units become 55 on the page.
    Image* coin = AtlasPicture("Coin", go->transform(), "icon_coin", CENTER, {0, 0}, {1.1f, 1.1f});
    coin->gameObject()->SetActive(false);
    stream->coin = coin->gameObject();
    // A flight lasts 1 / 1.5, about 0.67 seconds, and a coin leaves roughly every 1/14 second, so
    // about nine are in the air at once.
    stream->speed = 1.5f;
    stream->rate = 14.0f;
    stream->scale = 50.0f;
    return stream;
}

// T must offer a NAME and a `page` field. Each button is created at the row's centre with only its
// width chosen; no position along the row is set here. The hue completes a sprite name, so "blue"
// needs "button_pill_blue" in the atlas.
template <typename T>
GameObject* WayOn(Transform* row, const PageText& label, const std::string& hue, float width, StatsUI* page) {
    Image* image = F::CreateImage(T::NAME, row, "button_pill_" + hue, CENTER, {0, 0}, {width, 104});
    image->rectTransform()->SetPivot(CENTER);
    auto* button = image->gameObject()->AddComponent<T>();
    button->page = page;
    Caption("Label", image->transform(), label, 44, CENTER, {0, 4}, width, TextAnchor::MiddleCenter);
    PageKit::FocusRing(button, {width, 104});
    return image->gameObject();
}

} // namespace

// The timeline is read once, here, and the builder keeps its own copy. Later loads of the scene
// reuse it, so edited content shows only after another registration.
void ResultsScene::Register(const std::filesystem::path& contentDir) {
    StatsTimeline timeline = contentDir.empty() ? StatsTimeline::BuiltIn() : StatsTimeline::Load(contentDir);
    SceneManager::Register(SCENE_NAME, [timeline](Scene& scene) { Build(scene, timeline); });
}

// The returned objects are ignored on purpose: the calls matter for the work they do on first use.
void ResultsScene::Prepare() {
    ResultsArt::Get();
    ArcadeFonts::Hud();
    ArcadeFonts::Title();
}

// The order of creation is also the drawing order, so moving a block can hide it behind another.
// Some steps also need earlier ones: the bonus labels read the bonus from the StatsUI, and the
// streams start from skulls and icons that must already exist.
void ResultsScene::Build(Scene&, const StatsTimeline& timeline) {
    GameObject* canvas = F::CreateCanvas("Stats Canvas", {1920, 1080}, 1.0f, SORTING_ORDER);
    Image* dim = F::CreateImage("Dim", canvas->transform(), "white", CENTER, {0, 0}, {0, 0}, DIM);
    dim->rectTransform()->Stretch(); // and it keeps touches off the race's HUD below
    // Placed by anchor alone, so the glows keep their relative place on any screen shape; at 1920
    // by 1080 the first is centred 384 from the left and 810 from the bottom.
    for (const auto& [anchor, tint] : {std::pair{Vector2(0.2f, 0.75f), Color(0.9f, 0.3f, 1.0f, 0.22f)},
                                       std::pair{Vector2(0.8f, 0.3f), Color(0.2f, 0.9f, 1.0f, 0.2f)}})
        AtlasPicture("Glow", canvas->transform(), "glow", anchor, {0, 0}, {1000, 1000}, tint);
    // Dimmer and glows hang on the canvas and cover it to the edges, while the page proper stays
    // inside the safe area.
    GameObject* safe = F::CreateStretched("Safe Area", canvas->transform());
    safe->AddComponent<SafeArea>();
    GameObject* pageGo = F::CreateStretched("StatsUI", safe->transform());
    Transform* root = pageGo->transform();
    StatsUI* ui = pageGo->AddComponent<StatsUI>();

    // Heading.
    GameObject* heading = Element("Heading", root, TOP, {0, -96}, {900, 120});
    Words("Title", heading->transform(), 0.78f, CENTER, {0, 10}, Line(ResultsText::Title));
    // Read once, as the page is built, so the level flow must still be on the finished level at
    // that moment.
    Caption("Level", heading->transform(), Upper(LevelFlow::Current().CurrentLevel().levelName), 32, CENTER,
            {0, -62}, 700, TextAnchor::MiddleCenter, SOFT_TEXT);
    heading->AddComponent<StatsPop>()->fromScale = 0.7f;

    // The panel.
    Image* panelImage = F::CreateImage("Panel", root, "panel", CENTER, {0, 6}, {PANEL_W, PANEL_H});
    panelImage->rectTransform()->SetPivot(CENTER);
    panelImage->SetRaycastTarget(false);
    panelImage->gameObject()->AddComponent<CanvasGroup>();
    StatsPop* panelPop = panelImage->gameObject()->AddComponent<StatsPop>();
    panelPop->fromScale = 0.85f;
    panelPop->delay = 0.05f;
    Transform* panel = panelImage->transform();

    ui->time =
        RunRow(panel, 0, "icon_clock", "TIME", Line(ResultsText::Time), ui->timeObjective, ui->timeCheck)
            .figure;
    ui->maxCombo =
        RunRow(panel, 1, "icon_star", "COMBOS", Line(ResultsText::Combos), ui->comboObjective, ui->comboCheck)
            .figure;
    // This row is kept whole because its icon is where the run's coin stream begins.
    const Row coinsRow =
        RunRow(panel, 2, "icon_coin", "COINS", Line(ResultsText::Coins), ui->coinObjective, ui->coinCheck);
    AtlasText* runCoins = coinsRow.figure;
    // A dash stands in until the run's figures are written.
    ui->time->text = ui->maxCombo->text = "-";
    ui->time->RefreshText();
    ui->maxCombo->RefreshText();
    runCoins->gameObject()->SetName("MoneyText");
    ui->moneyText = runCoins->gameObject()->AddComponent<StatsUpdateText>();
    ui->moneyText->speed = timeline.moneySpeed;
    // Must be set before the bonus labels are made, since they print this number.
    ui->extraMoneyBySkull = timeline.extraMoneyBySkull;
    // Same position, scale and mode as the coins figure, so the two overlap exactly; move or
    // resize them together.
    AtlasText* ghost = Figure("MoneyGhostText", panel, false, 0.62f, Mode::Right, TOP_LEFT, {384, -ROW_Y[2]});
    ghost->gameObject()->SetActive(false);
    ui->moneyGhostText = ghost;

    // Skulls, their fires and bonus labels, and the banner for all three.
    Ref<GameObject> fires[3];
    // Index 0, 1, 2 means coin, time, combo here, from left to right, and the bonus labels and
    // streams A, B, C follow it. The skull numbers used by content run the other way, with 0 for
    // combo and 2 for coin.
    ui->coinSkull = Skull(panel, 0, fires[0]);
    ui->timeSkull = Skull(panel, 1, fires[1]);
    ui->comboSkull = Skull(panel, 2, fires[2]);
    ui->coinSkullFire = fires[0];
    ui->timeSkullFire = fires[1];
    ui->comboSkullFire = fires[2];
    ui->extramoneySkullA = BonusLabel(panel, 0, ui->extraMoneyBySkull);
    ui->extramoneySkullB = BonusLabel(panel, 1, ui->extraMoneyBySkull);
    ui->extramoneySkullC = BonusLabel(panel, 2, ui->extraMoneyBySkull);
    // Centred under the middle skull, it spans 990 to 1550 across and ends about 437 down, just
    // above the totals strip at 454.
    GameObject* perfect = Element("Perfect", panel, TOP_LEFT, {SKULL_X[1], -372}, {560, 131});
    Picture("Ribbon", perfect->transform(), ResultsArt::Get().sprite("ribbon"), CENTER, {0, 0}, {560, 131});
    Words("Perfect Text", perfect->transform(), 0.6f, CENTER, {0, 12}, Line(ResultsText::Perfect));
    perfect->AddComponent<CanvasGroup>();
    perfect->AddComponent<StatsPop>()->fromScale = 0.3f;
    perfect->SetActive(false);
    ui->perfect = perfect;

    // Totals along the bottom.
    Image* strip = F::CreateImage("Totals", panel, "panel_light", TOP, {0, -STRIP_Y}, {PANEL_W - 64, 112},
                                  Color(0.16f, 0.16f, 0.42f, 0.85f));
    strip->rectTransform()->SetPivot(CENTER);
    strip->SetRaycastTarget(false);
    Caption("Total Label", strip->transform(), Line(ResultsText::Total), 36, {0, 0.5f}, {40, 2}, 200,
            TextAnchor::MiddleLeft, SOFT_TEXT);
    // Kept because all four coin streams end on it.
    Image* totalCoin =
        AtlasPicture("Total Coin", strip->transform(), "icon_coin", {0, 0.5f}, {250, 0}, {86, 86});
    AtlasText* total =
        Figure("TotalMoneyText", strip->transform(), false, 0.7f, Mode::Right, {0, 0.5f}, {322, 0});
    ui->totalMoneyText = total->gameObject()->AddComponent<StatsUpdateText>();
    ui->totalMoneyText->speed = timeline.totalMoneySpeed;
    // Anchored to the strip's right edge, hence the negative offsets, while the coin total is
    // anchored to the left.
    AtlasPicture("Total Skull", strip->transform(), "icon_skull", {1, 0.5f}, {-250, 0}, {86, 86});
    ui->countSkull = Figure("CountSkull", strip->transform(), false, 0.7f, Mode::Right, {1, 0.5f}, {-190, 0});

    // The ways on.
    GameObject* row = Element("Buttons", root, BOTTOM, {0, 118}, {1600, 110});
    row->AddComponent<StatsButtonRow>();
    WayOn<ContinueButton>(row->transform(), Line(ResultsText::Levels), "blue", 320, ui);
    WayOn<RestartButton>(row->transform(), Line(ResultsText::Retry), "orange", 320, ui);
    WayOn<StoreButton>(row->transform(), Line(ResultsText::Garage), "blue", 320, ui);
    ui->nextLevelButton = WayOn<NextLevelButton>(row->transform(), Line(ResultsText::Next), "green", 380, ui);
    // The keys start on the next level; when it is not open, on the first way on.
    ui->nextLevelButton->AddComponent<FirstSelected>();
    row->AddComponent<CanvasGroup>();
    StatsPop* rowPop = row->AddComponent<StatsPop>();
    rowPop->delay = 0.2f;
    rowPop->rise = 40.0f;
    rowPop->fromScale = 0.9f;

    // The coin streams fly over everything: the run's coins and each skull's bonus into the total.
    RectTransform* into = totalCoin->rectTransform();
    // Coins first swing out to the left: the icon is at (92, -332) on the panel, so the second
    // point is at (-58, -422), outside its edge. The skull streams rise instead; from the middle
    // skull the second point is at 88, above the panel's top.
    ui->animatedCoins =
        Stream("Coins Stream", root, coinsRow.icon->rectTransform(), into, {-150, -90}, {-160, 60});
    ui->animatedCoinA = Stream("Coin Skull Stream", root, ui->coinSkull->GetComponent<RectTransform>(), into,
                               {40, 240}, {300, 260});
    ui->animatedCoinB = Stream("Time Skull Stream", root, ui->timeSkull->GetComponent<RectTransform>(), into,
                               {0, 260}, {400, 300});
    ui->animatedCoinC = Stream("Combo Skull Stream", root, ui->comboSkull->GetComponent<RectTransform>(),
                               into, {-40, 240}, {500, 340});

    // Comes last, so the player is given a page whose parts are already in place, along with its
    // own copy of the timeline.
    auto* player = pageGo->AddComponent<StatsTimelinePlayer>();
    player->timeline = timeline;
    player->page = ui;
}

} // namespace zorbel

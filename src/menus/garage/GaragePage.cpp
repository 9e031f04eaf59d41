/*
 * Builds the garage's canvas in code: the touch surface lowest, then the main group, the shop
 * panel and the confirmation on top. The helpers also wire what they create: buttons, texts and
 * groups are stored in Garage, GarageIndicators and GarageTabManager, so those components must
 * exist before the helpers run. Tabs are matched by index: the label table, the tab buttons, the
 * content elements and the code that fills them must keep one order.
 */
#include "menus/garage/GaragePage.h"

#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/garage/DragRotation.h"
#include "menus/garage/Garage.h"
#include "menus/garage/GarageArrowButton.h"
#include "menus/garage/GarageBackButton.h"
#include "menus/garage/GarageBuyButton.h"
#include "menus/garage/GarageCancelBuyButton.h"
#include "menus/garage/GarageCharacterButton.h"
#include "menus/garage/GarageCloseShopButton.h"
#include "menus/garage/GarageConfirmBuyButton.h"
#include "menus/garage/GarageHelmetButton.h"
#include "menus/garage/GarageIndicators.h"
#include "menus/garage/GarageMenuButton.h"
#include "menus/garage/GaragePlayButton.h"
#include "menus/garage/GarageScene.h"
#include "menus/garage/GarageSelectButton.h"
#include "menus/garage/GarageShopButton.h"
#include "menus/garage/GarageTabManager.h"
#include "menus/garage/GarageTexts.h"
#include "menus/garage/GarageTiles.h"
#include "menus/garage/PowerShop.h"
#include "progress/GamePrefs.h"
#include "rider/HelmetManager.h"
#include "ui/PageKit.h"
#include "ui/art/UiAtlas.h"

namespace zorbel {

using namespace PageKit;

namespace {

constexpr int PAGE_ORDER = 0;

// A stretched group gives its children the same edges to anchor to as the parent has, and lets
// them be shown or hidden through one object.
Transform* Group(const std::string& name, Transform* parent) {
    return UiFactory::CreateStretched(name, parent)->transform();
}

// The figures beside the stand, each with its bar.
void Figures(Transform* root, GarageIndicators* indicators) {
    Image* panel = UiFactory::CreateImage("Figures Panel", root, "panel", LEFT, {40, 30}, {430, 440});
    panel->rectTransform()->SetPivot(LEFT);
    panel->SetRaycastTarget(false);
    const GarageText names[] = {GarageText::Power, GarageText::Weight, GarageText::Nitro, GarageText::Shield};
    const Color fills[] = {Color::FromBytes(255, 124, 20), Color::FromBytes(200, 204, 212),
                           Color::FromBytes(40, 130, 255), Color::FromBytes(60, 210, 80)};
    // The four rows are matched by index across names, fills and the two arrays in
    // GarageIndicators, so a new figure needs an entry in each of them.
    for (std::size_t i = 0; i < 4; ++i) {
        // Rows step down by 98 from -40: row 0 is at -40, row 1 at -138 and row 3 at -334, with
        // the bar of row 3 at -382.
        const float y = -40.0f - 98.0f * static_cast<float>(i);
        Label(panel->transform(), std::string("Figure Name ") + std::to_string(i), Say(names[i]), 34,
              TOP_LEFT, {30, y}, {250, 44}, TextAnchor::MiddleLeft, SOFT);
        indicators->figures[i] = Label(panel->transform(), std::string("Figure ") + std::to_string(i), "", 40,
                                       TOP_RIGHT, {-30, y}, {140, 44}, TextAnchor::MiddleRight, Color::white);
        Image* frame = UiFactory::CreateImage("Figure Bar", panel->transform(), "bar_frame", TOP_LEFT,
                                              {30, y - 48}, {370, 26});
        frame->SetRaycastTarget(false);
        Image* fill =
            UiFactory::CreateImage("Fill", frame->transform(), "bar_fill", LEFT, {5, 0}, {360, 16}, fills[i]);
        // A filled image is shortened by its fill amount, so the bar can change while its
        // rectangle stays 360 wide.
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        fill->SetRaycastTarget(false);
        indicators->bars[i] = fill;
    }
}

// The coins and skulls in the top right corner.
void Wallet(Transform* root, GarageIndicators* indicators) {
    UiFactory::CreateImage("Coin", root, "icon_coin", TOP_RIGHT, {-560, -40}, {80, 80})
        ->SetRaycastTarget(false);
    // The wallet's numbers start empty; the texts are kept in the indicators so that they can be
    // filled in later.
    indicators->coins =
        Label(root, "Coins", "", 56, TOP_RIGHT, {-300, -48}, {250, 70}, TextAnchor::MiddleLeft, GOLD);
    UiFactory::CreateImage("Skull", root, "icon_skull", TOP_RIGHT, {-190, -40}, {80, 80})
        ->SetRaycastTarget(false);
    indicators->skulls =
        Label(root, "Skulls", "", 56, TOP_RIGHT, {-40, -48}, {140, 70}, TextAnchor::MiddleLeft, Color::white);
}

// The buy, select and play buttons in one place (one shows), the skull badge and the for-sale tag above.
void MainButtons(Transform* root, Garage* page, GarageIndicators* indicators) {
    // One position and size for all three buttons, so changing which one is active doesn't move
    // the control.
    const Vector2 at{0, 130}, size{600, 140};
    auto* buy =
        PillButton<GarageBuyButton>(root, "GarageBuyButton", Say(GarageText::Buy), "green", BOTTOM, at, size);
    buy->image = buy->GetComponent<Image>();
    buy->label = buy->GetComponentInChildren<Text>();
    auto* select = PillButton<GarageSelectButton>(root, "GarageSelectButton", Say(GarageText::Select), "blue",
                                                  BOTTOM, at, size);
    auto* play = PillButton<GaragePlayButton>(root, "GaragePlayButton", Say(GarageText::Play), "green",
                                              BOTTOM, at, size);
    First(play);
    // The page gets the game objects rather than the button components, since it is whole objects
    // that are switched on and off.
    page->buyButton = buy->gameObject();
    page->selectButton = select->gameObject();
    page->playButton = play->gameObject();

    GameObject* badge = UiFactory::CreateElement("Skull Badge", root, BOTTOM, {0, 250}, {600, 80});
    badge->GetComponent<RectTransform>()->SetPivot(BOTTOM);
    UiFactory::CreateImage("Skull", badge->transform(), "icon_skull", LEFT, {70, 0}, {72, 72})
        ->SetRaycastTarget(false);
    indicators->skullText = Label(badge->transform(), "Skulls Needed", "", 52, LEFT, {150, 0}, {120, 70},
                                  TextAnchor::MiddleLeft, GOLD);
    Label(badge->transform(), "Skulls Needed Label", Say(GarageText::SkullsNeeded), 36, LEFT, {270, 0},
          {320, 60}, TextAnchor::MiddleLeft, SOFT);
    indicators->skullBlock = badge;

    // The tag has the same anchor, offset and size as the skull badge, so the two would overlap if
    // both were active.
    GameObject* tag = UiFactory::CreateElement("For Sale", root, BOTTOM, {0, 250}, {600, 80});
    tag->GetComponent<RectTransform>()->SetPivot(BOTTOM);
    Label(tag->transform(), "For Sale Label", Say(GarageText::ForSale), 40, CENTER, {0, 0}, {560, 60},
          TextAnchor::MiddleCenter, GOLD);
    indicators->block = tag;
}

// The question a tap on the stand asks before spending coins.
void Confirm(Transform* root, Garage* page) {
    Transform* group = Group("Garage Confirm", root);
    Image* shade = Backdrop(group, 0.6f);
    // The shade catches taps outside the panel, which would otherwise reach the controls
    // underneath while the question is open.
    shade->SetRaycastTarget(true);
    Transform* panel = Panel(group, Say(GarageText::ConfirmTitle), {0, 0}, {940, 480});
    // Left empty here, as the question depends on what is being bought; the page keeps the text to
    // fill it in.
    page->confirmText =
        Label(panel, "Question", "", 44, TOP, {0, -170}, {860, 70}, TextAnchor::MiddleCenter, Color::white);
    PillButton<GarageConfirmBuyButton>(panel, "GarageConfirmBuyButton", Say(GarageText::ConfirmYes), "green",
                                       BOTTOM, {-210, 110}, {380, 120});
    // The "no" button is the one stored as the focus, so the answer offered first is the one that
    // spends nothing.
    page->confirmFocus =
        First(PillButton<GarageCancelBuyButton>(panel, "GarageCancelBuyButton", Say(GarageText::ConfirmNo),
                                                "red", BOTTOM, {210, 110}, {380, 120}))
            ->gameObject();
    // The group is stored, not the inner panel, so that the shade comes and goes together with the
    // question.
    page->confirmPanel = group->gameObject();
}

template <typename B>
B* Tab(Transform* row, GarageTabManager::Tab tab, GarageText label, int index) {
    // Centres five buttons on the panel: index 0 gives -340, index 2 gives 0 and index 4 gives
    // 340. At 162 wide and 170 apart they leave gaps of 8.
    const float x = -340.0f + 170.0f * static_cast<float>(index);
    auto* button = PillButton<B>(row, "GarageMenuButton " + std::string(Say(label)), Say(label), "blue", TOP,
                                 {x, -130}, {162, 76});
    // Kept as a plain int, which GarageMenuButton casts back to the enum when pressed.
    button->tab = static_cast<int>(tab);
    // The type of button depends on B, so the template keyword is needed for this call to parse.
    button->image = button->template GetComponent<Image>();
    if (Text* text = button->template GetComponentInChildren<Text>()) text->SetFontSize(26);
    return button;
}

// Makes one paint tile with its lock sign. It takes just a parent and an index, because the tab
// manager receives it as a function and decides itself when to call it.
GarageMotocycleSkinButton* PaintTile(Transform* root, int index) {
    auto* tile = GarageTiles::Make<GarageMotocycleSkinButton>(
        root, "GarageMotocycleSkinButton " + std::to_string(index), GarageTiles::GridPosition(index), "");
    Image* lock = UiFactory::CreateImage("Lock", tile->transform(), "bar_frame", CENTER, {0, 30}, {150, 50});
    // The sign and its text let taps through, so a locked paint can still be pressed for a
    // preview.
    lock->SetRaycastTarget(false);
    Label(lock->transform(), "Locked", Say(GarageText::Locked), 28, CENTER, {0, 0}, {140, 44},
          TextAnchor::MiddleCenter, Color::white)
        ->SetRaycastTarget(false);
    tile->lockImage = lock->gameObject();
    // Hidden at first: the tile's UpdateLock shows it when the motorcycle on the stand isn't owned
    // and the paint still has its price tag.
    lock->gameObject()->SetActive(false);
    return tile;
}

// Has the same parameters as PaintTile, as it is handed to the tab manager in the same way.
GarageCharacterSkinButton* OutfitTile(Transform* root, int index) {
    return GarageTiles::Make<GarageCharacterSkinButton>(
        root, "GarageCharacterSkinButton " + std::to_string(index), GarageTiles::GridPosition(index), "");
}

// "helmet-open-face" reads "OPEN FACE".
std::string HelmetName(const std::string& model) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; 7 is the prefix's length. A name without the prefix is kept whole.
    std::string name = model.rfind("helmet-", 0) == 0 ? model.substr(7) : model;
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    for (char& c : name)
        c = c == '-' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Builds the shop panel in three passes: the tab buttons, one content element per tab, then the
// contents. Helmets, riders and powers are filled in here, while outfits and paints are left to
// the tab manager.
void Shop(Transform* root, GarageTabManager* tabs, const HelmetManager& helmets) {
    Image* panel = UiFactory::CreateImage("Shop Panel", root, "panel", RIGHT, {-30, -10}, {900, 960});
    panel->rectTransform()->SetPivot(RIGHT);
    Transform* p = panel->transform();
    Label(p, "Title", Say(GarageText::Shop), 64, TOP, {0, -24}, {800, 84}, TextAnchor::MiddleCenter, GOLD);
    tabs->shop = panel->gameObject();

    // The row order is a rule: row i names both button i and content i, and the code below fills
    // tabs[0] to tabs[4] by number. Moving a row means moving its filling code too.
    const struct {
        GarageTabManager::Tab tab;
        GarageText label;
    } TABS[] = {{GarageTabManager::Tab::Helmets, GarageText::Helmets},
                {GarageTabManager::Tab::Characters, GarageText::Riders},
                {GarageTabManager::Tab::CharacterSkins, GarageText::Outfits},
                {GarageTabManager::Tab::MotocycleSkins, GarageText::Paints},
                {GarageTabManager::Tab::Powers, GarageText::Powers}};
    // TAB_COUNT must not exceed the rows of TABS. The first button is kept as the shop's focus,
    // which puts it on the helmets tab.
    for (int i = 0; i < GarageTabManager::TAB_COUNT; ++i) {
        auto* button = Tab<GarageMenuButton>(p, TABS[i].tab, TABS[i].label, i);
        if (i == 0) tabs->shopFocus = button->gameObject();
    }
    // The contents all share one place in the panel, so they cover each other unless just one is
    // active.
    for (int i = 0; i < GarageTabManager::TAB_COUNT; ++i) {
        GameObject* content =
            UiFactory::CreateElement(std::string("Tab ") + Say(TABS[i].label), p, TOP, {0, -200}, {880, 720});
        content->GetComponent<RectTransform>()->SetPivot(TOP);
        tabs->tabs[static_cast<std::size_t>(i)] = content;
    }
    Transform* helmetTab = tabs->tabs[0]->transform();
    const int helmetCount = static_cast<int>(helmets.helmets.size());
    // The upper bound is inclusive because tile 0 stands for riding without a helmet. With 3
    // helmets this makes tiles 0 to 3, and tile 3 takes helmets[2].
    for (int n = 0; n <= helmetCount; ++n) {
        auto* tile = GarageTiles::Make<GarageHelmetButton>(
            helmetTab, "GarageHelmetButton " + std::to_string(n), GarageTiles::GridPosition(n),
            n == 0 ? std::string(Say(GarageText::NoHelmet))
                   : HelmetName(helmets.helmets[static_cast<std::size_t>(n - 1)].model));
        tile->helmetIndex = n;
        // Colours are shifted by one in the same way, and a helmet beyond the end of the colour
        // list is white. With 2 colours, tile 2 takes helmetColors[1] and tile 3 falls back to
        // white.
        const Color shell = n == 0 ? Color::white
                            : static_cast<std::size_t>(n) <= GarageScene::Catalogue().helmetColors.size()
                                ? GarageScene::Catalogue().helmetColors[static_cast<std::size_t>(n - 1)]
                                : Color::white;
        if (Image* picture = tile->m_background.Get()) {
            picture->SetColor(shell);
            picture->SetEnabled(n > 0); // riding without one: nothing to show
        }
        tile->shieldValue = Label(tile->transform(), "Health", "", 22, TOP, {0, -182},
                                  {GarageTiles::WIDTH - 16, 28}, TextAnchor::MiddleCenter, SOFT);
        // The label lies on the tile, so it must not catch the tap meant for the tile.
        tile->shieldValue->SetRaycastTarget(false);
    }
    Transform* riderTab = tabs->tabs[1]->transform();
    // A tile's place comes from the rider's own number, not from its position in the catalogue, so
    // reordering the catalogue doesn't move tiles, but two riders with one number would overlap.
    for (const GarageCatalogue::Character& rider : GarageScene::Catalogue().characters) {
        auto* tile =
            GarageTiles::Make<GarageCharacterButton>(riderTab, "GarageCharacterButton " + rider.name,
                                                     GarageTiles::GridPosition(rider.character), rider.name);
        tile->character = static_cast<PlayerCharacter>(rider.character);
        tile->price = rider.price;
        if (Image* picture = tile->m_background.Get()) {
            picture->SetSprite(UiAtlas::Get().sprite("icon_star"));
            // The star takes the colour of the rider's first outfit; the empty check is needed
            // because front() on an empty list is undefined.
            picture->SetColor(rider.outfits.empty() ? Color::white : rider.outfits.front().color);
        }
    }
    // These two tabs get no tiles here. The manager receives a parent and a function that makes
    // the tile for a given index, so it can build them for the rider or motorcycle at hand.
    tabs->characterRoot = tabs->tabs[2]->transform();
    tabs->characterButton = &OutfitTile;
    tabs->motocycleRoot = tabs->tabs[3]->transform();
    tabs->motocycleButton = &PaintTile;
    PowerShop::BuildInto(tabs->tabs[4]->transform());

    PillButton<GarageCloseShopButton>(p, "GarageCloseShopButton", Say(GarageText::Done), "orange", BOTTOM,
                                      {0, 80}, {320, 100});
}

} // namespace

Garage* GaragePage::Build(const HelmetManager& helmets) {
    GameObject* canvas = PageCanvas("Garage Canvas", PAGE_ORDER);
    Transform* root = Safe(canvas);
    // Both components are added before any helper runs, because the helpers write into them.
    auto* page = canvas->AddComponent<Garage>();
    auto* indicators = canvas->AddComponent<GarageIndicators>();

    // Under everything else: the stand's touch surface.
    Image* surface =
        UiFactory::CreateImage("DragRotation", root, "white", CENTER, {0, 40}, {820, 640}, Color::clear);
    // With the pivot in the middle, the position set next places the surface's centre at {0, 40},
    // level with the two arrows. Its colour is clear, so it takes touches without being seen.
    surface->rectTransform()->SetPivot(CENTER);
    surface->rectTransform()->SetAnchoredPosition({0, 40});
    page->stand.dragRotation = surface->gameObject()->AddComponent<DragRotation>();

    Transform* main = Group("Garage Panel", root);
    // One CanvasGroup over the main controls lets them be faded or blocked together.
    page->mainGroup = main->gameObject()->AddComponent<CanvasGroup>();
    RoundButton<GarageBackButton>(main, "GarageBackButton", "icon_arrow_left", "orange", TOP_LEFT, {90, -90},
                                  120);
    Label(main, "Title", Say(GarageText::Title), 40, TOP, {0, -24}, {900, 56}, TextAnchor::MiddleCenter,
          SOFT);
    indicators->name =
        Label(main, "Motorcycle Name", "", 84, TOP, {0, -80}, {1100, 110}, TextAnchor::MiddleCenter, GOLD);
    Wallet(main, indicators);
    Figures(main, indicators);
    auto* left = RoundButton<GarageArrowButton>(main, "GarageArrowButton Left", "icon_arrow_left", "blue",
                                                CENTER, {-430, 40}, 130);
    // Only the left arrow is told its direction; the right one relies on the component's default.
    left->direction = GarageArrowButton::Direction::Left;
    RoundButton<GarageArrowButton>(main, "GarageArrowButton Right", "icon_arrow_right", "blue", CENTER,
                                   {430, 40}, 130);
    MainButtons(main, page, indicators);
    PillButton<GarageShopButton>(main, "GarageShopButton", Say(GarageText::Shop), "orange", BOTTOM_RIGHT,
                                 {-230, 130}, {360, 120});
    // The level is read once and the label isn't kept, so it shows the level selected when the
    // page was built.
    Label(main, "Next Level", FillGarageText(Say(GarageText::NextLevel), GamePrefs::SelectedLevel()), 36,
          BOTTOM_LEFT, {40, 110}, {600, 60}, TextAnchor::MiddleLeft, SOFT);

    auto* tabs = canvas->AddComponent<GarageTabManager>();
    tabs->garage = main->gameObject();
    // The shop and the question hang from the root, not from the main group, so hiding or fading
    // that group leaves them alone. The question comes last so that it draws over the shop.
    Shop(root, tabs, helmets);
    Confirm(root, page);
    return page;
}

} // namespace zorbel

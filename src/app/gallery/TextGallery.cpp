/*
 * Builds a panel of bitmap texts and keeps some of them changing. Build creates the panel,
 * attaches a TextGalleryDriver to it, makes the labels through Label and stores the text controls
 * in the driver. From then on the driver's Update derives the clock, coins, speed and record line
 * from its own m_time and pushes them through those controls. The driver checks each target before
 * writing, so it may exist before its fields are filled.
 */
#include "app/gallery/TextGallery.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/CharArrayUtility.h"
#include "ui/StringUtility.h"
#include "ui/UiFactory.h"
#include "ui/art/fonts/ArcadeFonts.h"
#include "ui/text/AtlasText.h"
#include "ui/text/AtlasTextControl.h"
#include "ui/text/TextAndOutliner.h"

namespace zorbel {

namespace {

using F = UiFactory;
using Mode = AtlasText::WriteMode;

/// Keeps the section's values moving; every write goes through the no-rebuild-when-unchanged paths.
class TextGalleryDriver : public Component {
public:
    Ref<UI::AtlasTextControl<float>> clock;
    Ref<UI::AtlasTextControl<unsigned>> coins;
    Ref<UI::AtlasTextControl<int>> speed;
    // Stays empty until Build has both the text and its outline to construct it from.
    std::optional<UI::TextAndOutliner> best;
    float startTime = 83.5f;

    void Update() override {
        m_time += Time::deltaTime();
        const float now = startTime + m_time;
        // Tenths are what the clock shows, so it is the tenths that decide whether to rebuild.
        const float shown = static_cast<float>(static_cast<long long>(now * 10.0f)) / 10.0f;
        // At 83.57 seconds shown is 83.5, and it stays equal until the clock reaches 83.6.
        if (auto* c = clock.Get()) c->SetText(shown, [](float s) { return StringUtility::TimeToString(s); });
        if (auto* c = coins.Get())
            c->SetText(1234000u + static_cast<unsigned>(m_time * 137.0f), &FormatCoins);
        if (auto* s = speed.Get()) {
            // Swings between 120 and 240; kmh is then passed twice, as the value to show and as
            // the argument for {0}.
            const int kmh = 180 + static_cast<int>(60.0f * std::sin(m_time * 0.8f));
            s->SetText(kmh, "{0} KM/H", kmh);
        }
        if (best) best->SetText(m_time < 5.0f ? "BEST 1:23.5" : "NEW RECORD!");
    }

private:
    static std::string FormatCoins(unsigned value) {
        // The largest 32-bit value has ten digits, which leaves six slots for what FormatInt adds.
        std::array<char16_t, 16> digits{};
        CharArrayUtility::itoa(digits, value);
        CharArrayUtility::FormatInt(digits);
        std::string text;
        // Narrowing to char keeps the characters intact only while the buffer holds plain ASCII.
        for (int i = 0; i < CharArrayUtility::GetLenght(digits); ++i)
            text += static_cast<char>(digits[static_cast<std::size_t>(i)]);
        // A length of zero would leave the counter blank, so it falls back to "0".
        return text.empty() ? "0" : text;
    }

    float m_time = 0.0f;
};

/// An atlas text under `parent`, its pivot (where the writing starts) at `anchor` + `position`.
AtlasText* Label(Transform* parent, const std::string& name, const std::shared_ptr<AtlasFont>& font,
                 const ArcadeFonts::Style& style, float scale, Mode mode, Vector2 anchor, Vector2 position,
                 const std::string& text) {
    GameObject* go = F::CreateElement(name, parent, anchor, position, {10, 10});
    // With pivot and anchor equal, the position places the pivot itself, and the 10 by 10 size has
    // no say in where the writing starts.
    F::Rect(go)->SetPivot(anchor);
    auto* label = go->AddComponent<AtlasText>();
    label->SetRaycastTarget(false);
    label->font = font;
    label->scale = scale;
    label->mode = mode;
    label->offset = ArcadeFonts::OffsetFor(style, scale, mode);
    label->text = text;
    // Comes after font, scale, mode, offset and text are assigned, so the text is laid out from
    // the finished settings.
    label->RefreshText();
    return label;
}

} // namespace

void TextGallery::Build(Transform* root) {
    const auto hud = ArcadeFonts::Hud();
    const auto title = ArcadeFonts::Title();
    const ArcadeFonts::Style& hs = ArcadeFonts::HUD_STYLE;
    const ArcadeFonts::Style& ts = ArcadeFonts::TITLE_STYLE;

    Image* panel = F::CreateImage("Text Panel", root, "panel", {0.5f, 0}, {0, 8}, {WIDTH, HEIGHT});
    panel->SetRaycastTarget(false);
    Transform* p = panel->transform();
    auto* driver = panel->gameObject()->AddComponent<TextGalleryDriver>();

    // Top row: a title, centred.
    Label(p, "Text Title", title, ts, 0.42f, Mode::Center, {0.5f, 1}, {0, -40}, "BITMAP TEXT");

    // Middle row: the three write modes with live values, each with its anchor marked.
    const float row = 112;
    // These x values repeat those of the clock, speed and coins labels below; move a label and its
    // marker has to move too.
    for (float x : {-340.0f, -20.0f, 340.0f})
        F::CreateImage("Anchor", p, "white", {0.5f, 0}, {x, row - 2}, {4, 4}, Color(1, 1, 1, 0.6f))
            ->SetRaycastTarget(false);
    // The mode names the way the writing runs from its anchor, not the alignment: Right makes the
    // left-aligned clock, Left the right-aligned coins.
    AtlasText* clock =
        Label(p, "Clock (left-aligned)", hud, hs, 0.55f, Mode::Right, {0.5f, 0}, {-340, row}, "");
    driver->clock = clock->gameObject()->AddComponent<UI::AtlasTextControl<float>>();
    // Gives the clock a text during the build; speed and coins stay empty until the driver's first
    // Update.
    driver->clock->Flush(driver->startTime, [](float s) { return StringUtility::TimeToString(s); });
    AtlasText* speed = Label(p, "Speed (centred)", hud, hs, 0.38f, Mode::Center, {0.5f, 0}, {-20, row}, "");
    driver->speed = speed->gameObject()->AddComponent<UI::AtlasTextControl<int>>();
    AtlasText* coins =
        Label(p, "Coins (right-aligned)", hud, hs, 0.45f, Mode::Left, {0.5f, 0}, {340, row}, "");
    driver->coins = coins->gameObject()->AddComponent<UI::AtlasTextControl<unsigned>>();

    // Bottom row: the accented letters and punctuation of the fonts, and an outlined engine label.
    Label(p, "Accents", title, ts, 0.27f, Mode::Right, {0, 0}, {40, 40},
          "AÇÃO! ÉÊÈ ÓÔÕ ÚÜÛ Í Â Ñ (1/2) $9 @");
    Text* outline = F::CreateText("Best Outline", p, "", 30, {1, 0}, {-40, 40}, {260, 44},
                                  TextAnchor::MiddleRight, Color(0.1f, 0.05f, 0.3f), 5.0f);
    Text* best = F::CreateText("Best", p, "", 30, {1, 0}, {-40, 40}, {260, 44}, TextAnchor::MiddleRight,
                               Color(0.6f, 1.0f, 0.5f));
    // Both rects need the same pivot, position and size to lie on top of each other. Pivoted at
    // mid-height, the 44-unit rects reach from 18 to 62 above the panel's bottom.
    outline->rectTransform()->SetPivot({1, 0.5f});
    best->rectTransform()->SetPivot({1, 0.5f});
    // The order matters: the main text first, its outline second.
    driver->best.emplace(best, outline);
}

} // namespace zorbel

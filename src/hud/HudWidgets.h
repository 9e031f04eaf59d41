#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "ui/PageText.h"
#include "ui/art/fonts/ArcadeFonts.h"
#include "ui/text/AtlasText.h"

namespace zorbel {

class Transform;

/// The pieces the race pages are built from: atlas texts in the game's fonts, filled bars with their
/// frames, icons. None of them catches touches (the powers' strikes and the controls get every finger).
class HudWidgets {
public:
    HudWidgets() = delete;

    /// Anchors.
    static constexpr Vector2 TOP_LEFT{0, 1}, TOP{0.5f, 1}, TOP_RIGHT{1, 1}, LEFT{0, 0.5f}, CENTER{0.5f, 0.5f},
        RIGHT{1, 0.5f}, BOTTOM_LEFT{0, 0}, BOTTOM{0.5f, 0}, BOTTOM_RIGHT{1, 0};

    /// An atlas text whose writing starts at `anchor` + `position` (its pivot), in the HUD or title font.
    static AtlasText* Label(Transform* parent, const std::string& name, bool title, float scale,
                            AtlasText::WriteMode mode, Vector2 anchor, Vector2 position,
                            const std::string& text, const Color& color = Color::white);
    /// The same with a page's words, shown in the player's language and again whenever it changes.
    static AtlasText* Label(Transform* parent, const std::string& name, bool title, float scale,
                            AtlasText::WriteMode mode, Vector2 anchor, Vector2 position, const PageText& text,
                            const Color& color = Color::white);
    /// A picture from the UI atlas, centred on `anchor` + `position`.
    static Image* Icon(Transform* parent, const std::string& name, const std::string& sprite, Vector2 anchor,
                       Vector2 position, Vector2 size, const Color& color = Color::white);
    /// A bar: a frame with a fill inside it, filled `method` from `origin`. Returns the fill.
    static Image* Bar(Transform* parent, const std::string& name, Vector2 anchor, Vector2 position,
                      Vector2 size, const Color& fill,
                      Image::FillMethod method = Image::FillMethod::Horizontal,
                      int origin = Image::OriginLeft, Image** frame = nullptr);
};

} // namespace zorbel

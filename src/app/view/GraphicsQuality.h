#pragma once

#include <optional>
#include <string_view>

#include "app/models/ModelLook.h"
#include "engine/ContextValue.h"
#include "engine/render/RenderQuality.h"

namespace zorbel {

class KeyValueStore;

/// The graphics quality setting (low, medium, high): kept in the key-value store under KEY, overridden
/// for one run by --quality, applied to the running engine. It decides what the renderer spends (picture
/// scale, edge smoothing, texture filtering) and what the model, dressing and effect builders are told
/// (ModelLook::quality: effects and detail). The settings page reads and writes it with Load and Save.
class GraphicsQuality {
public:
    /// The store's entry: "low", "medium" or "high".
    static constexpr const char* KEY = "graphics-quality";
    static constexpr Quality DEFAULT = Quality::High;

    /// The quality named "low", "medium" or "high"; nothing for any other text.
    static std::optional<Quality> Parse(std::string_view name);
    static std::string_view Name(Quality quality);

    /// The stored setting; DEFAULT without a store or an entry. A value it can't read is logged and left
    /// in the store untouched, and DEFAULT serves.
    static Quality Load(const KeyValueStore* store);
    /// Stores the setting; false (logged by the store) when it could not be written.
    static bool Save(KeyValueStore& store, Quality quality);

    /// What the renderer spends at a quality, on a hardware GL or on a software rasteriser (where a pass
    /// over the whole picture costs about half the scene: there high and medium draw straight to the screen,
    /// unsmoothed, and only low draws a smaller picture, the one size at which scaling pays).
    static RenderQuality RenderFor(Quality quality, bool softwareRenderer = false);
    /// Makes `quality` the running engine's: its renderer's quality, and Current() for the builders. Call it
    /// again once the drawing backend is known, saying whether it is a software rasteriser.
    static void Apply(Quality quality, bool softwareRenderer = false);
    /// The quality the running engine was given (DEFAULT until Apply).
    static Quality Current() { return current; }

private:
    struct CurrentTag;
    static constexpr ContextValue<Quality, CurrentTag> current{DEFAULT};
};

} // namespace zorbel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace zorbel {

/// What the garage sells, as authored under "garage" in content/motorcycles.json: each motorcycle's price,
/// the skulls it needs, the figures the stand shows and its paints; each rider's price and outfits; how each
/// helmet looks on the stand while helmets have no models of their own. The motorcycles' engines and the
/// helmets' bonuses and prices stay with the rider's tables in the same file.
struct GarageCatalogue {
    static constexpr int32_t MOTORCYCLE_COUNT = 10;
    static constexpr int32_t CHARACTER_COUNT = 2;

    /// A paint or an outfit: its name, the colour the stand dresses with, its price in coins, and the
    /// picture of its shop button (empty: a swatch of its colour).
    struct Offer {
        std::string name;
        Color color = Color::white;
        int32_t price = 0;
        std::string store;
        bool operator==(const Offer&) const = default;
    };
    /// The figures shown beside the stand.
    struct Figures {
        int32_t power = 110;
        int32_t weight = 128;
        int32_t nitro = 3;
        int32_t shield = 30;
        bool operator==(const Figures&) const = default;
    };
    struct Motorcycle {
        int32_t model = 0;
        /// The name shown ("ICE CREAM").
        std::string name;
        /// Coins; 0 shows the motorcycle as coming soon, not for sale.
        int32_t price = 2500;
        /// Skulls won over all levels before it can be bought.
        int32_t blockSkulls = 0;
        /// The logo's sprite; empty: the name alone.
        std::string logo;
        Figures figures;
        /// Paint 0 is the one it comes in.
        std::vector<Offer> paints;
        bool operator==(const Motorcycle&) const = default;
    };
    struct Character {
        int32_t character = 0;
        std::string name;
        int32_t price = 0;
        /// Outfit 0 is the one the rider comes in.
        std::vector<Offer> outfits;
        bool operator==(const Character&) const = default;
    };

    /// One per model, in model order.
    std::vector<Motorcycle> motorcycles;
    /// One per rider, in character order.
    std::vector<Character> characters;
    /// Helmet number n (1 and up) shows in colour n - 1 until helmets have models.
    std::vector<Color> helmetColors;

    /// The built-in catalogue, used whenever the file's can't be.
    static GarageCatalogue Defaults();
    /// The file's catalogue; on any problem every error is logged and the built-in one is used whole.
    static GarageCatalogue LoadOrDefaults(const std::string& path);
    /// Reads the "garage" part of a motorcycles file named `fileName` (for messages); nothing when the part
    /// is missing or has any problem, each one added to `errors` as "<file>: <field>: <reason>".
    static std::optional<GarageCatalogue> Parse(std::string_view text, std::string_view fileName,
                                                std::vector<std::string>& errors);

    /// The entry of a model; a number with no entry is logged and gives model 0's.
    const Motorcycle& MotorcycleOf(int32_t model) const;
    /// The entry of a rider; a number with no entry is logged and gives rider 0's.
    const Character& CharacterOf(int32_t character) const;

    bool operator==(const GarageCatalogue&) const = default;
};

} // namespace zorbel

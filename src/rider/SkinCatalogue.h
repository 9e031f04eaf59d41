#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rider/SkinPalette.h"

namespace zorbel {

class Material;
class PlayerSkins;

/// The outfits and paints the garage sells, and the ratings its stand shows, as content
/// (content/skins.json). Each skin is a palette of colours; the models that wear it share its material and
/// its painted meshes.
class SkinCatalogue {
public:
    /// One outfit or paint.
    struct Entry {
        std::string name;
        int32_t price = 0;
        std::string store;
        SkinPalette palette;
    };
    struct Character {
        std::string name;
        std::vector<Entry> outfits;
    };
    struct Motorcycle {
        std::string name;
        int32_t HPdetail = 110, Wdetail = 128, Ndetail = 3, Sdetail = 30;
        std::vector<Entry> paints;
    };

    /// The file's catalogue. Every problem is logged as "<file>: <field>: <reason>" and leaves that entry
    /// out; an unreadable file gives an empty catalogue (models then wear one plain grey skin).
    static SkinCatalogue Load(const std::string& path);
    /// The same for text already in memory; `source` names it in messages.
    static SkinCatalogue Parse(std::string_view text, const std::string& source);

    const Character* FindCharacter(std::string_view name) const;
    const Motorcycle* FindMotorcycle(std::string_view name) const;

    /// Hands a model's skins component the character's outfits and the motorcycle's paints and ratings;
    /// a character or motorcycle the catalogue lacks gets one plain skin, so saved number 0 always exists.
    void Dress(PlayerSkins& skins, std::string_view character, std::string_view motorcycle) const;

    const std::vector<Character>& characters() const { return m_characters; }
    const std::vector<Motorcycle>& motorcycles() const { return m_motorcycles; }
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    std::vector<Character> m_characters;
    std::vector<Motorcycle> m_motorcycles;
    std::vector<std::string> m_errors;
    // One plain lit material dresses every skinned part: the colours are in the painted meshes.
    std::shared_ptr<Material> m_material;
};

} // namespace zorbel

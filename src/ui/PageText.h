#pragma once

#include <cstddef>
#include <span>

namespace zorbel {

/// One shown text of a page: the key a translation will look it up by, and its English. Each page keeps
/// all of its texts in one table of these, indexed by an enumeration of its own; the pages of every folder
/// say their texts through it, so the translations find them all in one place.
struct PageText {
    const char* key;
    const char* english;
};

/// The text of `id` in `table`, in the player's language (English until the game's translations come).
template <typename Id, std::size_t N>
const char* Say(const PageText (&table)[N], Id id) {
    const auto i = static_cast<std::size_t>(id);
    return i < N ? table[i].english : "";
}

} // namespace zorbel

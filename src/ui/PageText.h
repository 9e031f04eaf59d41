#pragma once

#include <cstddef>
#include <span>

namespace zorbel {

/// One shown text of a page: the key the language tables know it by, and its English. Each page keeps all
/// of its texts in one table of these, indexed by an enumeration of its own, and says them through Say; the
/// translations are content (content/lang, one line a key in each language's table), and a key a table
/// lacks shows its English.
struct PageText {
    const char* key;
    const char* english;
};

/// The text of one entry in the player's language (its English when no table has its key).
const char* SayText(const PageText& text);

/// The entry `id` of `table` (an empty one for an id past the table's end).
template <typename Id, std::size_t N>
const PageText& Entry(const PageText (&table)[N], Id id) {
    static constexpr PageText NONE{"", ""};
    const auto i = static_cast<std::size_t>(id);
    return i < N ? table[i] : NONE;
}

/// The text of `id` in `table`, in the player's language.
template <typename Id, std::size_t N>
const char* Say(const PageText (&table)[N], Id id) {
    return SayText(Entry(table, id));
}

} // namespace zorbel

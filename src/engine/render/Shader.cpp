/*
 * Hands out property ids in order of first use. One process-wide table keeps a map from name to id
 * and a list in which the id is the index, so both directions of the lookup agree.
 */
#include "engine/render/Shader.h"

#include <deque>
#include <unordered_map>

namespace zorbel {

namespace {
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    // A deque does not move its elements when it grows at the end, so references returned by
    // PropertyName stay valid.
    std::deque<std::string> names;
};
PropertyTable& Table() {
    static PropertyTable table;
    return table;
}
} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    auto it = table.ids.find(std::string(name));
    if (it != table.ids.end()) return it->second;
    int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    PropertyTable& table = Table();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[static_cast<std::size_t>(id)]
                                                                : none;
}

} // namespace zorbel

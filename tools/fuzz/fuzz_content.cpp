// Fuzzes the readers of the content tables with inputs up to their own size limit. The first byte picks the
// table (motorcycles, riders, traffic, traffic effects, items, powers, an animation graph, a language), the
// rest is the file's text: any text must give tables or a refusal, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "items/ItemTables.h"
#include "items/powers/PowerTablesLoader.h"
#include "rider/MotorcycleTablesLoader.h"
#include "rider/RiderTemplates.h"
#include "traffic/TrafficEffectsLoader.h"
#include "traffic/TrafficTablesLoader.h"
#include "ui/lang/LanguageKey.h"
#include "ui/lang/LanguageSet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged by the million here: keep them off the console (no level is above this).
    zorbel::Log::SetConsoleLevel(zorbel::LogLevel(int(zorbel::LogLevel::Error) + 1));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 8) {
    case 0:
        MotorcycleTablesLoader().LoadText(text, "motorcycles.json");
        break;
    case 1:
        RiderTemplates::Parse(std::string(text), "riders.json");
        break;
    case 2:
        TrafficTablesLoader().LoadText(text, "traffic.json");
        break;
    case 3:
        TrafficEffectsLoader().LoadText(text, "traffic-effects.json");
        break;
    case 4: {
        const ItemTables tables = ItemTables::Parse(text, "items.json");
        // Every zone it keeps draws from packs it has.
        for (const auto& [world, zones] : tables.worlds)
            for (const ItemZoneDefinition& zone : zones)
                for (const auto& entry : zone.rates)
                    if (!tables.FindPack(entry.pack)) __builtin_trap();
        break;
    }
    case 5:
        PowerTablesLoader().LoadText(text, "powers.json");
        break;
    case 6: {
        std::vector<std::string> errors;
        AnimatorControllerLoader::LoadText(text, "graph.json", &errors);
        break;
    }
    case 7: {
        if (text.size() > LanguageSet::MAX_FILE_BYTES) break;
        const LanguageSet set = LanguageSet::Read("xx.lang", text);
        // Every key it keeps is in its stored form, and every line it read finds a text.
        for (const auto& [key, value] : set.traductions)
            if (LanguageKey::ForTable(key) != key) __builtin_trap();
        for (const LanguageSet::DataElement& element : set.m_keys)
            if (element.key.find('\n') == std::string::npos && element.key.find('<') == std::string::npos &&
                element.key.find('\r') == std::string::npos && !set.Find(LanguageKey::ForLookup(element.key)))
                __builtin_trap();
        break;
    }
    }
    return 0;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rider/Helmet.h"
#include "rider/MotorcycleTable.h"

namespace zorbel {

/// The motorcycles' upgrade tables and the helmets of the garage, as authored in content/motorcycles.json.
class MotorcycleTables {
public:
    static constexpr int32_t MOTORCYCLE_COUNT = 10;

    /// One table per model, in model order (motorcycles[m].model == m).
    std::vector<MotorcycleTable> motorcycles;
    /// The helmets by helmet number minus one (number 0 means no helmet).
    std::vector<Helmet> helmets;

    /// The built-in tables: valid by construction, used whenever the content file is missing or bad.
    static MotorcycleTables Defaults();
    /// The tables of the content file; on any problem logs what is wrong and gives Defaults().
    static MotorcycleTables LoadOrDefaults(const std::string& path);

    /// The tables of a model; a number no model has is logged and model 0 is used.
    const MotorcycleTable& Motorcycle(int32_t model) const;
    /// The helmet with that number, null for 0 (no helmet). A number past the list (damaged save data) is
    /// logged and also gives null: the rider rides without a helmet rather than with one it never bought.
    const Helmet* FindHelmet(int32_t number) const;

    bool operator==(const MotorcycleTables&) const = default;
};

} // namespace zorbel

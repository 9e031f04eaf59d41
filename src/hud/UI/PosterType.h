#pragma once

namespace zorbel::UI {

/// The pictures the race poster flashes.
enum class PosterType : int {
    FatZoneBegin = 0,
    FatZoneEnd = 1,
    Wheelie = 2,
    Combox10 = 3,
    Combox25 = 4,
    Combox50 = 5,
    Combox100 = 6,
    Excelent = 7,
    None = 8,
};

} // namespace zorbel::UI

#pragma once

#include "IconDesign.h"

namespace zorbel {

/// The game's icon: a skull, the prize of every level, on the rim of a tyre, in the colours and style of
/// the UI's art.
class ZorbelIcon {
public:
    static IconDesign Design();
};

} // namespace zorbel

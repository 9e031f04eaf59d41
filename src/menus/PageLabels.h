#pragma once

#include <span>

#include "ui/PageText.h"

namespace zorbel {

class Scene;

/// Ties the labels of a menu page, once built, to the page's text table: a label showing one of the table's
/// texts follows the player's language from then on, and is drawn smaller where a translation is wider than
/// its box. Labels that already follow a text, service buttons' captions and texts the page writes later
/// are left alone.
class PageLabels {
public:
    PageLabels() = delete;

    static void Follow(const Scene& scene, std::span<const PageText> table);
};

} // namespace zorbel

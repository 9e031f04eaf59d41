#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "menus/garage/GarageCatalogue.h"

namespace zorbel {

/// Builds the shop's outfit or paint buttons (B, a GarageSkinButton) of one display model under a root: one
/// per skin, in order, each told its skin and number, and the width the row needs.
template <typename B>
class SkinButtonUtility {
public:
    /// Makes button number `index` under `root` (the template the buttons come from).
    using Template = std::function<B*(Transform* root, int index)>;

    SkinButtonUtility() = default;
    SkinButtonUtility(Transform* root, Template button) : m_root(root), m_template(std::move(button)) {
        m_buttons.reserve(10);
    }

    /// Width the buttons made so far need.
    float Width = 0.0f;

    /// Destroys every button made.
    void Clear() {
        for (const Ref<B>& b : m_buttons)
            if (B* button = b.Get()) {
                button->gameObject()->SetActive(false); // leaves the shop's button list at once
                Object::Destroy(button->gameObject());
            }
        m_buttons.clear();
        Width = 0.0f;
    }

    /// A button for each skin.
    void Add(const std::vector<GarageCatalogue::Offer>& skins) {
        Transform* root = m_root.Get();
        if (!root || !m_template) return;
        for (std::size_t i = 0; i < skins.size(); ++i) {
            Engine::BuildScope build; // the button knows its skin before it wakes
            B* button = m_template(root, static_cast<int>(i));
            if (!button) continue;
            button->Skin = skins[i];
            button->SkinIndex = static_cast<int>(i);
            if (auto* rect = button->gameObject()->template GetComponent<RectTransform>())
                Width += 0.4f * rect->sizeDelta().x;
            m_buttons.emplace_back(button);
        }
    }

    const std::vector<Ref<B>>& buttons() const { return m_buttons; }

private:
    Ref<Transform> m_root;
    Template m_template;
    std::vector<Ref<B>> m_buttons;
};

} // namespace zorbel

#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Material;
class MeshRenderer;

/// Gives a traffic vehicle one of its paint variants each time it is enabled, the same variant on every part.
class EnemyMaterials : public Component {
public:
    /// One painted part and the paints it can wear.
    struct EnemyMaterial {
        Ref<MeshRenderer> meshRenderer;
        std::vector<std::shared_ptr<Material>> materials;
    };

    /// The first record decides how many variants there are; the others are expected to offer as many.
    std::vector<EnemyMaterial> randomElements;

    /// The variant drawn at the last enable; -1 before any or when the first record offers none.
    int currentVariant() const { return m_variant; }

    void OnEnable() override;

private:
    int m_variant = -1;
};

} // namespace zorbel

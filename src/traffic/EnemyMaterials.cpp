#include "traffic/EnemyMaterials.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

void EnemyMaterials::OnEnable() {
    m_variant = -1;
    if (randomElements.empty()) return;
    const int count = static_cast<int>(randomElements.front().materials.size());
    // A record with nothing to choose from would make the draw index past the end: keep the current look.
    if (count == 0) return;
    m_variant = Random::Range(0, count);
    for (const EnemyMaterial& record : randomElements) {
        MeshRenderer* renderer = record.meshRenderer.Get();
        if (!renderer) continue;
        if (m_variant >= static_cast<int>(record.materials.size())) {
            Log::Warning(Log::Cat("EnemyMaterials on ", name(), ": part ", renderer->name(), " has only ",
                                  record.materials.size(), " paints, variant ", m_variant, " skipped"));
            continue;
        }
        renderer->SetSharedMaterial(record.materials[static_cast<std::size_t>(m_variant)]);
    }
}

} // namespace zorbel

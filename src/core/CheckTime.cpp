#include "core/CheckTime.h"

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/Collider.h"

namespace zorbel {

namespace {
struct ShaderIds {
    int color = Shader::PropertyToID("_Color");
    int specularColor = Shader::PropertyToID("_SpecColor");
    int shininess = Shader::PropertyToID("_Shininess");
    int illum = Shader::PropertyToID("_Illum");
};
const ShaderIds& Ids() {
    static const ShaderIds ids;
    return ids;
}
} // namespace

void CheckTime::Awake() {
    m_renders.clear();
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true))
        m_renders.emplace_back(r);
    Keep(SceneManager::sceneLoaded().Subscribe(
        Delegate<Scene&, LoadSceneMode>::From<&CheckTime::OnSceneLoaded>(this)));
}

void CheckTime::OnSceneLoaded(Scene& scene, LoadSceneMode) {
    // Only a new load of the race scene itself starts the order again. Pages laid over the race (pause, the
    // last-ten-seconds countdown) are scene loads too, and resetting on those would leave every later
    // checkpoint waiting for an index that has already been passed.
    if (&scene == gameObject()->scene()) m_indexInstance = 0;
}

void CheckTime::OnTriggerEnter(Collider& other) {
    if (IsUsed) return;
    // The rider's layer must be the whole mask, not just part of it.
    int layer = other.gameObject()->layer();
    if (layer < 0 || layer >= 32 || layerPlayer.value != (1 << layer)) return;
    if (index != m_indexInstance) return;
    m_indexInstance += 1;
    Hermes::Broadcast(HermesEvent::AddTimeBonus, static_cast<float>(timeBonus));
    IsUsed = true;

    const ShaderIds& ids = Ids();
    for (auto& ref : m_renders) {
        MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        Material& material = renderer->material();
        material.SetColor(ids.color, colorTing);
        material.SetColor(ids.specularColor, specColor);
        material.SetFloat(ids.shininess, shininessVar);
        const std::string& name = renderer->gameObject()->name();
        if (name == "Asfalto")
            material.SetTexture(ids.illum, lightmapAsfalto);
        else if (name == "Barandas")
            material.SetTexture(ids.illum, lightmapBaranda);
        else if (name == "Columnas")
            material.SetTexture(ids.illum, lightmapColumna);
    }
}

} // namespace zorbel

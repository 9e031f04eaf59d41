#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace zorbel {

namespace {
std::uint64_t NextInstanceId() {
    // Numbered per engine, so every run of a race numbers its objects alike; an object made outside any
    // engine has no number.
    EngineContext* context = EngineContext::TryCurrent();
    return context ? context->book.nextInstanceId++ : 0;
}
} // namespace

Object::Object() : m_id(NextInstanceId()), m_link(std::make_shared<ObjectLink>(ObjectLink{this})) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    m_link->target = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (Engine* engine = Engine::TryCurrent()) engine->RequestDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    if (engine->inFrame()) {
        // Freeing now would pull objects out from under the running phase; end of frame is soon enough.
        Log::Warning("DestroyImmediate called during a frame; destroying at the end of the frame instead");
        engine->RequestDestroy(object, 0.0f);
        return;
    }
    engine->DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping the whole hierarchy");
    Engine& engine = Engine::Current();
    if (root->isTemplate()) return;
    engine.MoveToScene(root, engine.m_persistent);
}

} // namespace zorbel

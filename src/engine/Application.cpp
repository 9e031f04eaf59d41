/*
 * Keeps the quit request as a flag in the current engine's context; without an engine, asking does
 * nothing and the answer is false.
 */
#include "engine/Application.h"

#include "engine/EngineContext.h"

namespace zorbel {

namespace {
struct QuitRequest {
    bool asked = false;
};
} // namespace

void Application::Quit() {
    if (EngineContext* context = EngineContext::TryCurrent()) context->Get<QuitRequest>().asked = true;
}

bool Application::isQuitting() {
    const EngineContext* context = EngineContext::TryCurrent();
    const QuitRequest* request = context ? context->Find<QuitRequest>() : nullptr;
    return request && request->asked;
}

} // namespace zorbel

/*
 * Holds the load it is handed, reports that load's progress, and runs a routine that waits until
 * it is done.
 */
#include "flow/QuickLoadingUI.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace zorbel {

void QuickLoadingUI::Awake() {
    instance = this;
}

void QuickLoadingUI::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void QuickLoadingUI::SetAsyncOperation(std::shared_ptr<AsyncOperation> operation) {
    m_operation = std::move(operation);
    // The earlier watch stops first, so handing over another load never leaves two running.
    StopAllRoutines();
    if (m_operation && gameObject()->activeInHierarchy()) StartRoutine(Watch());
}

float QuickLoadingUI::progress() const {
    return m_operation ? m_operation->progress() : 0.0f;
}

Routine QuickLoadingUI::Watch() {
    while (m_operation && !m_operation->isDone())
        co_await NextFrame();
}

} // namespace zorbel

#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Routine.h"

namespace zorbel {

class AsyncOperation;

/// The small loading page laid over a menu while the next full-screen scene loads; it goes with the scene
/// change that the load completes.
class QuickLoadingUI : public Component {
public:
    static constexpr InstanceSlot<QuickLoadingUI> instance{};

    /// Watches the load until it has finished.
    void SetAsyncOperation(std::shared_ptr<AsyncOperation> operation);
    /// The load's progress, 0 to 1 (0 before one is handed over).
    float progress() const;

    void Awake() override;
    void OnDestroy() override;

private:
    Routine Watch();

    std::shared_ptr<AsyncOperation> m_operation;
};

} // namespace zorbel

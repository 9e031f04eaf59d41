/*
 * Runs one sponsor card at a time: Load marks a placement ready through the main loop queue, Show
 * uses that readiness up, and CardFinished ends the showing and raises the events.
 */
#include "platform/services/SponsorCardAds.h"

#include "platform/services/MainLoopQueue.h"

namespace zorbel {

void SponsorCardAds::Load(Placement placement) {
    m_queue.Post([this, alive = std::weak_ptr<char>(m_alive), placement] {
        // The queue can outlast this object, so no member is touched before this test.
        if (alive.expired()) return;
        m_loaded[int(placement)] = true;
        onLoaded(placement);
    });
}

bool SponsorCardAds::Show(Placement placement) {
    if (m_showing || !m_loaded[int(placement)] || !m_presenter) return false;
    if (placement == Placement::Interstitial && !m_interstitials) return false;
    if (!m_presenter(placement)) return false;
    m_loaded[int(placement)] = false;
    m_showing = true;
    m_showingPlacement = placement;
    return true;
}

void SponsorCardAds::CardFinished(Placement placement, bool watched) {
    if (!m_showing || placement != m_showingPlacement) return;
    // Cleared before the events, so their handlers already see no card showing.
    m_showing = false;
    if (watched && placement == Placement::Rewarded) onEarned();
    onClosed(placement);
}

} // namespace zorbel

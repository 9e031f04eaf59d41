#pragma once

#include <functional>
#include <memory>

#include "platform/services/AdsService.h"

namespace zorbel {

class MainLoopQueue;

/// Advertising without an ad network: the "video" is a short card of the game's own, shown by the page the
/// game hands in as the presenter; the card reports back whether it was watched to its end. Loading always
/// succeeds (the card is always there). Interstitials show only while switched on.
class SponsorCardAds final : public AdsService {
public:
    /// Puts the card on screen; false when it cannot be shown.
    using Presenter = std::function<bool(Placement)>;

    /// `queue` must outlive this object.
    explicit SponsorCardAds(MainLoopQueue& queue) : m_queue(queue) {}

    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    void SetInterstitialsEnabled(bool enabled) { m_interstitials = enabled; }
    bool interstitialsEnabled() const { return m_interstitials; }

    void Load(Placement placement) override;
    bool Show(Placement placement) override;

    /// The card page's report when it goes: `watched` when it ran to its end. A rewarded card so watched
    /// raises onEarned before onClosed. A report without a card showing is ignored.
    void CardFinished(Placement placement, bool watched);
    /// The card being shown, if any.
    bool showing() const { return m_showing; }
    Placement showingPlacement() const { return m_showingPlacement; }

private:
    MainLoopQueue& m_queue;
    Presenter m_presenter;
    bool m_interstitials = false;
    bool m_loaded[2] = {false, false};
    bool m_showing = false;
    Placement m_showingPlacement = Placement::Rewarded;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0); // watched by the posted load answers
};

} // namespace zorbel

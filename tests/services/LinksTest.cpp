/*
 * Checks what the link buttons, the mail service and the downloaded decorations do with their
 * input, with the web and link backends replaced by in-memory fakes. A test sets the fake's
 * answer, adds the component under test, runs frames where a posted answer has to arrive, and then
 * reads the recorded addresses, the image or the analytics file. The rest of the services are the
 * ones the shared fixture starts, so analytics lines are really written and read back.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/WebClient.h"
#include "services/ButtonLinkURL.h"
#include "services/CrossPromotionPlusButton.h"
#include "services/EmailService.h"
#include "services/InternetBool.h"
#include "services/LoadURLSprite.h"
#include "services/OpenGooglePlayKorvessa.h"
#include "services/ServicesFixture.h"
#include "ui/art/UiAtlas.h"

namespace zorbel::servicestest {
namespace {

// Downloads that answer what the test says, on the main loop.
class FakeWeb final : public WebClient {
public:
    void FetchText(const std::string& url, Answer<std::string> done) override {
        asked.push_back(url);
        // The result is copied when the request is made, so changing `text` later does not alter
        // an answer already queued. The caller gets nothing until the posted task runs, which is
        // why tests run frames before looking.
        OnlineServices::Post([done = std::move(done), r = text] { done(r); });
    }
    void FetchPicture(const std::string& url, Answer<WebPicture> done) override {
        asked.push_back(url);
        OnlineServices::Post([done = std::move(done), r = picture] { done(r); });
    }
    bool NetworkReachable() const override { return online; }

    WebResult<std::string> text;
    WebResult<WebPicture> picture;
    bool online = true;
    std::vector<std::string> asked;
};

// Notes what it is asked to open, by the same rule as the real opener.
class RecordingLinks final : public LinkOpener {
public:
    bool Open(std::string_view address) override {
        // A refused address leaves no record, so the size of `opened` counts accepted addresses
        // only.
        if (!IsAllowed(address)) return false;
        opened.emplace_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

class LinksTest : public ServicesTest {
protected:
    void SetUp() override {
        // The services have to be up before the swap: it copies the current backends, replaces
        // just these two pointers and keeps the others.
        StartServices(true);
        m_swap = std::make_unique<SwappedBackends>([this](ServiceBackends& b) {
            b.web = &web;
            b.links = &links;
        });
    }
    // The base destructor ends the engine after `web` and `links` are gone, so the saved backends
    // must be back by then.
    void TearDown() override { m_swap.reset(); }

    FakeWeb web;
    RecordingLinks links;
    std::unique_ptr<SwappedBackends> m_swap; // after what it puts in place
};

TEST_F(LinksTest, TheFeedbackMailGoesToTheMailboxWithItsSubjectOnly) {
    EXPECT_TRUE(EmailService::OpenFeedback());
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "mailto:feedback@zorbel.example?subject=Feedback%20Zorbel");
    EXPECT_TRUE(
        EmailService::OpenEmail("a@b.example?cc=other@x.example", "Hi & bye", "a body that is not sent"));
    // The '?' and '=' inside the mailbox are escaped to %3F and %3D, so the "cc" stays part of the
    // address and cannot become a header. The body appears nowhere in the result.
    EXPECT_EQ(links.opened[1], "mailto:a@b.example%3Fcc%3Dother@x.example?subject=Hi%20%26%20bye");
}

TEST_F(LinksTest, ADownloadedLinkIsOpenedOnlyWhenItIsAWebAddress) {
    // `ok` is whether the download succeeds, `opened` whether a click reaches the opener. The
    // mailto row is refused here although the opener accepts the feedback mail, so downloaded
    // links pass a narrower check before they get there.
    const struct {
        const char* downloaded;
        bool ok;
        bool opened;
    } cases[] = {
        {"https://zorbel.example/game", true, true},
        {"HTTP://zorbel.example/game", true, true},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"mailto:someone@zorbel.example", true, false},
        {"x-scheme-handler:run", true, false},
        {"", false, false}, // the download failed
    };
    // Start-up may already have written lines, so clicks are counted from this baseline.
    std::size_t events = AnalyticsLines().size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.downloaded);
        web.text = {c.ok, c.ok ? "" : "no answer", c.downloaded};
        GameObject* go = GameObject::Create("Link");
        auto* link = go->AddComponent<ButtonLinkURL>();
        link->url = "https://zorbel.example/promo/link.txt";
        Frames(2);
        // An unsuitable address is still kept as the link; it is turned down at the click. A
        // failed download leaves the link empty.
        EXPECT_EQ(link->link(), c.ok ? c.downloaded : "");
        links.opened.clear();
        PointerEventData click;
        link->OnPointerClick(click);
        EXPECT_EQ(links.opened.size(), c.opened ? 1u : 0u);
        const auto lines = AnalyticsLines();
        // One event per click, even when nothing was opened, and it carries the link as
        // downloaded.
        ASSERT_EQ(lines.size(), events + 1);
        EXPECT_EQ(lines.back()["event"], "open_cross_promotion_game");
        EXPECT_EQ(lines.back()["parameters"]["value"], link->link());
        events = lines.size();
        GameObject::Destroy(go);
        Frames(1);
    }
}

TEST_F(LinksTest, AWebPictureReplacesTheAuthoredOneOnlyWhenItCame) {
    auto make = [this] {
        GameObject* go = GameObject::Create("Banner");
        Image* image = go->AddComponent<Image>();
        image->SetSprite(UiAtlas::Get().sprite("panel"));
        go->AddComponent<LoadURLSprite>()->url = "https://zorbel.example/promo/banner.png";
        Frames(2);
        return image;
    };
    web.picture = {false, "not a picture", {}};
    Image* kept = make();
    EXPECT_EQ(kept->sprite()->name(), "panel");
    // 3 x 2 pixels at 4 bytes each make the 24 bytes.
    web.picture = {true, "", {3, 2, std::vector<std::uint8_t>(24, 200)}};
    Image* loaded = make();
    ASSERT_NE(loaded->sprite(), nullptr);
    EXPECT_EQ(loaded->sprite()->texture()->width(), 3);
    EXPECT_EQ(loaded->sprite()->rect().height, 2.0f);
    EXPECT_EQ(loaded->sprite()->pivot(), Vector2(0, 0));
}

TEST_F(LinksTest, OnlineDecorationsHideOfflineAndOnTheFirstStart) {
    const struct {
        bool online;
        int opens;
        bool shown;
    } cases[] = {{true, 0, false}, {true, 3, true}, {false, 3, false}, {false, 0, false}};
    for (const auto& c : cases) {
        // Both inputs are set before the component is added, because the result is read without
        // running a frame.
        web.online = c.online;
        Store().SetInt(InternetBool::OPENS_KEY, c.opens);
        GameObject* go = GameObject::Create("Decoration");
        go->AddComponent<InternetBool>();
        EXPECT_EQ(go->activeSelf(), c.shown) << c.online << " " << c.opens;
    }
}

TEST_F(LinksTest, TheStoreAndCrossPromotionButtons) {
    GameObject* go = GameObject::Create("Buttons");
    go->AddComponent<Image>();
    go->AddComponent<OpenGooglePlayKorvessa>()->Press();
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(links.opened[0], "https://zorbel.example/games");
    go->AddComponent<CrossPromotionPlusButton>()->Press();
    EXPECT_EQ(AnalyticsLines().back()["event"], "open_cross_promotion");
}

} // namespace
} // namespace zorbel::servicestest

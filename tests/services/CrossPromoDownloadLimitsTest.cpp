/*
 * Drives downloads into their limits of time, size, redirect scheme and HTTP status, using a real
 * server on the local machine. A failed catalogue download has to be logged and must leave no
 * descriptor in the cache. The tests wait for the log text, so they depend on its wording, part of
 * which is libcurl's own. The last test uses the web client alone, without an engine.
 */
#include "services/CrossPromoRig.h"

namespace {

using namespace cross_promo_testing;

// Downloads that must be cut off; the frames keep coming meanwhile.
struct DownloadLimits : CrossPromoTest {
    DownloadLimits() {
        // The total of 400 ms is shorter than the connect limit of 500 ms, so it is the total that
        // ends a stalled download.
        settings.descriptorLimits = {.connectTimeoutMs = 500, .totalTimeoutMs = 400, .maxBytes = 4096};
    }
};

TEST_F(DownloadLimits, AServerThatStallsIsCutOffByTheTimeoutWhileTheGamePlaysOn) {
    // The server stalls for 4000 ms, so an end within 2 s can only come from the client's own
    // limit.
    server.serve("/catalogue.json", {.body = descriptor(1, {}), .stallMs = 4000});
    openPanel();
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(runUntilLogged("SelfCrossPromo: Operation timed out", 3));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_GT(framesRun, 20); // not one long frame: the download ran beside the loop
    EXPECT_FALSE(cachedDescriptor());
}

TEST_F(DownloadLimits, AServerThatSendsTooMuchIsCutOffByTheCap) {
    server.serve("/catalogue.json", {.body = std::string(1000, ' '), .endless = true});
    openPanel();
    ASSERT_TRUE(runUntilLogged("SelfCrossPromo: response larger than 4096 bytes", 3));
    EXPECT_FALSE(cachedDescriptor());
}

TEST_F(DownloadLimits, AnIconOverItsCapIsNotCached) {
    settings.iconLimits.maxBytes = 64;
    server.serve("/catalogue.json", {.body = descriptor(1, {app("com.pexwold.a", "a", kRed)})});
    // Has to follow app(), which serves a real icon at this same path.
    server.serve("/icons/a.png", {.body = std::string(1000, 'x')});
    openPanel();
    ASSERT_TRUE(runUntilLogged("SelfCrossPromo: Failded to load image"));
    // An icon that fails does not undo the catalogue: the descriptor stays cached and only the
    // promotion is held back.
    EXPECT_TRUE(cachedDescriptor());
    EXPECT_FALSE(cachedIcon(0));
    EXPECT_FALSE(promoShown());
}

TEST_F(DownloadLimits, ARedirectToAnotherSchemeIsRefused) {
    for (const char* target : {"file:///etc/hostname", "ftp://127.0.0.1/catalogue.json"}) {
        SCOPED_TRACE(target);
        server.serve("/catalogue.json", {.status = 302, .extraHeaders = std::string("Location: ") + target + "\r\n"});
        openPanel();
        ASSERT_TRUE(runUntilLogged("SelfCrossPromo: Protocol"));
        EXPECT_FALSE(cachedDescriptor());
        // Moves the start of the log search past this round; otherwise the second target would
        // pass on the first one's message.
        logStart = engine::log().lines().size();
    }
}

TEST_F(DownloadLimits, AnErrorStatusIsAFailedDownload) {
    // The body is a well-formed catalogue, so the status alone has to cause the refusal.
    server.serve("/catalogue.json", {.status = 500, .body = descriptor(9, {})});
    openPanel();
    ASSERT_TRUE(runUntilLogged("SelfCrossPromo: The requested URL returned error: 500"));
    EXPECT_FALSE(cachedDescriptor());
}

} // namespace

namespace {

TEST(CurlWebRequests, LeavingTheGameCutsOffADownloadAtOnce) {
    testing_support::LoopbackHttpServer server;
    server.serve("/slow", {.body = "late", .stallMs = 5000});
    auto web = std::make_unique<platform::CurlWebRequests>();
    auto reply = web->get(server.url("/slow"), {.connectTimeoutMs = 1000, .totalTimeoutMs = 20000, .maxBytes = 100});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto leaving = std::chrono::steady_clock::now();
    web.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - leaving, std::chrono::seconds(2));
    // The reply outlives the client that made it and must read as finished but failed, or a caller
    // polling done() would wait for ever.
    EXPECT_TRUE(reply->done());
    EXPECT_FALSE(reply->ok());
}

} // namespace

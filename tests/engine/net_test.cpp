/*
 * Runs transfers against small servers on the loopback address and checks their bodies, their
 * results and what they leave on disk. The fixture's web server offers answers that are cut short,
 * fall silent or never end, and Fetch and Await step the engine until a transfer is done. FTP and
 * TLS have servers of their own, made within their tests.
 */
#include "engine/net/net.h"

#include "engine/core/frame.h"
#include "engine/store/files.h"
#include "tests/support/ftp_server.h"
#include "tests/support/paths.h"
#include "tests/support/web_server.h"

#include <gtest/gtest.h>
#include <openssl/pem.h>

#include <atomic>

namespace Quorbel {
namespace {

using namespace std::chrono_literals;

// Has no time limit, so a request given to it must end by itself, by an answer, a timeout or a
// cancel.
NetResponse Await(const Transfer& transfer) {
    while (!transfer.IsDone()) {
        Engine::Step();
        std::this_thread::sleep_for(1ms);
    }
    return transfer.Response();
}

// Turns the proxy off, since one set in the environment would otherwise stand between the request
// and the loopback server.
NetResponse Fetch(NetRequest request) {
    request.useProxy = false;
    return Await(Net::Start(std::move(request)));
}

// Members are destroyed in reverse order: the engine first, then the server, and only then the
// text, the flag and the path that its handlers use.
class Transfers : public testing::Test {
protected:
    Transfers() {
        server.Get("/big", [this](const auto&, auto& answer) { answer.set_content(big, "text/plain"); });
        server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/big"); });
        server.Get("/to-file", [this](const auto&, auto& answer) { answer.set_redirect(Net::FileUrl(local)); });
        server.Post("/echo", [](const auto& asked, auto& answer) {
            answer.set_content(asked.get_header_value("Content-Type") + " " + asked.body, "text/plain");
        });
        // Both send half of what they announce; one then hangs up, the other falls silent.
        server.Get("/(cut|stalled)", [this](const auto& asked, auto& answer) {
            answer.set_content_provider(10, "text/plain",
                                        [this, stalls = asked.path == "/stalled"](size_t, size_t, auto& sink) {
                                            // Five of the ten bytes announced, so a transfer that
                                            // stalls here stands at a progress of 0.5.
                                            sink.write("12345", 5);
                                            while (stalls && !over)
                                                std::this_thread::sleep_for(1ms);
                                            return false;
                                        });
        });
        // A byte now and then, for ever: no stall timer ends it.
        server.Get("/trickle", [this](const auto&, auto& answer) {
            answer.set_chunked_content_provider("text/plain", [this](size_t, auto& sink) {
                std::this_thread::sleep_for(20ms);
                return !over && sink.write(".", 1);
            });
        });
        server.Start();
        Files::Write(local, "local");
    }
    // Lets the handlers that loop return before the server is destroyed.
    ~Transfers() override { over = true; }

    const std::string big = std::string(300'000, 'x');
    // Atomic, as the test's thread sets it while handlers read it on the server's threads.
    std::atomic<bool> over = false;
    Testing::TempDir folder;
    // A space, # and % all need escaping in a URL, so the name also tests FileUrl.
    const std::string local = folder / "a b#%.txt";
    WebServer server;
    // Optional, so that a test can end the engine early or replace it by one with other settings.
    std::optional<Engine> engine{std::in_place};
};

TEST_F(Transfers, FetchPostAndFollow) {
    // Compared inside EXPECT_TRUE, so a failure does not print 300,000 characters.
    EXPECT_TRUE(Fetch({.url = server.Url("/moved")}).body == big);
    EXPECT_EQ(Await(Net::Post(server.Url("/echo"), "{}", "application/json")).body, "application/json {}");
    EXPECT_EQ(Fetch({.url = Net::FileUrl(local), .schemes = Schemes::File}).body, "local");
    // The folder "new" does not exist yet: the transfer makes it.
    EXPECT_TRUE(Fetch({.url = server.Url("/big"), .outputPath = folder / "new/big"}).Succeeded());
    EXPECT_TRUE(Files::Read(folder / "new/big") == big);
}

TEST_F(Transfers, EveryFailureEndsAndLeavesTheOldFile) {
    // A file URL needs Schemes::File, and a redirect from the web to a file is refused even with
    // it. The header whose value holds a line break would become two headers. /big has 300,000
    // bytes against a limit of 1000.
    const std::pair<NetRequest, NetResult> cases[] = {
        {{.url = server.Url("/missing")}, NetResult::ProtocolError},
        {{.url = server.Url("/cut")}, NetResult::ConnectionError},
        {{.url = server.Url("/stalled"), .stallTimeout = 0.1f}, NetResult::TimedOut},
        {{.url = server.Url("/trickle"), .totalTimeout = 0.3f}, NetResult::TimedOut},
        {{.url = server.Url("/big"), .maxBytes = 1000}, NetResult::TooLarge},
        {{.url = "http://127.0.0.1:1/"}, NetResult::ConnectionError},
        {{.url = Net::FileUrl(local)}, NetResult::BadRequest},
        {{.url = server.Url("/to-file"), .schemes = Schemes::Web | Schemes::File}, NetResult::BadRequest},
        {{.url = server.Url("/big"), .headers = {{"A", "b\r\nC: d"}}}, NetResult::BadRequest},
        {{.url = "file:///dev/zero", .schemes = Schemes::File}, NetResult::ProtocolError},
        {{.url = "gopher://127.0.0.1/"}, NetResult::BadRequest},
    };
    const std::string kept = folder / "out/kept";
    Files::Write(kept, "old");
    // Each pair is copied, so the output path can be set on the request.
    for (auto [request, result] : cases) {
        request.outputPath = kept;
        const NetResponse response = Fetch(request);
        EXPECT_STREQ(NameOf(response.result), NameOf(result)) << request.url;
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(Files::Read(kept), "old");
        // One name in the folder means that no partial download stays beside the old file.
        EXPECT_EQ(Files::NamesIn(folder / "out").size(), 1u);
    }
}

// One transfer is cancelled from within its own progress callback and the other is left running
// until the engine goes. Only the first calls its end callback, so the count stays at 1, but both
// can still be asked for their result.
TEST_F(Transfers, AStalledOneReportsProgressAndCanBeCancelledOrUnloaded) {
    int ends = 0;
    const auto countEnd = [&](const Transfer&) { ++ends; };
    const Transfer left = Net::Start({.url = server.Url("/stalled")}, countEnd);
    const Transfer cancelled = Net::Start({.url = server.Url("/stalled")}, countEnd, [](const Transfer& transfer) {
        EXPECT_EQ(transfer.Progress(), 0.5f);
        transfer.Cancel();
    });
    EXPECT_EQ(Await(cancelled).result, NetResult::Cancelled);
    engine.reset();
    EXPECT_EQ(left.Response().result, NetResult::Cancelled);
    EXPECT_EQ(ends, 1);
}

TEST_F(Transfers, InLockstepEachTakesOneFrame) {
    // Destroys the fixture's engine before the new one is made.
    engine.emplace(EngineSettings{.lockstep = true});
    Transfer second;
    // The redirect is followed within the same frame. A transfer started by the end callback is
    // not taken into that frame but waits for the next step.
    const Transfer first =
        Net::Start({.url = server.Url("/moved")}, [&](const Transfer&) { second = Net::Get(server.Url("/missing")); });
    EXPECT_FALSE(first.IsDone());
    Engine::Step();
    EXPECT_TRUE(first.Succeeded());
    EXPECT_FALSE(second.IsDone());
    Engine::Step();
    EXPECT_EQ(second.Response().status, 404);
}

TEST_F(Transfers, FtpAsksForTlsAndKeepsThePasswordOutOfErrors) {
    const FtpServer ftp("kim", "s3cret", {{"song", big}});
    const auto fetch = [&](const std::string& name, const std::string& password) {
        return Fetch({.url = ftp.Url(name), .schemes = Schemes::Ftp, .user = "kim", .password = password});
    };
    EXPECT_TRUE(fetch("song", "s3cret").body == big);
    // AUTH comes first, so TLS is asked for before the name and password are sent.
    EXPECT_TRUE(ftp.Commands().at(0).starts_with("AUTH"));
    EXPECT_EQ(fetch("none", "s3cret").result, NetResult::ProtocolError);
    // The line break would end the password's command and begin another, so the request is
    // refused.
    EXPECT_EQ(fetch("song", "x\r\nDELE song").result, NetResult::BadRequest);
    const NetResponse refused = fetch("song", "wr0ng");
    EXPECT_EQ(refused.status, 530);
    EXPECT_EQ(refused.error.find("wr0ng"), std::string::npos);
    // The login ends at the last @ before the path: the one inside the password goes with it, and
    // the one in the path stays.
    EXPECT_EQ(Net::WithoutLogin("ftp://kim:p@ss@host/a@b"), "ftp://host/a@b");
}

// Makes a certificate that signs itself, which no system store knows. The first fetch must fail,
// and the same fetch must succeed once the certificate is given as trusted.
TEST_F(Transfers, OnlyATrustedCertificateWillDo) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // The name still belongs to the certificate and is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour ahead.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const std::string trusted = folder / "trusted.pem";
    BIO* file = BIO_new_file(trusted.c_str(), "w");
    PEM_write_bio_X509(file, certificate.get());
    // Freeing the BIO writes out what it still buffers and closes the file, which the fetches
    // below read.
    BIO_free(file);

    LoopbackServer<httplib::SSLServer> secure(certificate.get(), key.get());
    secure.Get("/hello", [](const auto&, auto& answer) { answer.set_content("hello", "text/plain"); });
    secure.Get("/down", [this](const auto&, auto& answer) { answer.set_redirect(server.Url("/big")); });
    secure.Start();
    EXPECT_EQ(Fetch({.url = secure.Url("/hello")}).result, NetResult::ConnectionError);
    EXPECT_EQ(Fetch({.url = secure.Url("/hello"), .trustedCertificates = trusted}).body, "hello");
    // Trust does not help here: a redirect from HTTPS down to plain HTTP is refused.
    EXPECT_EQ(Fetch({.url = secure.Url("/down"), .trustedCertificates = trusted}).result, NetResult::BadRequest);
}

}
}

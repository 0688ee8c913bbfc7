/*
 * Downloads from a web server and an FTP server run by the test itself, and checks the files, the
 * reports and the log. The helpers start a coroutine and then step the engine until it ends,
 * because its callbacks come while frames are stepped. What arrives is compared with CONTENT byte
 * for byte. Failed downloads must leave no file behind, and passwords must stay out of the log.
 */
#include "engine/core/frame.h"
#include "engine/store/files.h"
#include "framework/util/assist_util.h"
#include "tests/support/ftp_server.h"
#include "tests/support/web_server.h"

#include <gmock/gmock.h>

namespace Quorbel {
namespace {

// The length 4 is needed: the literal begins with a zero byte, and without a length the string
// would end there and be empty. The line ends show up any transfer that treats the content as
// text.
const std::string CONTENT = std::string(300000, 'x') + std::string("\0\r\n\n", 4);

// Members are destroyed in reverse order, so the engine goes before the servers it may still be
// talking to. `folder` must stay above `output`, which is built from it.
struct Downloads : testing::Test {
    // The process id keeps test processes that run side by side out of each other's files.
    const std::string folder = testing::TempDir() + "quorbel_downloads_" + std::to_string(getpid());
    // The fixture makes neither `folder` nor "new" in it, so the download has to create them.
    const std::string output = folder + "/new/video.bin";
    WebServer web;
    FtpServer ftp{"child", "s3cret", {{"pub/songs/my song.bin", CONTENT}}};
    Engine engine;
    LogCapture log;
    std::string login;

    Downloads() {
        web.Get("/whole", [this](const httplib::Request& request, httplib::Response& response) {
            // A missing header reads as an empty string, so `login` is empty when the latest
            // request carried none.
            login = request.get_header_value("Authorization");
            response.set_content(CONTENT, "video/mp4");
        });
        web.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
            // Promises the full length, sends 1000 bytes and returns false, which makes the server
            // give up the response. The client sees a good start and a body that is too short.
            response.set_content_provider(CONTENT.size(), "video/mp4", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(CONTENT.data(), 1000);
                return false;
            });
        });
        web.Start();
    }
    ~Downloads() override { Files::RemoveAll(folder); }

    // Gives up after 20000 frames with at least 1 ms between them, so a download that hangs fails
    // the test after 20 seconds or more. The sleep leaves time for the servers to work.
    static void StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done());
    }

    /// Runs `CoDownload` to its end, and gives what it reported.
    bool Fetch(const std::string& url, const std::string& id = {}, const std::string& pw = {}, bool cancel = false) {
        List<bool> reports;
        const auto onProgress = [&](const Transfer& client, int percent) {
            // No progress may come after the final report.
            EXPECT_TRUE(reports.Empty());
            EXPECT_TRUE(percent >= 0 && percent <= 100);
            // Cancels from inside the callback, so the transfer must bear being ended while it is
            // reporting.
            if (cancel)
                client.Cancel();
        };
        // The thread's id is taken here, where the lambda is made, so the check inside proves that
        // the report comes on the thread that steps the engine.
        const auto onComplete = [&, thread = std::this_thread::get_id()](const Transfer&, bool completed,
                                                                         const std::string& error) {
            EXPECT_EQ(std::this_thread::get_id(), thread);
            EXPECT_EQ(completed, error.empty());
            reports.Add(completed);
        };
        const RoutineHandle routine = AssistUtil::CoDownload(url, output, onProgress, onComplete, id, pw).Start();
        // The callbacks hold references to locals of this function, so it must not return before
        // the routine has ended.
        StepUntil([&] { return !routine.IsRunning(); });
        EXPECT_EQ(reports.Count(), 1);
        return reports.First();
    }

    // Awaits the task and puts its result where a plain function can look for it. The task is
    // taken by value so that the coroutine owns it, while `result` must outlive the routine.
    static Routine Keep(Task<std::string> task, std::optional<std::string>* result) {
        *result = co_await std::move(task);
    }

    std::string FetchByFtp(const std::string& address, const std::string& name, const std::string& password) {
        std::optional<std::string> status;
        Keep(AssistUtil::DownloadFile(address, name, "child", password, folder), &status).Start();
        StepUntil([&] { return status.has_value(); });
        return status.value();
    }
};

TEST_F(Downloads, ALoginIsSentOnlyWhenItIsWhole) {
    // A user name with an empty password is not a whole login: the download goes through, but
    // without the header.
    EXPECT_TRUE(Fetch(web.Url("/whole"), "child", ""));
    EXPECT_TRUE(Files::Read(output) == CONTENT);
    EXPECT_EQ(login, "");
    EXPECT_TRUE(Fetch(web.Url("/whole"), "child", "s3cret"));
    EXPECT_EQ(login, "Basic Y2hpbGQ6czNjcmV0");
}

TEST_F(Downloads, AFailureIsNeverReportedAsCompleteAndLeavesNoFile) {
    // In turn: a page the server doesn't have, a body cut short, a port where no server is
    // expected, and a scheme that isn't the web's.
    for (const std::string& url :
         {web.Url("/missing"), web.Url("/cut"), std::string("http://127.0.0.1:1/"), Net::FileUrl("/etc/hosts")})
        EXPECT_FALSE(Fetch(url)) << url;

    // A server that listens and never answers, so that the cancelling can't come too late.
    httplib::Server silent;
    EXPECT_FALSE(Fetch("http://127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1")), "", "", true));
    // Looked at after all the failures, so not even a partial file of the cut or cancelled
    // download may remain.
    EXPECT_EQ(Files::NamesIn(Files::FolderOf(output)), std::vector<std::string>{});
}

TEST_F(Downloads, OneThatIsNotAwaitedReportsItsProgress) {
    int percent = -1;
    AssistUtil::Download(web.Url("/whole"), output, [&](int now) { percent = now; });
    // Waits for both, since 100 percent may be reported before the file is in place.
    StepUntil([&] { return percent == 100 && Files::IsFile(output); });
    EXPECT_TRUE(Files::Read(output) == CONTENT);
}

TEST_F(Downloads, FtpFetchesIntoTheFolderAndKeepsThePasswordOutOfTheLog) {
    // The file is saved under the last part of the name, without "songs", and the result is the
    // server's closing line. A failure gives an empty string.
    EXPECT_EQ(FetchByFtp(ftp.Url("pub"), "songs/my song.bin", "s3cret"), "226 Transfer complete.");
    EXPECT_TRUE(Files::Read(folder + "/my song.bin") == CONTENT);
    // It asked for TLS, and went on without when this server had none.
    EXPECT_TRUE(ftp.Commands().front().starts_with("AUTH"));

    EXPECT_EQ(FetchByFtp(ftp.Url("pub").insert(6, "child:s3cret@"), "missing.bin", "s3cret"), "");
    EXPECT_EQ(FetchByFtp(ftp.Url("pub"), "songs/my song.bin", "not-s3cret"), "");
    // The failed login must leave the file from the first download whole.
    EXPECT_TRUE(Files::Read(folder + "/my song.bin") == CONTENT);
    // Shows that the failure was logged, so that the next check isn't met by an empty log.
    // "not-s3cret" contains "s3cret", so one search covers both passwords.
    EXPECT_TRUE(log.Has("missing.bin"));
    EXPECT_FALSE(log.Has("s3cret"));
}

TEST_F(Downloads, FtpUsesTlsWhereTheServerOffersIt) {
    const FtpServer secure("child", "s3cret", {{"pub/song.bin", CONTENT}}, true);

    // A certificate that can't be trusted ends the download before the login is sent.
    EXPECT_EQ(FetchByFtp(secure.Url("pub"), "song.bin", "s3cret"), "");
    EXPECT_TRUE(secure.Commands().front().starts_with("AUTH"));
    EXPECT_THAT(secure.Commands(), testing::Not(testing::Contains(testing::StartsWith("USER"))));
    EXPECT_FALSE(Files::IsFile(folder + "/song.bin"));

    // Trusted, it goes through; this server takes a login and sends data only under TLS.
    const Transfer trusted = Net::Start({.url = secure.Url("pub/song.bin"),
                                         .schemes = Schemes::Ftp,
                                         .user = "child",
                                         .password = "s3cret",
                                         .useProxy = false,
                                         .trustedCertificates = secure.Certificate()});
    StepUntil([&] { return trusted.IsDone(); });
    EXPECT_TRUE(trusted.Response().body == CONTENT) << trusted.Response().error;
    // PROT P asks for the data connection to be encrypted too, not just the commands.
    EXPECT_THAT(secure.Commands(), testing::Contains("PROT P"));
    EXPECT_FALSE(log.Has("s3cret"));
}

}
}

/*
 * Runs one web or FTP transfer through libcurl, and reads addresses with libcurl's own parser.
 * Perform builds a Session, whose constructor sets the options; Run then drives the transfer on
 * the calling thread, while callbacks pass the body and the status line to the job. Between steps
 * MayGoOn looks for a cancelled job or a transfer that stands still. At the end the job holds its
 * first failure, or is still pending, which NetJob::Run settles.
 */
#include "engine/net/curl/curl_transfer.h"

#include "engine/core/log.h"
#include "engine/net/curl/curl_library.h"

#include <chrono>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace Quorbel::Curl {
namespace {

using Clock = std::chrono::steady_clock;

// The longest sleep between two looks at the job, so that cancelling is noticed soon even when no
// bytes arrive.
constexpr int POLL_MS = 10;
constexpr long MAX_REDIRECTS = 8;
constexpr int64_t MAX_HEADER_BYTES = 1 << 20;

// FREE names a field of Library, not a function: the function's address is known only once libcurl
// is loaded.
template <class T, auto Library::* FREE>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { (Loaded().*FREE)(pointer); })>;

std::optional<std::string> PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // Only the path is decoded, as it will name a file: /a%20b becomes "/a b".
    if (Loaded().url_get(url, part, &text, part == CURLUPART_PATH ? CURLU_URLDECODE : 0) != CURLUE_OK)
        return std::nullopt;
    const Owned<char, &Library::free> owned(text);
    return text;
}

// Whatever isn't listed counts as a connection error, even the write error that follows when a
// callback stops the transfer. That does no harm to the result, since the job keeps the failure it
// recorded first.
NetResult ResultOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return NetResult::TimedOut;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return NetResult::BadRequest;
    case CURLE_HTTP_RETURNED_ERROR:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return NetResult::ProtocolError;
    default:
        return NetResult::ConnectionError;
    }
}

// One transfer, from its options to the hang-up. libcurl holds the session's own address for the
// callbacks, so a session must not move while its handle lives.
class Session {
public:
    Session(NetJob& job, const Address& address) : m_job(job), m_isWeb(address.scheme == Schemes::Web) {
        const NetRequest& request = job.request;
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, m_isWeb ? "http,https" : "ftp,ftps");
        // Keeps libcurl from using signals for its timeouts, which would affect the whole process
        // and not just this thread.
        Set(CURLOPT_NOSIGNAL, 1L);
        // At least 1 ms, because libcurl reads 0 as its own default here, and as no limit at all
        // for the total time.
        Set(CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, static_cast<long>(request.connectTimeout * 1000)));
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.totalTimeout * 1000)));
        Set(CURLOPT_QUICK_EXIT, 1L); // giving up does not wait for a name server that is silent
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_WRITEFUNCTION, &Session::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Session::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_OPENSOCKETFUNCTION, &Session::OnOpenSocket);
        Set(CURLOPT_OPENSOCKETDATA, this);
        Set(CURLOPT_CLOSESOCKETFUNCTION, &Session::OnCloseSocket);
        Set(CURLOPT_CLOSESOCKETDATA, this);
        if (!request.trustedCertificates.empty())
            Set(CURLOPT_CAINFO, request.trustedCertificates.c_str());
        if (!request.useProxy)
            Set(CURLOPT_PROXY, "");
        if (!request.user.empty()) {
            Set(CURLOPT_USERNAME, request.user.c_str());
            Set(CURLOPT_PASSWORD, request.password.c_str());
        }
        if (m_isWeb)
            SetUpWeb(address.isEncrypted);
        else
            Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    }

    void Run() {
        const Owned<CURLM, &Library::multi_cleanup> multi(Loaded().multi_init());
        Loaded().multi_add_handle(multi.get(), m_easy.get());
        int running = 1;
        // MayGoOn is asked last, so a transfer that has just ended is not failed for its time.
        while (Loaded().multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && MayGoOn())
            Loaded().multi_poll(multi.get(), nullptr, 0, POLL_MS, nullptr);

        int queued = 0;
        const CURLMsg* end = Loaded().multi_info_read(multi.get(), &queued);
        m_job.response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (!m_job.cancelled)
            Judge(end ? end->data.result : CURLE_FAILED_INIT);
        // Replies to the hang-up must not replace the status line. Both options are cleared: with
        // only the function gone, libcurl would hand header lines to the body callback.
        Set(CURLOPT_HEADERFUNCTION, static_cast<curl_write_callback>(nullptr));
        Set(CURLOPT_HEADERDATA, static_cast<void*>(nullptr));
        HangUp();
        Loaded().multi_remove_handle(multi.get(), m_easy.get());
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        Loaded().easy_setopt(m_easy.get(), option, value);
    }

    template <class T>
    T Info(CURLINFO info) const {
        T value{};
        Loaded().easy_getinfo(m_easy.get(), info, &value);
        return value;
    }

    void SetUpWeb(bool isEncrypted) {
        const NetRequest& request = m_job.request;
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // A request that began encrypted may not be redirected to plain HTTP.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, isEncrypted ? "https" : "http,https");
        // A name without a value removes the header. With it, libcurl may hold back a larger body
        // until the server agrees to take it.
        AddHeader("Expect:");
        for (const auto& [name, value] : request.headers)
            AddHeader(name + ": " + value);
        // libcurl doesn't copy the list, so m_headers keeps it for as long as the handle lives.
        Set(CURLOPT_HTTPHEADER, m_headers.get());
        if (request.body) {
            // Without a size libcurl would measure the body up to its first zero byte. The bytes
            // are not copied either, so the request must keep them unchanged until the transfer
            // ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
            // After a 301 or 302 libcurl would otherwise go on with a GET and drop the body.
            Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
        }
    }

    void AddHeader(const std::string& line) {
        // The call returns the head of the list, which is new for the first line. Ownership is
        // given up before it, or reset would free the list just extended.
        m_headers.reset(Loaded().slist_append(m_headers.release(), line.c_str()));
    }

    // The clock starts again whenever the byte count changes, and also when connecting ends, so
    // the first answer gets the whole stall time. With limits of 10 s and 30 s, a connection made
    // after 9 s may stay silent until 39 s, if the total time allows it.
    bool MayGoOn() {
        const int64_t moved = m_headerBytes + m_job.received + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        const bool connecting = moved == 0 && Info<curl_off_t>(CURLINFO_PRETRANSFER_TIME_T) == 0;
        if (moved != m_moved || connecting != m_connecting)
            m_lastMove = Clock::now();
        m_moved = moved;
        m_connecting = connecting;
        const float limit = connecting ? m_job.request.connectTimeout : m_job.request.stallTimeout;
        if (std::chrono::duration<float>(Clock::now() - m_lastMove).count() <= limit)
            return !m_job.cancelled;
        m_job.Fail(NetResult::TimedOut, "Request timeout");
        return false;
    }

    void Judge(CURLcode code) {
        const NetResponse& response = m_job.response;
        // libcurl itself fails only from 400 up. A 304, or a redirect that names no target, ends
        // with CURLE_OK but brings no usable answer.
        const bool refused =
            m_isWeb && (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR) && response.status >= 300;
        if (refused)
            m_job.Fail(NetResult::ProtocolError, response.statusLine);
        else if (code != CURLE_OK)
            m_job.Fail(ResultOf(code), Loaded().easy_strerror(code));
    }

    /// Left to itself the library ends an FTP session with a goodbye, and waits minutes for a stalled server's reply.
    void HangUp() {
        // Shut down, not closed: libcurl still owns the sockets and closes them through
        // OnCloseSocket.
        for (curl_socket_t socket : m_sockets)
            shutdown(socket, SHUT_RDWR);
    }

    static size_t OnBody(char* bytes, size_t, size_t count, void* session) {
        auto& self = *static_cast<Session*>(session);
        const auto announced = self.Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The size is negative while unknown. A known one is checked before the block is stored,
        // so an answer that is too large stops at its first block.
        const bool taken = (announced < 0 || self.m_job.Announce(announced)) && self.m_job.Receive({bytes, count});
        return taken ? count : CURL_WRITEFUNC_ERROR;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* session) {
        auto& self = *static_cast<Session*>(session);
        const std::string_view line(bytes, count);
        self.m_headerBytes += static_cast<int64_t>(count);
        // Each redirect brings a new "HTTP/" line, and the last one stays. FTP has no such mark,
        // so there every reply line replaces the one before. The line end is cut off: "HTTP/1.1
        // 404 Not Found\r\n" loses its last two characters.
        if (!self.m_isWeb || line.starts_with("HTTP/"))
            self.m_job.response.statusLine = line.substr(0, line.find_last_not_of(" \r\n") + 1);
        // The count runs on over redirects, so the limit holds for all answers together.
        return self.m_headerBytes <= MAX_HEADER_BYTES ? count : CURL_WRITEFUNC_ERROR;
    }

    static curl_socket_t OnOpenSocket(void* session, curlsocktype, curl_sockaddr* address) {
        const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (opened != CURL_SOCKET_BAD)
            static_cast<Session*>(session)->m_sockets.push_back(opened);
        return opened;
    }

    static int OnCloseSocket(void* session, curl_socket_t socket) {
        // Forgotten before it is closed, as the system may give the same number to another file at
        // once.
        std::erase(static_cast<Session*>(session)->m_sockets, socket);
        return close(socket);
    }

    NetJob& m_job;
    const bool m_isWeb;
    // Declared before the handle and so destroyed after it: closing a connection still calls
    // OnCloseSocket, which changes this list.
    std::vector<curl_socket_t> m_sockets;
    // Must outlive the header list and the handle below, which are freed through the library.
    const LibraryUse m_library;
    Owned<curl_slist, &Library::slist_free_all> m_headers;
    const Owned<CURL, &Library::easy_cleanup> m_easy{Loaded().easy_init()};
    int64_t m_headerBytes = 0;
    int64_t m_moved = 0;
    bool m_connecting = true;
    Clock::time_point m_lastMove = Clock::now();
};

}

std::optional<Address> ReadAddress(const std::string& url) {
    const Owned<CURLU, &Library::url_cleanup> parsed(Loaded().url());
    // A file's name may hold plain spaces; in other addresses they make the address malformed.
    const bool isFile = url.starts_with("file:");
    if (Loaded().url_set(parsed.get(), CURLUPART_URL, url.c_str(), isFile ? CURLU_ALLOW_SPACE : 0) != CURLUE_OK)
        return std::nullopt;
    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME).value_or("");
    if (scheme == "http" || scheme == "https")
        return Address{Schemes::Web, scheme == "https", {}};
    if (scheme == "ftp" || scheme == "ftps")
        return Address{Schemes::Ftp, scheme == "ftps", {}};
    if (const auto path = PartOf(parsed.get(), CURLUPART_PATH); path && scheme == "file")
        return Address{Schemes::File, false, *path};
    return std::nullopt;
}

void Perform(NetJob& job, const Address& address) {
    Session(job, address).Run();
}

}

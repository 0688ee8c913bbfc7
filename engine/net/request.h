#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorbel {

/// The kinds of address a request may use; combine with `|`.
enum class Schemes : unsigned {
    Web = 1,  ///< http and https
    Ftp = 2,  ///< ftp (with TLS where the server offers it) and ftps
    File = 4, ///< regular files of this machine
};

constexpr Schemes operator|(Schemes a, Schemes b) {
    return static_cast<Schemes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool Includes(Schemes set, Schemes scheme) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(scheme)) != 0;
}

/// What to fetch or post. Certificates are always verified; a redirect can lead only to the web, and never from
/// https to http.
struct NetRequest {
    std::string url;
    Schemes schemes = Schemes::Web;
    /// When set, the request is an HTTP POST of these bytes.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Sent when `user` is not empty, and only to the host of `url`.
    std::string user;
    std::string password;
    /// When set, the answer goes to this file, whole or not at all, and not into memory. Missing folders are made.
    std::string outputPath;
    /// A longer answer ends the transfer as `TooLarge`.
    int64_t maxBytes = int64_t{256} << 20;
    /// Real seconds allowed for connecting.
    float connectTimeout = 10;
    /// Real seconds allowed without a byte moving.
    float stallTimeout = 20;
    /// Real seconds allowed in all, however the bytes trickle in. There is always a limit: less than a millisecond
    /// counts as one.
    float totalTimeout = 600;
    /// False ignores the proxy that the environment names.
    bool useProxy = true;
    /// A PEM file of authorities to trust in place of the system's.
    std::string trustedCertificates;
};

enum class NetResult {
    Pending,
    Success,
    Cancelled,
    BadRequest,      ///< a malformed address or header, or a scheme that the request does not allow
    ConnectionError, ///< no such host, refused, cut off, or a certificate that can't be trusted
    TimedOut,
    ProtocolError, ///< the server refused (see `status`), or there is no such local file
    TooLarge,
    WriteError, ///< `outputPath` could not be written
};

/// The enumerator's name, such as "Success".
const char* NameOf(NetResult result);

/// How a transfer ended.
struct NetResponse {
    NetResult result = NetResult::Pending;
    /// The reason in plain words; empty on success. It never holds a password.
    std::string error;
    /// The last HTTP or FTP status code; 0 when there was none.
    int status = 0;
    /// The line that carried it: "HTTP/1.1 404 Not Found", "226 Transfer complete".
    std::string statusLine;
    /// The answer, after a success without `outputPath`.
    std::string body;

    bool Succeeded() const { return result == NetResult::Success; }
};

}

#pragma once

#include "engine/net/job.h"

namespace Quorbel::Curl {

struct Address {
    Schemes scheme = Schemes::Web;
    bool isEncrypted = false;
    /// Decoded; only for a file address.
    std::string path;
};

/// None for a malformed address, or one of a kind that the engine doesn't know.
std::optional<Address> ReadAddress(const std::string& url);

/// Runs a web or FTP transfer to its end on the calling thread. The library is set up only while transfers run.
void Perform(NetJob& job, const Address& address);

}

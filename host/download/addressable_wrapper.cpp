/*
 * Picks the test address while `isTest` is set and the engine's own otherwise, and logs it by way
 * of Net::WithoutLogin.
 */
#include "host/download/addressable_wrapper.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/net/net.h"
#include "host/host_settings.h"

namespace Quorbel {

std::string AddressableWrapper::remotePath() {
    const std::string& address = *isTest ? HostSettings::Current->testContentUrl : Engine::Settings().contentUrl;
    Log::Info("[Debug] runtime path : {}", Net::WithoutLogin(address));
    return address;
}

}

/*
 * Creates the host bridge on first use and keeps it in s_internal, apart from the one the factory
 * remembers.
 */
#include "host/bridge/kapo_sdk.h"

#include "host/bridge/kapo_android.h"

namespace Quorbel {
namespace {

PerRun<std::shared_ptr<IKapoSDK>> s_internal;

}

std::shared_ptr<IKapoSDK> KapoSDKFactory::GetKapoNative() {
    *Implementation = std::make_shared<KapoAndroid>();
    return *Implementation;
}

std::shared_ptr<IKapoSDK> KapoSDKInternal::Implementation() {
    if (!*s_internal)
        *s_internal = KapoSDKFactory::GetKapoNative();
    return *s_internal;
}

}

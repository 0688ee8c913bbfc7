/*
 * Publishes the host's C++ callbacks as methods of native objects, so that KapoAndroid can call
 * them by class, field and method name. AsMethod converts between the bridge's argument list and
 * each callback's typed parameters.
 */
#include "host/bridge/host_callbacks.h"

#include "engine/device/native_bridge.h"
#include "host/bridge/kapo_android.h"

#include <utility>

namespace Quorbel {
namespace {

template <class... Args>
NativeMethod AsMethod(std::function<void(Args...)> callback) {
    // Arguments are matched by position and exact type: occurredErrorGame reads a std::string at 0
    // and an int at 1. An empty callback still yields a method, which does nothing, so calls to it
    // succeed.
    return [callback = std::move(callback)](const NativeArguments& arguments) {
        const auto call = [&]<size_t... INDEX>(std::index_sequence<INDEX...>) {
            callback(std::get<std::decay_t<Args>>(arguments.at(INDEX))...);
        };
        if (callback)
            call(std::index_sequence_for<Args...>());
        return NativeValue();
    };
}

}

void OfferHostActivity(const HostCallbacks& callbacks, const std::string& packageName) {
    // These names must stay equal to the ones that kapo_android.cpp passes to CallHost.
    NativeBridge::Define(KapoAndroid::ACTIVITY_CLASS, KapoAndroid::ACTIVITY_FIELD)
        .Define("startedZentro", AsMethod(callbacks.startedZentro))
        .Define("notifyZentroDownloadStatus", AsMethod(callbacks.notifyZentroDownloadStatus))
        .Define("notifyZentroPopupStatus", AsMethod(callbacks.notifyZentroPopupStatus))
        .Define("clickedReplayAction", AsMethod(callbacks.clickedReplayAction))
        .Define("occurredErrorGame", AsMethod(callbacks.occurredErrorGame));
    NativeBridge::Define(NativeBridge::PLAYER_CLASS, NativeBridge::ACTIVITY_FIELD)
        .Define("getPackageName", [packageName](const NativeArguments&) { return NativeValue(packageName); });
}

}

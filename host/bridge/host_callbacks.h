#pragma once

#include <functional>
#include <string>

namespace Quorbel {

/// What the library tells its host, from inside a frame. Any may be left empty; each may call `Library::Send`.
struct HostCallbacks {
    /// The entry scene is up, and the launch request may be sent.
    std::function<void()> startedZentro;
    /// The game is up.
    std::function<void(bool needNextButton)> notifyZentroDownloadStatus;
    /// 0 when a pop-up has opened, 1 when it has closed.
    std::function<void(int status)> notifyZentroPopupStatus;
    std::function<void(int nextAction)> clickedReplayAction;
    std::function<void(const std::string& message, int code)> occurredErrorGame;
};

/// Stands in for the phone application's side of the native bridge, until the engine unloads.
void OfferHostActivity(const HostCallbacks& callbacks, const std::string& packageName);

}

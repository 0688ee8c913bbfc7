#pragma once

#include "host/download/game_downloader.h"

namespace Quorbel {

/// A downloader that reports to the four download methods of a component, for as long as that lives.
template <class Listener>
Ref<GameDownloader> MakeDownloaderFor(Listener* listener) {
    const auto tell = [weak = Weak(Ref(listener))](auto method) {
        return [weak, method](const auto&... arguments) {
            if (const Ref<Listener> alive = weak.Lock())
                ((*alive).*method)(arguments...);
        };
    };
    const Ref<GameDownloader> downloader = Make<GameDownloader>();
    downloader->SetCallback(tell(&Listener::CompletedGameDownload), tell(&Listener::FailedGameDownload),
                            tell(&Listener::ProgressedGameDownload), tell(&Listener::NotifyGameDownloadStatus));
    return downloader;
}

}

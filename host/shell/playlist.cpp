/*
 * Fetches the playlist and turns it into icons. `CorJsonDownload` hands the text to `LoadJson`,
 * which makes an icon for each entry, waits for its banner and only then adds it to the shared
 * list that `IconList` shows.
 */
#include "host/shell/playlist.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/net/net.h"
#include "host/host_settings.h"

namespace Quorbel {
namespace {

// A missing or non-text address becomes an empty text, so the entry still gets its icon and
// number.
std::string TextOf(const Json& value) {
    return value.IsText() ? value.AsText() : "";
}

}

Routine IconDataStruct::FileDownloadTexture() {
    IsAvliable = false;
    const Transfer transfer = Net::Get(m_imgUrl);
    // The routine goes on over many frames, so the condition holds its own copy of the transfer.
    co_await Until([transfer] { return transfer.IsDone(); });
    if (!transfer.Succeeded())
        Log::Error(transfer.Response().error);
    TextureIcon = Texture::FromImageFile(Blob(transfer.Response().body));
    IsAvliable = true;
}

Routine JsonDataParsor::LoadJson(std::string jsonText) {
    const std::optional<Json> playlist = Json::TryParse(jsonText);
    if (!playlist || !playlist->IsObject()) {
        Log::Error("[Exception] json(for video list and icon) is null");
        co_return;
    }
    const std::vector<Json>& entries = (*playlist)["icon_list"].Items();
    if (entries.empty()) {
        Log::Info("[Warrning] icon_list is empty");
        co_return;
    }
    // Cleared only once there are entries, so an unreadable or empty playlist leaves the earlier
    // icons in place.
    s_icons->Clear();
    int id = 0;
    for (const Json& entry : entries) {
        const auto icon = Make<IconDataStruct>(TextOf(entry["img_banner"]["url"]), TextOf(entry["url"]), id++);
        // Banners load one after another, which keeps the list in the playlist's order with ids
        // counting up from 0.
        co_await icon->FileDownloadTexture();
        s_icons->Add(icon);
        co_await NextFrame();
    }
}

std::string JsonDownloader::REQUEST_URL() {
    return HostSettings::Endpoint(HostSettings::Current->playlistUrl, "/playlist/v1/streaming/");
}

Routine JsonDownloader::CorJsonDownload() {
    const Transfer transfer = Net::Get(REQUEST_URL());
    co_await Until([transfer] { return transfer.IsDone(); });
    if (transfer.Succeeded())
        co_await JsonDataParsor::LoadJson(transfer.Response().body);
    else
        Log::Warning("[Exception] Network error while request version file - {}", transfer.Response().error);
}

}

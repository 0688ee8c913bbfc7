#pragma once

#include "engine/core/per_run.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Quorbel {

/// One video of the playlist, with its banner.
class IconDataStruct : public Object {
public:
    IconDataStruct(std::string img, std::string video, int id)
        : ConnectVideoUrl(std::move(video)), IconId(id), m_imgUrl(std::move(img)) {}

    const std::string ConnectVideoUrl;
    const int IconId;
    Ref<Texture> TextureIcon; ///< Absent when its download failed.
    bool IsAvliable = false;  ///< The download has ended, well or badly.

    Routine FileDownloadTexture();

private:
    const std::string m_imgUrl;
};

class JsonDataParsor {
public:
    static const List<Ref<IconDataStruct>>& IconList() { return *s_icons; }
    /// Replaces the list, unless the text has no entries. Each appears when its banner has arrived.
    static Routine LoadJson(std::string jsonText);

private:
    static inline PerRun<List<Ref<IconDataStruct>>> s_icons;
};

/// Fetches the playlist of a stand-alone shell.
class JsonDownloader : public Component {
public:
    CONTENT_FIELDS(JsonDownloader)

    /// The playlist service's address is a setting.
    static std::string REQUEST_URL();
    Routine CorJsonDownload();
};

}

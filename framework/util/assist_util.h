#pragma once

#include "engine/core/random.h"
#include "engine/net/net.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"

namespace Quorbel {

struct Vec2Int {
    int x = 0, y = 0;

    bool operator==(const Vec2Int&) const = default;
};

/// Colour, texture, shuffling and download helpers.
class AssistUtil {
public:
    using ProgressCallback = std::function<void(const Transfer& client, int percent)>;
    /// `error` is empty after a success.
    using CompleteCallback = std::function<void(const Transfer& client, bool completed, const std::string& error)>;

    /// "#RRGGBB", "#RRGGBBAA", their short forms or a colour's name; white for anything else.
    static Color GetColorFromHexColorCode(std::string_view hexColor);
    /// "3_4"; a part that is no integer counts as 0.
    static Vec2Int ParseVector2Int(std::string_view data, Vec2Int defualtValue);
    static float DPToPixel(float fFixedResoulutionHeight, float fdpHeight, float screenHeight);

    /// Absent when there is no such file, or it holds no picture.
    static Ref<Texture> LoadPngToTexture(const std::string& path);
    static Ref<Texture> ScaleTexture(Ref<Texture> source, int targetWidth, int targetHeight);
    /// A factor of 1 gives the source itself, and 0 the shared black texture.
    static Ref<Texture> ScaleTexture(Ref<Texture> source, float _scaleFactor);

    /// In place, with a generator of its own that `IEnumerableUtil` does not seed again.
    template <class T>
    static void ShuffleList(List<T>& list) {
        for (int i = 0; i < list.Count(); ++i)
            std::swap(list[i], list[OwnRandom().Int(i, list.Count())]);
    }
    template <class T>
    static void ShuffleArray(List<T>& list) {
        ShuffleList(list);
    }

    // A download leaves its file whole or not at all, and calls back on the main thread. `id` and `pw` are sent only
    // when both are given.

    /// Fetches a file by FTP into a folder. Gives the server's last status line; a failure is logged and gives "".
    static Task<std::string> DownloadFile(std::string ftpPath, std::string FileNameToDownload, std::string userName,
                                          std::string password, std::string tempDirPath);
    /// Starts a download and returns at once.
    static void Download(const std::string& url, const std::string& output, std::function<void(int)> callbackProgress,
                         const std::string& id = {}, const std::string& pw = {});
    /// Reports progress every frame, and lasts as long as the download. The download and its completion report
    /// outlive a stopped routine.
    static Routine CoDownload(std::string url, std::string output, ProgressCallback callbackProgress,
                              CompleteCallback callbackComplete, std::string id = {}, std::string pw = {});

private:
    static RandomStream& OwnRandom();
};

}

#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/list.h"
#include "engine/core/log.h"

namespace Quorbel {

using ClipList = List<Ref<SoundClip>>;

/// The first asset of exactly that name. A miss is logged, with the name or without, and gives an absent handle.
template <class T>
Ref<T> FindByName(const List<Ref<T>>& list, const std::string& name, bool logsName) {
    for (const Ref<T>& asset : list) {
        if (asset && asset->name == name)
            return asset;
    }
    if (logsName)
        Log::Info("[Exception] Not find clip in list:{}", name);
    else
        Log::Info("[Exception] Not find clip in list");
    return {};
}

/// A game's music, effects and common clips, by name. A lookup that finds nothing is logged and gives an absent clip,
/// which every player ignores. A name once found is found again through any list that is not empty.
class ClipLists : public Asset {
public:
    ClipList m_lstBGM;
    ClipList m_lstSFX;
    ClipList m_lstAudioClip;
    CONTENT_FIELDS(ClipLists, m_lstBGM, m_lstSFX, m_lstAudioClip)

    Ref<SoundClip> GetSFXClip(const std::string& clipName);
    Ref<SoundClip> GetBGMClip(const std::string& clipName);
    Ref<SoundClip> GetCommonClip(const std::string& clipName);
    /// An empty list is logged.
    const ClipList& GetSFXList() const;
    Ref<SoundClip> FindClipInList(const ClipList& list, const std::string& clipName);

protected:
    /// Whether the log says which clip was asked for.
    virtual bool LogsNames() const { return true; }

private:
    Ref<SoundClip> Lookup(const ClipList& list, const std::string& clipName, const std::string& whenEmpty);

    Map<std::string, Ref<SoundClip>> m_diCachingAudioClip;
};

}

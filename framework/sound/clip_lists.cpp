/*
 * Finds clips by name in a game's lists and keeps each hit in one cache that the three lookups
 * share.
 */
#include "framework/sound/clip_lists.h"

namespace Quorbel {
namespace {

constexpr const char* NO_EFFECTS = "[Exception] SFX list is null or empty";

}

Ref<SoundClip> ClipLists::GetSFXClip(const std::string& clipName) {
    return Lookup(m_lstSFX, clipName, LogsNames() ? "[Exception] SFX list is null or empty :" + clipName : NO_EFFECTS);
}

Ref<SoundClip> ClipLists::GetBGMClip(const std::string& clipName) {
    return Lookup(m_lstBGM, clipName, "[Exception] BGN list is null or empty");
}

Ref<SoundClip> ClipLists::GetCommonClip(const std::string& clipName) {
    return Lookup(m_lstAudioClip, clipName, "[Exception] Common clip list is null or empty");
}

const ClipList& ClipLists::GetSFXList() const {
    if (m_lstSFX.Empty())
        Log::Info(NO_EFFECTS);
    return m_lstSFX;
}

Ref<SoundClip> ClipLists::FindClipInList(const ClipList& list, const std::string& clipName) {
    // The key is the name alone: once an effect called pop is found, GetBGMClip gives that effect
    // for pop as well, even if the music list has its own.
    if (m_diCachingAudioClip.Contains(clipName))
        return m_diCachingAudioClip[clipName];
    const Ref<SoundClip> clip = FindByName(list, clipName, LogsNames());
    // Misses are not kept, so each later request searches the list and logs again.
    if (clip)
        m_diCachingAudioClip.Add(clipName, clip);
    return clip;
}

Ref<SoundClip> ClipLists::Lookup(const ClipList& list, const std::string& clipName, const std::string& whenEmpty) {
    if (!list.Empty())
        return FindClipInList(list, clipName);
    Log::Info(whenEmpty);
    return {};
}

}

/*
 * Turns sounds into clips and gathers them into the data objects that games look them up in. Clip
 * is the centre: it caches by name and sound in the pack's state, and Clips, the sound lists and
 * Voices go through it, so repeated requests share one clip. KeyedClip stands apart, since its
 * clip becomes an entry of the package.
 */
#include "content/kit/pack.h"

namespace Quorbel::Kit {
namespace {

template <class T>
Ref<T> ClipListsOf(Pack& pack, const SoundList& music, const SoundList& effects, const SoundList& common) {
    // The lookups share one cache, so which of two sounds a name meant would depend on which was asked for first.
    Map<std::string, const void*> files;
    for (const SoundList* list : {&music, &effects, &common}) {
        for (const auto& [name, sound] : *list) {
            // A new name falls back to the sound's own address and so passes. A name may recur
            // with the same sound, in one list or across lists; the test is by address, not by
            // content.
            if (files.GetOr(name, &sound.Encoded()) != &sound.Encoded())
                throw Error(Format("Two different sounds are named \"{}\"", name));
            files.Set(name, &sound.Encoded());
        }
    }
    const Ref<T> data = Make<T>();
    data->m_lstBGM = pack.Clips(music);
    data->m_lstSFX = pack.Clips(effects);
    data->m_lstAudioClip = pack.Clips(common);
    return data;
}

/// The pack's clips by name and sound, so that the variants of a game share them.
struct MadeClips {
    std::map<std::pair<std::string, const void*>, Ref<SoundClip>> clips;
};

}

Ref<SoundClip> Pack::Clip(const std::string& name, const Sound& sound) {
    // Indexing adds an empty slot, which the reference then fills. If making the clip throws, the
    // slot stays empty and the next call tries again.
    Ref<SoundClip>& clip = State<MadeClips>().clips[{name, &sound.Encoded()}];
    if (!clip)
        clip = SoundClip::FromFile(name, sound.Encoded(), sound.Kind());
    return clip;
}

List<Ref<SoundClip>> Pack::Clips(const SoundList& sounds) {
    List<Ref<SoundClip>> clips;
    for (const auto& [name, sound] : sounds)
        clips.Add(Clip(name, sound));
    return clips;
}

Ref<SoundClip> Pack::KeyedClip(const std::string& key, const Sound& sound) {
    // Made afresh, outside the cache, because its name comes from the key.
    const Ref<SoundClip> clip = SoundClip::FromFile(LastPart(key), sound.Encoded(), sound.Kind());
    Put(key, clip);
    return clip;
}

Ref<SoundData> Pack::Sounds(const SoundList& music, const SoundList& effects, const SoundList& common) {
    return ClipListsOf<SoundData>(*this, music, effects, common);
}

Ref<SharkSoundData> Pack::SharkSounds(const SoundList& music, const SoundList& effects, const SoundList& common) {
    return ClipListsOf<SharkSoundData>(*this, music, effects, common);
}

Ref<LocSoundData> Pack::Voices(const SoundList& english, const Map<std::string, std::string>& spanish) {
    const Ref<LocSoundData> data = Make<LocSoundData>();
    data->m_lstEN = Clips(english);
    // Starting from the English list keeps both languages at the same indices and leaves the
    // English clip wherever no Spanish line replaces it. With no Spanish at all the list is not
    // filled.
    if (!spanish.Empty())
        data->m_lstES = data->m_lstEN;
    for (const auto& [name, line] : spanish) {
        // Matches by the clip's name, so a Spanish line without an English twin throws instead of
        // being dropped.
        const int index = data->m_lstES.FindIndex([&](const Ref<SoundClip>& clip) { return clip->name == name; });
        if (index < 0)
            throw Error(Format("The line \"{}\" is missing in English", name));
        data->m_lstES[index] = Clip(name, Say(line, Voice::Spanish));
    }
    return data;
}

}

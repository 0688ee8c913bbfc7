/*
 * Adds a sound source to a node and returns the node for chaining. Source leaves the clip
 * unstarted on enabling, Plays starts it once and Loops repeats it. The overloads that take a
 * Sound have the pack make a clip named after the node's object, then call their Ref twin.
 */
#include "content/kit/pack.h"

namespace Quorbel::Kit {
namespace {

Node WithSource(const Node& node, Ref<SoundClip> clip, bool loop, bool playOnEnable) {
    const Ref<SoundSource> source = node.Add<SoundSource>();
    source->SetClip(std::move(clip));
    source->loop = loop;
    source->playOnEnable = playOnEnable;
    return node;
}

}

Node Node::Source(Ref<SoundClip> clip, bool loop) const {
    return WithSource(*this, clip, loop, false);
}

Node Node::Source(const Sound& sound, bool loop) const {
    return Source(m_pack->Clip(m_object->name, sound), loop);
}

Node Node::Plays(Ref<SoundClip> clip) const {
    return WithSource(*this, clip, false, true);
}

Node Node::Plays(const Sound& sound) const {
    return Plays(m_pack->Clip(m_object->name, sound));
}

Node Node::Loops(Ref<SoundClip> clip) const {
    return WithSource(*this, clip, true, true);
}

Node Node::Loops(const Sound& sound) const {
    return Loops(m_pack->Clip(m_object->name, sound));
}

}

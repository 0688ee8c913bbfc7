/*
 * Works out levels and paths by climbing from a group through its parents, and finds groups by
 * path or by exposed parameter. Nothing is cached, so a changed level, name or parent shows in the
 * next call.
 */
#include "engine/audio/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace Quorbel {
namespace {

/// Visits a group and those above it. The depth is limited because a damaged package can hold a ring of parents.
template <class Visit>
void Climb(const MixerGroup* group, Visit visit) {
    constexpr int MAX_DEPTH = 16;
    for (int depth = 0; group && depth < MAX_DEPTH; ++depth) {
        visit(*group);
        group = group->parent.Get();
    }
}

}

float MixerGroup::Gain() const {
    float gain = 1;
    Climb(this, [&](const MixerGroup& group) {
        // Factors multiply as decibels add: -6 under -14 gives 0.501 * 0.2 = 0.1, which is -20 dB.
        // Each group is capped by itself, and one at `SILENT` or below silences all beneath it.
        gain *= group.decibels > SILENT ? std::pow(10.0f, std::min(group.decibels, LOUDEST) / 20) : 0;
    });
    return gain;
}

std::string MixerGroup::Path() const {
    std::string path;
    // The climb goes upwards, so each name is put in front: "SFX", then "Master/SFX".
    Climb(this, [&](const MixerGroup& group) { path = group.name + (path.empty() ? "" : "/") + path; });
    return path;
}

Ref<MixerGroup> SoundMixer::AddGroup(std::string groupName, Ref<MixerGroup> parent, std::string parameter) {
    Ref<MixerGroup> group = Make<MixerGroup>();
    group->name = std::move(groupName);
    group->parent = std::move(parent);
    group->parameter = std::move(parameter);
    groups.Add(group);
    return group;
}

List<Ref<MixerGroup>> SoundMixer::FindGroups(std::string_view pathPart) const {
    List<Ref<MixerGroup>> found;
    for (const Ref<MixerGroup>& group : groups) {
        // An empty text is found in every path.
        if (group->Path().find(pathPart) != std::string::npos)
            found.Add(group);
    }
    return found;
}

bool SoundMixer::SetLevel(std::string_view parameter, float decibels) {
    const Ref<MixerGroup> group = GroupWith(parameter);
    // Stored as given; `Gain` applies the limits.
    if (group)
        group->decibels = decibels;
    return static_cast<bool>(group);
}

std::optional<float> SoundMixer::Level(std::string_view parameter) const {
    const Ref<MixerGroup> group = GroupWith(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

Ref<MixerGroup> SoundMixer::GroupWith(std::string_view parameter) const {
    for (const Ref<MixerGroup>& group : groups) {
        // Groups without a parameter hold an empty one, which must not match. Of several with the
        // same parameter, the first in the list counts.
        if (!parameter.empty() && group->parameter == parameter)
            return group;
    }
    return {};
}

}

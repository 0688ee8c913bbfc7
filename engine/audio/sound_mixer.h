#pragma once

#include "engine/core/fields.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"

#include <optional>

namespace Quorbel {

/// Sources routed to a group are heard at its level, and at that of each group above it.
class MixerGroup : public Asset {
public:
    static constexpr float SILENT = -80;
    static constexpr float LOUDEST = 20;

    Ref<MixerGroup> parent;
    float decibels = 0;    ///< 0 changes nothing. Heard as if it lay between `SILENT` and `LOUDEST`.
    std::string parameter; ///< The name under which the mixer exposes `decibels`; empty for none.
    CONTENT_FIELDS(MixerGroup, parent, decibels, parameter)

    /// The factor on a source's volume.
    float Gain() const;
    /// The names from the top down, such as "Master/SFX".
    std::string Path() const;
};

/// A tree of groups whose levels can be set by name.
class SoundMixer : public Asset {
public:
    List<Ref<MixerGroup>> groups;
    CONTENT_FIELDS(SoundMixer, groups)

    Ref<MixerGroup> AddGroup(std::string groupName, Ref<MixerGroup> parent = {}, std::string parameter = {});
    /// The groups whose path contains the text: a group's name finds it and all below it.
    List<Ref<MixerGroup>> FindGroups(std::string_view pathPart) const;

    /// False when no group has that parameter.
    bool SetLevel(std::string_view parameter, float decibels);
    std::optional<float> Level(std::string_view parameter) const;

private:
    Ref<MixerGroup> GroupWith(std::string_view parameter) const;
};

}

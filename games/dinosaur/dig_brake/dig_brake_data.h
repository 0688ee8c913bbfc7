#pragma once

#include "framework/framework.h"
#include "framework/ui/responsive_ui_behaviour.h"

namespace Quorbel::Fossara::Game::DigBrake {

/// Which dinosaur a scene shows. Its name is also the name of the voice that says it.
enum class DinosaurType {
    ankylo,
    argentino,
    brachio,
    galli,
    iguano,
    maia,
    pachy,
    parasau,
    pterano,
    stego,
    trex,
    tricera
};

/// "trex" for DinosaurType::trex.
std::string NameOf(DinosaurType type);

/// The game reads only the voices.
class DinoDigBrakeGameData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    CONTENT_FIELDS(DinoDigBrakeGameData, m_soundData, m_locSoundData)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] dig brake sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] dig brake loc sound data is null")
};

/// Sets the height of `target` (its own rectangle when unset) to how far its height is from that of `pivot`,
/// whenever the screen may have changed.
class PivotHeightScaler : public InteractiveCore::Utils::ResponsiveUIBehaviour {
public:
    Ref<UiRect> pivot, target;
    CONTENT_FIELDS(PivotHeightScaler, pivot, target)

    void OnResolutionChanged() override;
};

}

#pragma once

#include "framework/framework.h"

namespace Quorbel::VehicleTown {

/// Which vehicle a colouring page shows.
class ColorData : public Asset {
public:
    int carIndex = 0; ///< Into the page's lists of pictures.
    CONTENT_FIELDS(ColorData, carIndex)

    int GetCarIndex() const { return carIndex; }
};

/// The colouring of one vehicle: free play with no goal and no ending, until the host closes the library. It holds the
/// vehicle's number and the page's sounds; `ColorGameManager` runs the page.
class ColorScene : public BaseGameFramework {
public:
    Ref<ColorData> m_colorData;
    Ref<SoundClip> bgmClip;
    Ref<SoundClip> buttonClip; ///< When the painter changes tools.
    Ref<SoundClip> sprayClip, glitterClip, paintClip;
    Ref<SoundClip> eraseClip; ///< Painting in white.
    Ref<SoundClip> cameraClip;
    /// The drawing sound of the tool and colour in use, looped while a finger draws.
    Ref<SoundClip> curColorClip;
    Ref<SoundClip> eraseAllClip;
    /// The first one made.
    static inline PerRun<Ref<ColorScene>> Instance;
    Ref<Texture> whiteTexture; ///< The blank page that a reset brings in.
    int carIndex = 0;
    CONTENT_FIELDS(ColorScene, bgmClip, buttonClip, sprayClip, glitterClip, paintClip, eraseClip, cameraClip,
                   eraseAllClip, whiteTexture)

    Task<> SetAddressableBundle() override;
    void InitGame() override {}
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override;
    Routine OnGameEnding() override;

    /// Whether the data has come, and `carIndex` with it.
    bool IsLoaded() const { return bool(m_colorData); }

protected:
    void OnCreate() override;
};

}

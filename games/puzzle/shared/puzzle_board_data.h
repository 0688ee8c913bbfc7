#pragma once

#include "framework/framework.h"

namespace Quorbel {

/// What the data assets of the jigsaw and of the sticker and object puzzles begin with.
class PuzzleBoardData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Sprite>> m_BoardSprite;
    Ref<Sprite> _BG_Sprite;
    CONTENT_FIELDS(PuzzleBoardData, m_soundData, m_locSoundData, m_BoardSprite, _BG_Sprite)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Puzzle sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Puzzle localized sound data is null")
    CHECKED_GETTER(GetBGSprite, _BG_Sprite, "[Exception] Puzzle background sprite is null")
    Ref<Sprite> GetBoardSprite(int index) const {
        return LogIfMissing(m_BoardSprite, "[Exception] Puzzle board sprites are null or empty")[index];
    }
};

/// The data of a puzzle whose boards are whole canvases.
class PuzzleCanvasData : public PuzzleBoardData {
public:
    Ref<SceneObject> Particle;
    List<Ref<SceneObject>> m_GameCanvasPrefab;
    CONTENT_FIELDS(PuzzleCanvasData, Particle, m_GameCanvasPrefab)

    CHECKED_GETTER(GetParticle, Particle, "[Exception] Puzzle particle is null")
    Ref<SceneObject> GetGameCanvasPrefab(int index) const {
        return LogIfMissing(m_GameCanvasPrefab, "[Exception] Puzzle game canvases are null")[index];
    }
};

}

/*
 * Holds the game's loaded data, the names of its sounds and the component that steps through the
 * shapes. `GameTracing` copies what it needs out of `TracingData`, and shapes and handles reach it
 * through `Instance()` to play sounds, to mark a change or to ask for the next shape. It tracks
 * which shape is next, while progress within a shape is kept by the shape itself.
 */
#pragma once

#include "games/tracing/shapes/shape.h"

namespace Quorbel::ShapeTracing {

class TracingData : public Asset {
public:
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Tracing_ShapeController>> m_listShape; ///< Templates, in playing order.
    CONTENT_FIELDS(TracingData, m_soundData, m_locSoundData, m_listShape)

    CHECKED_GETTER(GetSoundData, m_soundData, "[Exception] Tracing game sound data is null")
    CHECKED_GETTER(GetLocSoundData, m_locSoundData, "[Exception] Tracing game loc sound data is null")
    CHECKED_GETTER(GetShapeList, m_listShape, "[Exception] Tracing game shape list is null or zero")
};

// Keys by which clips are looked up in the sound data, so a changed string has to be changed there
// as well.
class TracingSoundNames : public SoundNames {
public:
    static constexpr const char* TRACING_HEADER = "tracing_";
    static constexpr const char* BGM = "tracing_gvt_bgm";
    static constexpr const char* GVT_APPEAR = "tracing_gvt_appear";
    static constexpr const char* APPEAR = "tracing_appear";
    static constexpr const char* TOOL_APPEAR = "tracing_tool_appear";
    static constexpr const char* TOUCH = "tracing_gvt_touch";
    static constexpr const char* END_TOUCH = "tracing_ending_touch";
    static constexpr const char* DONE = "tracing_done";
    static constexpr const char* OUT = "tracing_out";
    static constexpr const char* POP = "tracing_gvt_pop";
    // The constant's number is one behind the clip's, so search by the string. Both openings are
    // played with `PlayVoice`, from the localized data.
    static constexpr const char* OPENING_01 = "tracing_opening02";
    static constexpr const char* OPENING_02 = "tracing_opening03";
};

/// Shapes come one after the other, and the child traces each twice.
class GameTracing : public BaseGameFramework {
public:
    enum class ENUM_SHAPE_TYPE { STRAIGHT, CURVE, TRIANGLE, SQUARE, KNOT };

    /// Makes one when the scene has none.
    static Ref<GameTracing> Instance();

    CONTENT_FIELDS(GameTracing)
    CONTENT_METHODS(GameTracing, SetNextLevel)

    Task<> SetAddressableBundle() override;
    void InitGame() override;
    Routine OnGameIntro() override;
    Routine OnGameLoop() override;
    Routine OnGameOutro() override { co_await NextFrame(); }
    Routine OnGameEnding() override;

    /// True while a shape is being set up or changed.
    bool IsChanged() const { return isChanged; }
    // The shape raises it when its second pass is being prepared and lowers it in `SetTracing`.
    // While it is true, straying off the handle makes no sound.
    void IsChanged(bool value) { isChanged = value; }
    ENUM_SHAPE_TYPE ShapeType() const { return shapeType; }
    void ShapeType(ENUM_SHAPE_TYPE value) { shapeType = value; }

    // Returns at once; the swap runs as a routine and takes about two seconds when a shape has to
    // be removed first.
    void SetNextLevel();
    /// Plays the shape's "_disappear" state to its end.
    Routine CorChangeShape(std::function<void()> completion);
    void PlayEffect(const std::string& name) const;
    void PlayVoice(const std::string& name) const;

private:
    Routine CorNextLevel();

    static inline PerRun<Ref<GameTracing>> instance;

    Ref<TracingData> m_tracingData;
    // Set with `m_locSoundData` once loading is done. The play methods use both without a check,
    // so no sound may be asked for earlier.
    Ref<SoundData> m_soundData;
    Ref<LocSoundData> m_locSoundData;
    List<Ref<Tracing_ShapeController>> m_listShape;
    // The copy in the scene, not the template; it is destroyed when the next shape is due.
    Ref<Tracing_ShapeController> curShape;
    Ref<Animator> curShapeAnim;
    int currentLevel = 0; ///< The index of the next shape.
    bool isGameEnd = false;
    bool isChanged = false;
    ENUM_SHAPE_TYPE shapeType = ENUM_SHAPE_TYPE::STRAIGHT;
};

}

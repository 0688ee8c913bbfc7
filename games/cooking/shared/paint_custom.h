#pragma once

#include "framework/framework.h"
#include "games/tracing/painter/raw_image_canvas.h"

#include <map>
#include <stack>

namespace Quorbel::Cooking {

/// What a sauce step and its painted surface share: the sauce chosen now, the sauce of each painted stroke (so that the
/// step can undo and redo them and the ending can ask which sauce lies on top), the chosen sauce's stamp pictures, and
/// when the last stroke began. The steps read and write the fields directly.
class PaintCustom : public Component {
public:
    static inline PerRun<Ref<PaintCustom>> Instance;
    /// The surface takes the stamp pictures in turn from the first this many.
    static constexpr int BRUSH_TURNS = 4;

    bool isRequestDelay = false; ///< Pacing flags, which the stroke rule leaves alone.
    float drawTimeSave = 0;      ///< Game time of the last stroke's beginning.
    float drawDelay = 0;
    List<Ref<Sprite>> change; ///< The chosen sauce's stamp pictures; at least BRUSH_TURNS.
    CONTENT_FIELDS(PaintCustom, isRequestDelay, drawDelay, change)

    std::stack<int> LastUseColorIndex; ///< A sauce a painted stroke; the top is the sauce on top of the dish.
    std::stack<int> undoStack;         ///< The sauces of undone strokes, for redo.
    int NowChoiceColorIndex = 0;

    /// Raised at each stroke's beginning, so that the running game's finger hint stops without losing its state: a
    /// scene whose finger listens here stops it itself, and without a listener the taco's and sandwich's is stopped.
    Event<> OnStrokeHint;

    /// The rule at each stroke's first point, before it is stamped: the stroke's time, the next stamp picture in turn
    /// (`turn` counts the strokes of one surface), no more redo, the chosen sauce recorded for the stroke, and the
    /// finger hint stopped.
    void StrokeStart(Painter::Brush& brush, int& turn);
    /// Decodes the stamp picture of the next stroke's turn beside the game, so that the stroke's first stamp waits for
    /// none: after `change` is filled, and after each stroke's beginning.
    void PrepareNextStamp();

    /// A sauce step's undo, while the surface can still take its last stroke back: the stroke's sauce waits for a
    /// redo and the surface goes back a state. Past the strokes that the surface keeps, the older sauces stay painted
    /// and stay on the record.
    static void UndoStroke(Painter::RawImageCanvas& surface);
    /// The other way, while the surface can paint an undone stroke again: its sauce is on top again.
    static void RedoStroke(Painter::RawImageCanvas& surface);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// A stamp texture for each picture, cut out of its atlas once.
    std::map<const Sprite*, Ref<Texture>> m_stamps;
    /// The turn that the next stroke takes, as far as this knows: a surface's first takes the second picture.
    int m_nextTurn = 1;
    Ref<Texture> StampOf(const Ref<Sprite>& picture);
};

/// Beside a RawImageCanvas: applies the sauce rule of the running PaintCustom at each stroke's beginning.
class SaucePaintSurface : public Component {
public:
    CONTENT_FIELDS(SaucePaintSurface)

protected:
    void OnStart() override;

private:
    int m_turn = 0;
};

}

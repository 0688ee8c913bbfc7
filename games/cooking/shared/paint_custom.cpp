/*
 * Keeps the record of sauces in step with the strokes on the painted surface. Each stroke's
 * beginning reaches StrokeStart through SaucePaintSurface, which pushes the chosen sauce and
 * empties the redo stack. UndoStroke and RedoStroke then move one sauce between the two stacks for
 * each stroke that the surface takes back or repaints. The surfaces share the running PaintCustom
 * through Instance, but each counts its own turns.
 */
#include "games/cooking/shared/paint_custom.h"

#include "games/cooking/shared/finger_hints.h"

namespace Quorbel::Cooking {

void PaintCustom::OnCreate() {
    // The first one created stays the instance; a later one neither replaces it nor clears it when
    // destroyed.
    if (!*Instance)
        Instance = this;
}

void PaintCustom::OnDestroy() {
    if (*Instance == this)
        Instance = nullptr;
}

Ref<Texture> PaintCustom::StampOf(const Ref<Sprite>& picture) {
    if (!picture || !picture->texture)
        return {};
    const Ref<Texture>& atlas = picture->texture;
    const PixelRect area{int(picture->rect.x), int(picture->rect.y), int(picture->rect.width),
                         int(picture->rect.height)};
    // A picture that fills its whole texture needs no cut and takes no place in the cache.
    if (area == PixelRect{0, 0, atlas->width, atlas->height})
        return atlas;
    Ref<Texture>& stamp = m_stamps[picture.Get()];
    if (!stamp) {
        // Clipped to the atlas, so that the copy below reads no pixel outside it.
        const PixelRect inside = area.Intersection({0, 0, atlas->width, atlas->height});
        Bitmap cut(inside.width, inside.height);
        for (int y = 0; y < inside.height; ++y)
            for (int x = 0; x < inside.width; ++x)
                cut.At(x, y) = atlas->Pixels().At(inside.x + x, inside.y + y);
        stamp = Texture::FromBitmap(std::move(cut));
    }
    return stamp;
}

void PaintCustom::StrokeStart(Painter::Brush& brush, int& turn) {
    drawTimeSave = Time::Now();
    // Steps before use: a surface's turn begins at 0, so its strokes take pictures 1, 2, 3, 0, 1
    // and so on.
    turn = turn + 1 >= BRUSH_TURNS ? 0 : turn + 1;
    if (turn < change.Count())
        if (const Ref<Texture> stamp = StampOf(change[turn]))
            brush.SetBrushTexture(stamp);
    m_nextTurn = turn + 1 >= BRUSH_TURNS ? 0 : turn + 1;
    PrepareNextStamp();
    if (!undoStack.empty())
        undoStack = {};
    LastUseColorIndex.push(NowChoiceColorIndex);
    if (!OnStrokeHint.Empty())
        OnStrokeHint();
    else if (const Ref<PastaTutorial> finger = *PastaTutorial::Instance)
        finger->StopTutorial(false);
}

void PaintCustom::PrepareNextStamp() {
    if (m_nextTurn < change.Count() && change[m_nextTurn] && change[m_nextTurn]->texture)
        change[m_nextTurn]->texture->DecodeAside();
}

void PaintCustom::UndoStroke(Painter::RawImageCanvas& surface) {
    // The surface keeps only its last strokes: an older one stays painted, so its sauce stays on the record.
    if (!surface.CanUndo())
        return;
    if (const Ref<PaintCustom> custom = *Instance; custom && !custom->LastUseColorIndex.empty()) {
        custom->undoStack.push(custom->LastUseColorIndex.top());
        custom->LastUseColorIndex.pop();
    }
    surface.Undo();
}

void PaintCustom::RedoStroke(Painter::RawImageCanvas& surface) {
    if (!surface.CanRedo())
        return;
    if (const Ref<PaintCustom> custom = *Instance; custom && !custom->undoStack.empty()) {
        custom->LastUseColorIndex.push(custom->undoStack.top());
        custom->undoStack.pop();
    }
    surface.Redo();
}

void SaucePaintSurface::OnStart() {
    Get<Painter::RawImageCanvas>()->OnStrokeStart.Add(this, [this](auto, Painter::Brush& brush) {
        if (*PaintCustom::Instance)
            PaintCustom::Instance->StrokeStart(brush, m_turn);
    });
}

}

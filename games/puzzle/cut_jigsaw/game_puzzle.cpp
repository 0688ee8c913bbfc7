/*
 * Runs a jigsaw whose pieces wait tilted and half-sized in a scrolling tray. InitGame dresses the
 * pieces, notes where each belongs and moves it into a holder in the tray; the intro pops them up,
 * and OnGameLoop then connects the touches. A dropped piece either snaps into place or flies back
 * to its holder. m_sortedPieces holds the order of the tray and also the pieces still to be
 * placed, so the loop ends when it is empty.
 */
#include "games/puzzle/cut_jigsaw/game_puzzle.h"

#include <numbers>

namespace Quorbel::CutJigsaw {
namespace {

constexpr float TRAY_SCALE = 0.5f;
constexpr float HELD_SCALE = 0.9f;
constexpr float MOVE_SECONDS = 0.2f;

Vec2 WorldPointOf(const Touch& touch) {
    return Camera::Main()->ScreenToWorld(touch.position);
}

}

Task<> GamePuzzle::SetAddressableBundle() {
    auto common = LoadGameData<PuzzleCommonData>(DataKey::ByType("9pieces").Unlogged().Released());
    auto board = LoadGameData<PuzzleData>(DataKey::ByIndex().Unlogged().Released());
    m_puzzleCommonData = co_await common;
    m_puzzleData = co_await board;
}

void GamePuzzle::InitGame() {
    LowerOnNarrowScreen();
    SetPieces();
    if (const Ref<SceneObject> line = Scenes::Find("Board Line"))
        SetPieceImage(line, m_puzzleCommonData->GetBoardPieceLine());
    // Touches stay off until OnGameLoop, so nothing can be picked up while the pieces appear.
    Get<TouchEventSystem>()->SetEnabled(false);
    m_verticalLayoutGroup = scrollRect->content->Get<VerticalLayout>();
    m_sortedPieces = IEnumerableUtil::RandomSort(pieces);
    for (const auto& piece : m_sortedPieces)
        PutInTray(piece);
}

void GamePuzzle::LowerOnNarrowScreen() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    // Screens from about 1.68 upwards are left alone. At 1.6 the shift is 0.83 of RATIO_4_3_LOWER;
    // at 4:3 and narrower it is the whole of it.
    if (aspect + 0.1f >= 1.7777778f)
        return;
    const float shift = RATIO_4_3_LOWER * Math::Min(1.3333334f / aspect, 1.0f);
    uiHolder->SetAnchoredPosition(uiHolder->AnchoredPosition() + Vec2(0, shift));
}

void GamePuzzle::SetPieces() {
    const Ref<Texture> picture = m_puzzleData->GetBoardPiece();
    for (int i = 0; i < pieces.Count(); ++i) {
        const Ref<SceneObject> piece = pieces[i]->Owner();
        // Entry i of the pieces, shapes and shadows belongs together, so both picture lists must
        // be at least as long as pieces.
        const Ref<Texture> shape = m_puzzleCommonData->GetPieceList()[i];
        SetPieceImage(piece->Find("Puzzle Image"), picture);
        SetPieceImage(piece, shape);
        SetPieceImage(piece->Find("Line"), m_puzzleCommonData->GetPieceShadowList()[i]);
        if (const Ref<SceneObject> mask = piece->Find("Mask"))
            mask->Get<SpriteMask>()->sprite = GraphicUtil::ConvertTextureToSprite(shape);
    }
    SetPieceImage(puzzleSprite->Owner(), picture);
}

void GamePuzzle::SetPieceImage(const Ref<SceneObject>& piece, const Ref<Texture>& image) {
    // A piece without the named child is passed over.
    if (piece)
        piece->Get<Image>()->sprite = GraphicUtil::ConvertTextureToSprite(image);
}

void GamePuzzle::PutInTray(const Ref<UiRect>& piece) {
    // Noted before the move to the holder, which changes local coordinates. IsNearItsPlace later
    // compares it with a position under pieceTarget, so that parent must share the coordinates of
    // the original one.
    m_targetPositions.Set(piece, piece->LocalPosition());
    piece->Owner()->SetLocalEuler({0, 0, Random::Float(-25, 25)});
    const Ref<SceneObject> holder = SceneObject::Create("holder_" + piece->Name(), scrollRect->content->Owner());
    // The size depends on the tilt, so the tilt is set first. An upright piece of 200 by 100 with
    // a LAYOUT_SPACE of 20 gets a holder of 100 by 60.
    UiRect::Of(holder)->SetSizeDelta((GetRotatedRectSize(piece) + Vec2(0, LAYOUT_SPACE)) * TRAY_SCALE);
    piece->Owner()->SetParent(holder);
    piece->SetLocalPosition(Vec3::ZERO);
    piece->SetLocalScale(TRAY_SCALE);
    piece->SetActive(false);
}

Vec2 GamePuzzle::GetRotatedRectSize(const Ref<UiRect>& rect) {
    const float angle = rect->Owner()->Euler().z * std::numbers::pi_v<float> / 180;
    // Absolute values give the same box for a tilt to either side. At 25 degrees, 200 by 100 needs
    // about 224 by 175.
    const float cos = std::abs(std::cos(angle)), sin = std::abs(std::sin(angle));
    return {cos * rect->Width() + sin * rect->Height(), sin * rect->Width() + cos * rect->Height()};
}

void GamePuzzle::UpdateScrollSize() {
    float height = m_verticalLayoutGroup->padding.top + m_verticalLayoutGroup->padding.bottom;
    for (const auto& holder : scrollRect->content->Owner()->Children()) {
        // Holders of placed pieces are inactive and take no room. With padding of 10 and 10,
        // spacing of 5 and three holders 60 high, the height is 215.
        if (holder->IsActiveSelf())
            height += holder->Get<UiRect>()->Height() * holder->LocalScale().y + m_verticalLayoutGroup->spacing;
    }
    scrollRect->content->SetHeight(height);
}

bool GamePuzzle::IsCorrectPiece(Vec2 orgin, Vec2 target) const {
    // A correctDistance of 5 accepts a piece less than 50 units from its place.
    return (orgin - target).Length() < correctDistance * 10;
}

bool GamePuzzle::IsNearItsPlace(const Ref<UiRect>& piece) const {
    return IsCorrectPiece(piece->LocalPosition(), m_targetPositions[piece]);
}

Routine GamePuzzle::OnGameIntro() {
    Tween::Value(this, 0, 1, 0.5f, [this](float alpha) { boardCover->color.a = alpha; });
    co_await Seconds(0.25f);
    // The holders are active although their pieces are still hidden, so the full height is known
    // before the first one appears.
    UpdateScrollSize();
    for (const auto& piece : m_sortedPieces) {
        piece->SetActive(true);
        piece->SetLocalScale(0);
        Tween::Scale(piece, Vec3(TRAY_SCALE, TRAY_SCALE, 0), 0.5f).Eased(Ease::OutBack);
        // Shorter than the half-second growth, so several pieces grow at once.
        co_await Seconds(0.1f);
    }
    co_await NextFrame();
}

Routine GamePuzzle::OnGameLoop() {
    Get<TouchEventSystem>()->SetEnabled(true);
    for (const auto& piece : pieces)
        Listen(piece);
    while (!m_sortedPieces.Empty())
        co_await NextFrame();
}

void GamePuzzle::Listen(const Ref<UiRect>& piece) {
    // Holder and tilt are read while the piece still lies in the tray; once it is picked up, its
    // parent and angle are different.
    const Ref<SceneObject> holder = piece->Parent();
    const float tilt = piece->Owner()->Euler().z;
    // The handlers capture by value; the shared pointer lets the drag see the grip that the touch
    // began with.
    const auto grip = std::make_shared<Vec2>();
    piece->Get<TouchReciever>()
        ->SetOnTouchBegin([=, this](Touch touch) {
            PickUp(piece);
            *grip = WorldPointOf(touch) - Vec2(piece->Position());
        })
        ->SetOnTouchDrag([=, this](Touch touch) {
            piece->SetPosition(WorldPointOf(touch) - *grip);
            // Growing to full size within reach shows the child that letting go here will fit.
            piece->SetLocalScale(IsNearItsPlace(piece) ? 1 : HELD_SCALE);
        })
        ->SetOnTouchEnd([=, this](Touch) {
            // Ends the tweens of PickUp, which would otherwise pull against those started below.
            Tween::CancelOn(piece);
            // Blocks a new grab in flight. SendBack switches it on again on landing; a placed
            // piece stays off.
            piece->Get<TouchReciever>()->isActive = false;
            if (IsNearItsPlace(piece))
                Place(piece, holder);
            else
                SendBack(piece, holder, tilt);
        });
}

void GamePuzzle::PickUp(const Ref<UiRect>& piece) {
    piece->Owner()->SetParent(pieceTarget);
    Tween::Scale(piece, HELD_SCALE, MOVE_SECONDS).Eased(Ease::OutBack);
    Tween::RotateZ(piece, 0, MOVE_SECONDS).Eased(Ease::OutBack);
    // The tray must not scroll under a held piece; Place and SendBack each enable it again when
    // they finish.
    scrollRect->SetEnabled(false);
}

void GamePuzzle::Place(const Ref<UiRect>& piece, const Ref<SceneObject>& holder) {
    // A quick flick ends before the piece has straightened and grown.
    piece->Owner()->SetLocalEuler(Vec3::ZERO);
    piece->SetLocalScale(1);
    Tween::Scale(piece, 1.2f, 0.15f).Eased(Ease::InSine).PingPong(1).Delay(0.1f);
    Tween::MoveLocal(piece, m_targetPositions[piece], MOVE_SECONDS).Eased(Ease::InOutQuad);
    // Shrinking the holder while rebuilding the layout closes the gap in the tray smoothly.
    Tween::Scale(holder, 0.0f, MOVE_SECONDS)
        .Eased(Ease::OutBack)
        .OnUpdate([this] { m_verticalLayoutGroup->Rebuild(); })
        .OnComplete([=, this] {
            // UpdateScrollSize skips only inactive holders, so this comes before it.
            holder->SetActive(false);
            UpdateScrollSize();
            scrollRect->SetEnabled(true);
            // Removing the last piece is what ends OnGameLoop.
            m_sortedPieces.Remove(piece);
        });
}

void GamePuzzle::SendBack(const Ref<UiRect>& piece, const Ref<SceneObject>& holder, float tilt) {
    Tween::Scale(piece, TRAY_SCALE, MOVE_SECONDS);
    Tween::RotateZ(piece, tilt, MOVE_SECONDS);
    // Moves in world space, since the piece is still under pieceTarget and joins its holder only
    // on arrival.
    Tween::Move(piece, holder->Position(), MOVE_SECONDS).Eased(Ease::InOutQuad).OnComplete([=, this] {
        piece->Owner()->SetParent(holder);
        // The tray may have moved meanwhile, and a piece beside its holder can lie beyond the scroll's reach.
        piece->SetLocalPosition(Vec3::ZERO);
        scrollRect->SetEnabled(true);
        piece->Get<TouchReciever>()->isActive = true;
    });
}

Routine GamePuzzle::OnGameEnding() {
    // Lets the last piece finish its bounce, which outlasts its removal from the list.
    co_await Seconds(0.3f);
    Tween::Scale(boardHolder, 1.1f, 0.15f).Eased(Ease::OutSine).PingPong(1);
    co_await Seconds(1);
    ShowEnding(true);
}

}

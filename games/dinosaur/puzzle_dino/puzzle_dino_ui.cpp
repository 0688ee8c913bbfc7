/*
 * Moves the step bar on and answers the animation events of the intro and the transitions. The
 * event methods keep no state: those that need the game look it up on each call and do nothing
 * without it. The bar needs the game only for its sound.
 */
#include "games/dinosaur/puzzle_dino/puzzle_dino_ui.h"

namespace Quorbel::Dev {
namespace {

using Names = PuzzleDinoSoundNames;

Ref<GamePuzzleDino> Game() {
    return Scenes::FindComponent<GamePuzzleDino>();
}

void PlayIfFound(const char* clip) {
    if (const Ref<GamePuzzleDino> game = Game())
        game->PlaySFX(clip);
}

}

void PuzzleDinoUICtrl::SetNextIcon() {
    // Calls past the last advance end here, before the icon sound.
    if (stateIndex > LAST_ADVANCE)
        return;
    if (stateIconImgs.Count() < 3) {
        Log::Warning("state icon list is null or not enough");
        return;
    }
    PlayIfFound(Names::SFX_ICON);
    if (stateIndex < stateIconImgs.Count())
        stateIconImgs[stateIndex]->SetEnabled(false);
    // Gauges stay on once lit. From step 1, icon 1 goes off, gauge 1 and icon 2 come on, and the
    // index rests at 2.
    stateGaugeImgs[stateIndex]->SetEnabled(true);
    ++stateIndex;
    if (stateIndex < stateIconImgs.Count())
        stateIconImgs[stateIndex]->SetEnabled(true);
}

void PuzzleDinoAnimObj::PlaySmokeTrans() {
    const Ref<GamePuzzleDino> game = Game();
    if (!game)
        return;
    game->PlaySFX(Names::SFX_TRANS);
    // DisableTrans may have hidden the smoke after an earlier run, so it is shown before it is
    // rewound.
    game->smokeTransAnim->Owner()->SetActive(true);
    game->smokeTransAnim->Rebind();
}

void PuzzleDinoAnimObj::DisableTrans() {
    Owner()->SetActive(false);
}

void PuzzleDinoAnimObj::SetObjActive(int index) {
    const Ref<GamePuzzleDino> game = Game();
    if (!game)
        return;
    if (index == 0) {
        if (game->introObj)
            game->introObj->SetActive(false);
        if (game->stateUI)
            game->stateUI->SetActive(true);
        if (game->objectContainer)
            game->objectContainer->SetActive(true);
        // On the game: the intro that calls this has just been hidden, and its routines with it.
        game->ShowBrushGuide();
    } else if (index == 1 && game->puzzleBoardTrans) {
        game->puzzleBoardTrans->SetActive(true);
    }
}

void PuzzleDinoAnimObj::SoundHeart() {
    PlayIfFound(Names::SFX_HEART);
}

void PuzzleDinoAnimObj::SoundIntroBlank() {
    PlayIfFound(Names::SFX_BLANK);
}

void PuzzleDinoAnimObj::SoundIntroToolAppear() {
    PlayIfFound(Names::SFX_PUZZLE);
}

}

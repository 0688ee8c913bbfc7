/*
 * Gives the dinosaur's makeovers their looks, reacts to chosen colours and items, and plays the
 * ending that shows the choices off. It works on the engine passed in and keeps little itself: a
 * count of colour choices and the name of the tap animation. ShowOff reads the store that
 * ItemChosen reads too, dresses the character, then starts BrumboEndingSpeech, which later hands
 * taps to EndingTouch. ShowOff has to run before a tap can be answered, because it sets the
 * animator and completes the tap animation's name.
 */
#include "games/makeover/shared/brumbo_show_off.h"

namespace Quorbel::Dev {
namespace {

// Switches on the objects of one entry and leaves the other entries as they are. An index outside
// the list, such as that of an empty slot, shows nothing.
void ShowRow(const List<Element>& row, int chosen) {
    if (chosen < 0 || chosen >= row.Count())
        return;
    for (const Ref<SceneObject>& object : row[chosen].gameObj) {
        if (object)
            object->SetActive(true);
    }
}

// Turning the collider off and on leaves it enabled, whatever its state was before.
void RestartCollider(const Ref<TouchReciever>& button) {
    if (const Ref<BoxCollider2D> collider = button->Get<BoxCollider2D>()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

const List<std::string> COLORS{"#370A0D", "#00BDA9", "#12C9E9", "#5583F8", "#FFEDB8", "#51D7FF", "#FFEA31"};

}

void BrumboShowOff::SetUpCharacter(MakeoverStageEngine& game) {
    game.colorhex = COLORS;
    game.m_makeoverCharacterType = MakeoverCharacterType::Trex;
    game.m_idle = "brumbo_idle";
    game.m_curious = "brumbo_curious";
}

void BrumboShowOff::PlaceForGreeting(MakeoverStageEngine& game) {
    if (game.m_currentMakeoverStage != MakeoverStage::Intro || !game.m_mainCharater)
        return;
    game.m_mainCharater->SetLocalPosition({73, -333, 0});
    game.m_mainCharater->SetLocalScale({0.4f, 0.4f, 1});
}

void BrumboShowOff::PutOnUiLayer(const Ref<SceneObject>& stage) {
    stage->Child(0)->Get<Canvas>()->sortingLayer = "UI";
}

void BrumboShowOff::ColorChosen(MakeoverStageEngine& game) {
    // Starting from false for an empty list keeps a stage without parts from being cleared at
    // once.
    bool all = game.m_isChanged.Count() > 0;
    for (const bool changed : game.m_isChanged)
        all = all && changed;
    if (all)
        game.StageClear();
    // The count is compared before it grows: the first choice sees 0, the second sees 1 and
    // speaks, later ones stay silent. Colouring the same part twice counts as two choices.
    if (m_colorChoiceCount == 1) {
        game.StopSpeech();
        game.PlaySpeechOrder("Stage03TwoTapVoice0", 1);
    }
    ++m_colorChoiceCount;
}

void BrumboShowOff::ItemChosen(MakeoverStageEngine& game, const Ref<ButtonInfo>& btn) {
    // The engine stores the choice before this runs, so the slot already holds the new item. A
    // page outside the store becomes NOT_CHOSEN.
    const int chosen = game.Choices().Count() > btn->page && btn->page >= 0 ? game.Choices()[btn->page] : NOT_CHOSEN;
    const Ref<TwoDimensionalContainer> items = game.m_mainCharater->Get<TwoDimensionalContainer>();
    game.StartRoutine(ItemOneUpdate(chosen, game.itemPageDis ? items->SetTwo : items->SetOne));
}

// An index that matches no entry hides the whole list. Both parameters are taken by value because
// the routine outlives the call that started it.
Routine BrumboShowOff::ItemOneUpdate(int index, List<Element> parent) {
    co_await NextFrame();
    for (int i = 0; i < parent.Count(); ++i) {
        for (const Ref<SceneObject>& object : parent[i].gameObj) {
            if (object)
                object->SetActive(i == index);
        }
    }
}

void BrumboShowOff::ShowOff(MakeoverStageEngine& game, const Ref<SceneObject>& character, bool hideButton) {
    if (const Ref<SceneObject> parent = game.Parent()) {
        if (const Ref<CanvasScaler> scaler = parent->Get<CanvasScaler>())
            scaler->match = 0.5f;
    }
    // The qualified call runs the engine's own ending even where the game overrides it, so an
    // override can call ShowOff without calling itself again.
    game.MakeoverStageEngine::Ending();
    m_endingAnimator = Required("brumbo_nail_acsr_ending")->Get<Animator>();
    game.m_anim_1 = m_endingAnimator;
    const int n = Random::Int(1, 4);
    game.m_anim_1->Play("brumbo_nail_ending_0" + std::to_string(n));
    // The same number goes into both names: with n = 2 the ending is brumbo_nail_ending_02 and a
    // tap plays ending_tap_02.
    m_endingTap += std::to_string(n);

    const List<int>& slots = game.Choices();
    const int count = slots.Count();
    const Ref<TwoDimensionalContainer> items = character->Get<TwoDimensionalContainer>();
    // The last two slots hold the items and those before them the colours. With eight slots, slot
    // 6 picks from SetOne, slot 7 from SetTwo, and 0 to 5 are nails.
    if (items && count >= 2)
        ShowRow(items->SetOne, slots[count - 2]);
    // This follows the engine's ending because StageClear, called there, can switch the button on.
    if (hideButton) {
        game.NextButton->SetActive(false);
    } else {
        game.NextButton->Owner()->SetAsLastSibling();
        RestartCollider(game.NextButton);
    }
    if (items && count >= 1)
        ShowRow(items->SetTwo, slots[count - 1]);

    // Two sprites a nail, from the colour chosen for it.
    if (const Ref<Container> parts = character->Get<Container>()) {
        // SpriteSet throws beyond part 5, and count - 2 keeps the item slots out of the colours.
        for (int nail = 0; nail < 6 && nail < count - 2; ++nail) {
            const List<Ref<Sprite>>& set = game.SpriteSet(nail);
            const int chosen = slots[nail];
            if (chosen < 0 || chosen >= set.Count())
                continue;
            for (int side = 0; side < 2; ++side) {
                // Nail 2 owns sprites 4 and 5.
                const int index = nail * 2 + side;
                if (index < parts->sprites.Count() && parts->sprites[index])
                    parts->sprites[index]->sprite = set[chosen];
            }
        }
    }
    game.StartRoutine(BrumboEndingSpeech(Ref<MakeoverStageEngine>(&game)));
}

Routine BrumboShowOff::BrumboEndingSpeech(Ref<MakeoverStageEngine> game) {
    co_await Seconds(ENDING_BEAT);
    SoundPlayer::Instance()->Play(game->m_soundData->GetSFXClip("EndingSFX03"), 1);
    // Without a voice in m_nowSpeech the taps, the second voice and the effect are all left out.
    // With a voice of 3 seconds the wait that follows is 3 - 0.8334, about 2.17 seconds.
    if (game->m_nowSpeech) {
        // A voice shorter than the beat waits none.
        co_await Seconds(game->speechLength - ENDING_BEAT);
        game->m_touchRecievers = Scenes::FindComponents<TouchReciever>();
        // The handler captures this object, which therefore has to live as long as the handler is
        // set.
        if (game->m_touchRecievers.Count() > 0)
            game->m_touchRecievers[0]->SetOnTouchBegin([this, game](Touch) { EndingTouch(*game); });
        game->PlaySpeechOrder("Ending0", 4, 1);
        const Ref<Container> parts = game->m_mainCharater->Get<Container>();
        if (parts && parts->objs.Count() > 0)
            parts->objs[0]->SetActive(true);
        game->m_nowSound = SoundPlayer::Instance()->Play(
            game->m_soundData->GetSFXClip("EndingSFX0" + std::to_string(Random::Int(1, 3))), 0.5f);
    }
    RestartCollider(game->NextButton);
}

void BrumboShowOff::EndingTouch(MakeoverStageEngine& game) {
    // The running sound is stopped before a new one starts, so quick taps do not pile sounds up.
    SoundPlayer::Instance()->Stop(game.m_nowSound);
    game.m_nowSound = {};
    const Ref<Container> parts = game.m_mainCharater->Get<Container>();
    if (parts && parts->objs.Count() > 0) {
        // Off and on again restarts the effect when it is still showing from the last tap.
        parts->objs[0]->SetActive(false);
        parts->objs[0]->SetActive(true);
    }
    game.m_nowSound = SoundPlayer::Instance()->Play(
        game.m_soundData->GetSFXClip("EndingSFX0" + std::to_string(Random::Int(1, 3))), 0.5f);
    game.m_anim_1->Play(m_endingTap, 0);
}

}

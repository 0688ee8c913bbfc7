/*
 * Runs a game in which the player picks a shaker, fills it with the letters of a random word and
 * some decorations, bakes it under a lamp and shakes it. CorSetNext is the gate between these
 * steps: it advances _gameStep, copies the shaker to the next screen and starts the slide.
 * CorSwipeScreen then starts the guides of the new step and destroys the screen just left.
 * OnGameLoop waits for END, after which the outro and the ending present the word and its picture.
 */
#include "games/words_and_toys/resin_shaker/game_resin_shaker.h"

namespace Quorbel::ResinShaker {
namespace {

constexpr int SHORTEST_WORD = 3, LONGEST_WORD = 6;
constexpr float VOICE_DB = 15;
constexpr const char* GUIDE_OUT = "gm03_guide_out";

std::string ShakerName(int stepNum) {
    return Format("Shaker_Step{}", stepNum);
}

/// The holders of the four screens, by the number of the step that they show.
constexpr const char* SCREENS[] = {"Step1", "Step2", "Step3", "Step4"};

Ref<SceneObject> ScreenOf(int stepNum) {
    return Scenes::Find(SCREENS[stepNum - 1]);
}

/// Calls `step` once a frame with the share of the time that has passed, the last time with 1.
Routine Over(float seconds, std::function<void(float)> step) {
    // With 0.5 seconds and frames of 0.2, the shares are 0.4, 0.8 and 1, the last cut from 1.2.
    // For 0 seconds the step is never called.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        step(Math::Min(elapsed / seconds, 1.0f));
        co_await NextFrame();
    }
}

Routine Move(Ref<SceneObject> object, Vec2 to, float seconds) {
    // The start is read when Move is called, and the lambda holds its own copies, because it runs
    // on in later frames.
    return Over(seconds, [=, from = Vec2(object->Position())](float share) {
        object->SetPosition(Vec2::Lerp(from, to, share));
    });
}

}

Ref<GameResinShaker> GameResinShaker::Instance() {
    if (!instance)
        instance = Scenes::FindComponent<GameResinShaker>();
    return *instance;
}

int GameResinShaker::GetAlphabetIdx(const std::string& letter) {
    // The letter c gives 2; a capital, a longer string or an empty one gives -1.
    return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z' ? letter[0] - 'a' : -1;
}

int GameResinShaker::DecoCount(int wordLength, ShakerType shape) {
    if (wordLength < SHORTEST_WORD || wordLength > LONGEST_WORD)
        return 0;
    const bool roomy = shape == ShakerType::Circle || shape == ShakerType::Rectangle || shape == ShakerType::Heart;
    // A heart takes 8 decorations with four letters and 6 with five; a shape that isn't roomy
    // takes 5 and 4.
    if (wordLength <= 4)
        return roomy ? 8 : 5;
    return roomy ? 6 : 4;
}

Task<> GameResinShaker::SetAddressableBundle() {
    // The getters below read the loaded data, and InitGame does too, so it has to wait until this
    // is done.
    m_resinShakerData = co_await LoadGameData<ResinShakeData>(DataKey::ByResKey());
    m_soundData = m_resinShakerData->GetSoundData();
    m_locSoundData = m_resinShakerData->GetLocSoundData();
}

void GameResinShaker::InitGame() {
    m_touchEventSystem = Get<TouchEventSystem>();
    const ResinShakeData& data = *m_resinShakerData;
    listWords = data.GetWords();
    imageObjectPrefab = data.GetImageObject();
    listImageObjects = data.GetImageObjectSprites();
    listShakers = data.GetShakers();
    listLetters = data.GetLetters();
    partsAlphabet = data.GetPartsAlphabet();
    partsDeco = data.GetPartsDeco();
    listSpritesAlphabet_100 = data.GetAlphabetSprites_100();
    listSpritesAlphabet_90 = data.GetAlphabetSprites_90();
    listSpritesAlphabet_70 = data.GetAlphabetSprites_70();
    listSpritesDeco_100 = data.GetDecoSprites_100();
    listSpritesDeco_80 = data.GetDecoSprites_80();
    fx_drop = data.GetFxDrop();

    wordObj = Scenes::Find("WorldObj");
    progressbarHolder = Scenes::Find("Canvas UI")->Child(2);
    progressbar = progressbarHolder->Child(1)->Get<Image>();
    // PlaceWalls measures the view with this camera, so it must be fetched first.
    mainCam = Camera::Main();
    imageObjectParent = Scenes::Find("ImageObject");
    bakeTouchPad = Scenes::Find("TouchPad_Bake")->Get<TouchReciever>();
    shakeTouchPad = Scenes::Find("TouchPad_Shake")->Get<TouchReciever>();
    PlaceWalls();

    bakeTouchPad->SetOnTouchBegin([this](Touch) { OnBakeTouch(); });
    shakeTouchPad->SetOnTouchBegin([this](Touch touch) { OnShakeTouchBegin(touch); });
    shakeTouchPad->SetOnTouchDrag([this](Touch touch) { OnShakeTouchDrag(touch); });
    shakeTouchPad->SetOnTouchEnd([this](Touch) { fx_shake->SetActive(false); });
}

void GameResinShaker::PlaceWalls() {
    const Vec2 topLeft = mainCam->ScreenToWorld({0, Screen::Size().y, 0});
    wallPosX = topLeft.x;
    wallPosY = topLeft.y;
    Scenes::Find("Wall_Top")->SetLocalPosition({0, wallPosY + 0.5f, 0});
    Scenes::Find("Wall_Bottom")->SetLocalPosition({0, -0.5f - wallPosY, 0});
    Scenes::Find("Wall_Left")->SetLocalPosition({-0.5f - wallPosX, 0, 0});
    Scenes::Find("Wall_Right")->SetLocalPosition({wallPosX + 0.5f, 0, 0});
}

void GameResinShaker::SetSelector(int type) {
    // Stored before CorSetNext, which refuses to leave SELECT while this is -1. The value also
    // picks the shaker to copy from listShakers.
    selectedShaker = type;
    for (const auto& selector : listSelectors) {
        if (static_cast<int>(selector->GetShakerType()) != type)
            selector->DisableSelector();
    }
    StartRoutine(CorSetNext());
}

Routine GameResinShaker::CorSetNext() {
    constexpr const char* STEP_NAMES[] = {"SELECT", "PARTS", "BAKE", "SHAKE", "END"};
    // Turns away a call during a change of screens, a start without a chosen shape, and a shaker
    // whose parts don't yet allow the next step.
    if (nextBtnClicked || (_gameStep == GameStep::SELECT && selectedShaker == -1) ||
        (_gameStep == GameStep::PARTS && !shaker->CanNext()))
        co_return;
    // Set before the first wait, so that a second call can't copy another shaker; CorSwipeScreen
    // clears it after the slide.
    nextBtnClicked = true;

    if (_gameStep == GameStep::SELECT) {
        _gameStep = GameStep::PARTS;
        // The shaker comes first, since CorSetWord places the parts through it.
        co_await CorCreateShaker(2);
        co_await CorSetWord();
    } else if (_gameStep == GameStep::PARTS) {
        _gameStep = GameStep::BAKE;
        StopInduceVoice();
        co_await CorCreateShaker(3);
    } else if (_gameStep == GameStep::BAKE) {
        _gameStep = GameStep::SHAKE;
        co_await CorCreateShaker(4);
    }
    Log::Info("CURRENT STEP : {}", STEP_NAMES[static_cast<int>(_gameStep)]);
    PlayEffect(Names::NEXT_SCENE);
    StartRoutine(CorSwipeScreen());
}

Routine GameResinShaker::CorCreateShaker(int stepNum) {
    // Step 2 copies the chosen template, later steps the shaker as it was filled. From here on the
    // member means the new copy; the old one goes when its screen is destroyed.
    shaker = CopyOf(stepNum == 2 ? listShakers[selectedShaker] : shaker, ScreenOf(stepNum));
    shaker->Owner()->name = ShakerName(stepNum);
    // For baking it sits 2 units low, and CorBake lifts it by 2.
    shaker->SetLocalPosition({0, stepNum == 3 ? -2.0f : 0.0f, 0});
    if (stepNum == 2) {
        // The guide now belongs to the screen of step 2 and is destroyed along with it.
        partsGuide->SetParent(shaker->Parent());
        partsGuide->SetLocalScale(0.5f);
    } else {
        shaker->SetLocalScale(stepNum == 3 ? 2 : 2.15f);
        shakerAnim = shaker->Get<Animator>();
        shakerAnim->SetEnabled(stepNum == 4);
    }
    if (stepNum == 4) {
        shaker->Child(1)->SetLocalPosition({shaker->Child(1)->LocalPosition().x, -0.25f, 0});
        LoosenParts();
        CreateWordDisplay();
    }
    co_await NextFrame();
}

void GameResinShaker::LoosenParts() {
    // The parts need an outline to bounce against from within, so the edge collider takes over
    // from the other one.
    shaker->Get<EdgeCollider2D>()->SetEnabled(true);
    shaker->Coll2D()->SetEnabled(false);
    // The copied shaker has its own parts, so the list is made anew; until here it names those of
    // the earlier screen.
    listParts = shaker->GetAllInChildren<Resin_PartsController>();
    for (const auto& part : listParts) {
        if (part->IsNamedAsLetter())
            part->PutOnLayer(LAYER_ALPHABET);
        // Parts now push against each other and the outline instead of passing through.
        part->Coll2D()->isTrigger = false;
        part->Coll2D()->radius = 0.6f;
    }
}

void GameResinShaker::CreateWordDisplay() {
    imageObjectPrefab->Copy(imageObjectParent)->Get<SpriteRenderer>()->sprite = listImageObjects[selectedWordIndex];
    // Layouts are ordered by word length from 3, so a word of five letters takes index 2.
    letters = listLetters[m_wordSprites.Count() - SHORTEST_WORD]->Copy(shaker->Parent());
    letters->SetLocalPosition(Vec3::ZERO);
    for (int i = 0; i < m_wordSprites.Count(); ++i)
        letters->Child(i)->Get<SpriteRenderer>()->sprite = m_wordSprites[i];
    letters->SetActive(false);
}

Routine GameResinShaker::CorSetWord() {
    // One index picks the word, its picture and the sound for that picture, so the three must be
    // kept in the same order.
    selectedWordIndex = Random::Int(0, listWords.Count());
    selectedWord = listWords[selectedWordIndex];
    const int length = static_cast<int>(selectedWord.size());
    shaker->WordLength(length);
    Log::Info("Selected word is : {}", selectedWord);

    for (const char character : selectedWord) {
        const std::string letter(1, character);
        // An index for three sprite lists, used as it comes: words may hold only the letters a to
        // z in lower case.
        const int k = GetAlphabetIdx(letter);
        const Ref<Resin_PartsController> part = listAlphabet.Add(CopyOf(partsAlphabet, ScreenOf(2)));
        part->SetParts(listSpritesAlphabet_100[k], listSpritesAlphabet_90[k], listSpritesAlphabet_70[k], fx_drop,
                       letter);
        part->SetTouchEvent();
        part->PutOnLayer(LAYER_DECO);
        shaker->SetPartsPos(part);
        // Kept in the order of spelling with repeats, so apple adds five sprites, which
        // CreateWordDisplay matches to places by index.
        m_wordSprites.Add(part->GetAlphabet100());
    }

    const int decorations = DecoCount(length, static_cast<ShakerType>(selectedShaker));
    for (int i = 0; i < decorations; ++i) {
        const Ref<Resin_PartsController> part = CopyOf(partsDeco, ScreenOf(2));
        // Drawn afresh for each decoration, so sprites can repeat; both size lists need the same
        // order.
        const int j = Random::Int(0, listSpritesDeco_100.Count());
        part->SetParts(listSpritesDeco_100[j], listSpritesDeco_80[j], fx_drop);
        part->SetTouchEvent();
        shaker->SetPartsPos(part);
    }
    shaker->DecoLength(decorations);
    co_await NextFrame();
}

Routine GameResinShaker::CorSwipeScreen() {
    co_await Move(wordObj, Vec2(wordObj->Position()) - Vec2(screenGap, 0), 0.4f);
    // The next change of screens is allowed from here, so the step is copied below, before the
    // waits, to make sure that the right screen is destroyed.
    nextBtnClicked = false;

    const GameStep step = _gameStep;
    if (step == GameStep::PARTS) {
        listParts.AddAll(Scenes::FindComponents<Resin_PartsController>());
        randPos = Vec2(Random::Pick(listParts)->LocalPosition()) + Vec2(0.5f, -0.5f);
        partsGuideCoroutine = StartRoutine(CorPartsGuide());
        PlayInduceVoice();
    } else if (step == GameStep::BAKE) {
        co_await Seconds(0.5f);
        bakeGuide->SetActive(true);
        PlayVoice(Names::GetPutLampSoundName());
    } else if (step == GameStep::SHAKE) {
        co_await Seconds(0.5f);
        progressbarHolder->SetActive(true);
        shakeGuide->SetActive(true);
        shakeSoundCoroutine = StartRoutine(CorPlayShakeVoiceSound());
    } else {
        co_return;
    }
    co_await NextFrame();
    // Screens count from 1 and steps from 0, so this is the one just left.
    ScreenOf(static_cast<int>(step))->Destroy();
}

// Each round takes about 1.5 seconds: a rest at the chosen part, a glide of half a second and
// another rest.
Routine GameResinShaker::CorPartsGuide() {
    while (true) {
        partsGuide->SetLocalPosition(randPos);
        partsGuide->SetActive(true);
        co_await Seconds(0.5f);
        PlayEffect(Names::TUTORIAL);
        co_await Over(0.5f, [this](float share) {
            if (partsGuide->IsActiveSelf())
                partsGuide->SetLocalPosition(Vec2::Lerp(randPos, {0.5f, -1}, share));
        });
        co_await Seconds(0.5f);
    }
}

Routine GameResinShaker::CorStopPartsGuide() {
    partsGuideCoroutine.Stop();
    partsGuide->Get<Animator>()->Play(GUIDE_OUT);
    co_await Seconds(1);
    // It goes with its screen.
    if (partsGuide)
        partsGuide->SetActive(false);
}

void GameResinShaker::PlayInduceVoice() {
    // One that lost its handle would go on prompting through the later screens.
    StopInduceVoice();
    induceCoroutine = StartRoutine(CorPlayInduceVoice());
}

Routine GameResinShaker::CorPlayInduceVoice() {
    while (true) {
        co_await Seconds(6);
        PlayVoice(Names::GetDragSoundName());
        for (const auto& part : listParts) {
            if (part->_PartsType() == Resin_PartsController::PartsType::Alphabet)
                part->PlayHint();
        }
    }
}

void GameResinShaker::StopHint() {
    for (const auto& part : listParts) {
        if (part->_PartsType() == Resin_PartsController::PartsType::Alphabet)
            part->StopHint();
    }
}

void GameResinShaker::OnBakeTouch() {
    if (_gameStep != GameStep::BAKE || shaker->Baked())
        return;
    // Marked at once, so further touches during the baking do nothing.
    shaker->Baked(true);
    bakeGuide->Get<Animator>()->Play(GUIDE_OUT);
    PlayEffect(Names::LAMP_TOUCH);
    StartRoutine(CorBake(shaker));
}

Routine GameResinShaker::CorBake(Ref<Resin_ShakerController> baking) {
    co_await Seconds(1);
    bakeGuide->SetActive(false);
    PlayEffect(Names::PUT_IN);
    co_await Move(baking->Owner(), Vec2(baking->Position()) + Vec2(0, 2), 0.5f);

    fx_light->SetActive(true);
    Scenes::Find("lamp")->Get<Animator>()->SetTrigger("Bake");
    // This is 2.7 seconds of baking; with the waits and the move around it, about 6.2 pass from
    // the touch to CorSetNext.
    for (int round = 0; round < 3; ++round) {
        PlayEffect(Names::LAMP_BAKE);
        co_await Seconds(0.9f);
    }
    fx_light->Get<Animator>()->Play("fx_lamp_light_out");
    PlayEffect(Names::LAMP_COMPLETE);
    co_await Seconds(2);
    StartRoutine(CorSetNext());
}

Routine GameResinShaker::OnGameIntro() {
    SoundPlayer::Instance()->PlayBGM(m_soundData->GetBGMClip(Names::BGM), 0.25f);
    co_await NextFrame();
    PlayVoice(Names::GetChooseSoundName());
}

Routine GameResinShaker::OnGameLoop() {
    while (_gameStep != GameStep::END)
        co_await NextFrame();
    progressbarHolder->SetActive(false);
}

Routine GameResinShaker::OnGameOutro() {
    static constexpr Vec2 AWAY{0, -20}, PEEKING{0, -9};
    fx_shake->SetActive(false);
    for (const auto& part : listParts) {
        part->ShakeParts(0, 0);
        // The decorations ride in the charm as it is thrown. Left to the physics, those that the bottom wall meets as
        // the charm goes through it would be wedged between the wall and the rim, at a cost of milliseconds a frame.
        part->Rigid2D()->SetEnabled(false);
        // The word is shown by the separate letters instead.
        if (part->IsNamedAsLetter())
            part->SetActive(false);
    }
    PlayEffect(Names::THROW);
    co_await Move(shaker->Owner(), AWAY, 0.35f);

    co_await Over(0.35f, [this](float share) {
        shaker->SetPosition(Vec2::Lerp(AWAY, PEEKING, share));
        // At 0.7 the shaker has risen to about -12.3, and the effects begin.
        if (share < 0.7f)
            return;
        fx_pop->SetActive(true);
        fx_pop->Get<Animator>()->Play("fx_pop");
        // This block can run on several frames; the check keeps the sound and the vibration to the
        // first.
        if (!letters->IsActiveSelf()) {
            letters->SetActive(true);
            PlayEffect(Names::POPUP);
            Vibrator::Vibrate();
        }
    });
    co_await Seconds(2);

    PlayLoudEffect(Names::RELATED_PICTURE);
    // One step moves three things together: the picture drops in, the word sinks to make room and
    // the shaker leaves.
    co_await Over(0.5f, [this](float share) {
        imageObjectParent->SetPosition(Vec2::Lerp({0, 20}, {0, 0}, share));
        letters->SetPosition(Vec2::Lerp({0, 0}, {0, -5.25f}, share));
        shaker->SetPosition(Vec2::Lerp(PEEKING, AWAY, share));
    });
    co_await NextFrame();
}

Routine GameResinShaker::OnGameEnding() {
    PlayLoudEffect(Names::GetPictureSoundName(selectedWordIndex));
    co_await Seconds(3);
    ShowEnding(true);
}

void GameResinShaker::PlayEffect(const std::string& name) const {
    SoundPlayer::Instance()->Play(m_soundData->GetSFXClip(name));
}
// Goes through the mixer with 15 decibels of gain, as the voices do, while PlayEffect plays
// without it.
void GameResinShaker::PlayLoudEffect(const std::string& name) const {
    SoundPlayer::Instance()->PlayWithMixer(m_soundData->GetSFXClip(name), VOICE_DB);
}
void GameResinShaker::PlayVoice(const std::string& name) const {
    SoundPlayer::Instance()->PlayWithMixer(m_locSoundData->GetLocAudioClip(name), VOICE_DB);
}

}

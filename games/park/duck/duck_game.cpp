#include "games/park/duck/duck_game.h"

namespace Quorbel::DuckPond {

using namespace Park;

void DuckGame::SetUpPlay() {
    DuckSprites = _data->duckSprites;
    BasketSprites = _data->basketSprites;
    _duckGameObjet = _data->duckSceneObject;
    _wrongObject = _data->wrongObject;
    _lightColors = _data->basketLightColors;
    _lightBgColors = _data->basketLightBackGroundColors;

    colorIndex = DrawDistinct(2, COLOR_COUNT);
    for (int i = 0; i < colorIndex.Count(); ++i) {
        const int color = colorIndex[i];
        PictureOf(baskets[i])->sprite = BasketSprites[color];
        baskets[i]->name = std::to_string(color);
        const auto lights = baskets[i]->Child(1)->Children();
        for (const Ref<SceneObject>& light : lights)
            PictureOf(light)->color = HtmlColor((light == lights.Last() ? _lightBgColors : _lightColors)[color]);
    }
    correctCount = 0;
    gameEnd = false;
}

Routine DuckGame::OnGameIntro() {
    PlayMusic();
    for (const Ref<Animator>& basket : Basket)
        basket->SetActive(true);
    for (int i = 0; i < colorIndex.Count(); ++i) {
        Basket[i]->Play("ani_basket");
        PlayVoice(DuckGameSoundName::OfColor(colorIndex[i]));
        co_await Seconds(Basket[i]->StateLength() + 0.5f);
    }
    Curtain->Play("ani_intro_curtain_open");
    for (const Ref<Animator>& basket : Basket)
        basket->Play("ani_outline");
    co_await Seconds(Curtain->StateLength() + 0.5f);
}

Routine DuckGame::OnGameLoop() {
    const List<int> laneOrders = {4, 6, 13};
    List<int> usedLanes;
    float spawnTime = Time::Now();
    int count = 0;
    while (true) {
        if (Time::Now() > spawnTime) {
            spawnTime = Time::Now() + 1;
            int lane = Random::Int(0, laneOrders.Count());
            while (usedLanes.Contains(lane))
                lane = Random::Int(0, laneOrders.Count());
            usedLanes.Add(lane);
            if (usedLanes.Count() == laneOrders.Count())
                usedLanes.Clear();

            const bool isWrong = ++count > 3 && Random::Int(0, 2) == 1;
            if (isWrong)
                count = 0;
            const auto floater =
                (isWrong ? _wrongObject : _duckGameObjet)->CopyAt(line[lane]->Position(), {}, line[lane]);
            floater->Get<SortingGroup>()->sortingOrder = laneOrders[lane];
        }
        if (gameEnd)
            co_return;
        co_await NextFrame();
    }
}

int DuckGame::GetColorIndex() {
    int color = colorIndex[Random::Int(0, 2)];
    _colorIndexSaveStr += std::to_string(color);
    if (HasTripleRepeat(_colorIndexSaveStr)) {
        color = colorIndex[color == colorIndex[0] ? 1 : 0];
        _colorIndexSaveStr = std::to_string(color);
    }
    return color;
}

bool DuckGame::HasTripleRepeat(std::string_view text) {
    for (std::size_t i = 2; i < text.size(); ++i) {
        if (text[i] == text[i - 1] && text[i] == text[i - 2])
            return true;
    }
    return false;
}

void DuckGame::CorrectCountUp(Ref<SceneObject> basket) {
    ++correctCount;
    correctList.Add(basket->name);
    if (correctCount >= 2 * DUCKS_A_BASKET)
        gameEnd = true;
    else if (std::count(correctList.begin(), correctList.end(), basket->name) == DUCKS_A_BASKET)
        basket->Get<Collider2D>()->SetEnabled(true);
}

}

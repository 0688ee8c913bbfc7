/*
 * Tests the taco's flow around its game manager: a worded picture that picks its sprite by device
 * language once the game's data arrives, and the manager's look-ups by name. Each test starts its
 * own engine and wires the data by hand, so it can also probe the time before that data exists.
 */
#include "games/cooking/taco/select_language_img.h"
#include "games/cooking/taco/taco_flow.h"

#include "engine/core/frame.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>

namespace Quorbel::Cooking {
namespace {

Ref<Sprite> Picture(const char* name, int width) {
    const Ref<Sprite> made = Sprite::Create(Texture::Create(width, 10), {0, 0, float(width), 10});
    made->name = name;
    return made;
}

TEST(TacoFlow, APictureWithWordsWaitsForTheTacosDataAndFollowsTheDevice) {
    // Only English and Spanish pictures are given, so fr falls back to the English one, 40 wide;
    // the widths tell the two apart.
    for (auto [code, width] : {std::pair{"es", 50}, {"fr", 40}}) {
        LogCapture log;
        const Engine engine({.width = 320, .height = 240, .language = code});
        const Ref<SceneObject> title = SceneObject::Create("title");
        // Hidden while it is put together, so that resName is set before the component is first
        // shown.
        title->SetActive(false);
        const Ref<Image> image = title->Add<Image>();
        image->SetEnabled(false);
        title->Add<SelectLanguageImg>()->resName = "Title";

        // Shown before any taco, and before its data: nothing, and no complaint.
        title->SetActive(true);
        Engine::Step();
        const Ref<TacoBaseGameManager> game = SceneObject::Create("Taco")->Add<TacoBaseGameManager>();
        // Hidden and shown again to make the component look once more, now with a manager but no
        // data.
        title->SetActive(false);
        title->SetActive(true);
        EXPECT_FALSE(image->sprite) << code;
        EXPECT_FALSE(image->IsEnabled()) << code;

        game->m_GameData = Make<TacoGameData>();
        game->m_GameData->m_locSpriteData = Make<LocSpriteData>();
        game->m_GameData->m_locSpriteData->m_lstEN = {Picture("Title", 40)};
        game->m_GameData->m_locSpriteData->m_lstES = {Picture("Title", 50)};
        // The title is already shown, so this message is what makes it look again now that the
        // data is there.
        Msg::Send("ChangeLanguageEvent");
        ASSERT_TRUE(image->sprite) << code;
        EXPECT_EQ(image->sprite->rect.width, width) << code;
        EXPECT_TRUE(image->IsEnabled()) << code;
        EXPECT_EQ(UiRect::Of(title)->Size(), image->NativeSize()) << code;
        EXPECT_TRUE(log.Errors().empty()) << code;
    }
}

TEST(TacoFlow, LookUpsByNameAndTheStatesThatOutliveTheScene) {
    LogCapture log;
    const Engine engine({.width = 320, .height = 240});
    const Ref<TacoBaseGameManager> game = SceneObject::Create("Taco")->Add<TacoBaseGameManager>();
    EXPECT_EQ(*TacoBaseGameManager::Instance, game);
    EXPECT_FALSE(game->GetSound("chop"));
    EXPECT_TRUE(log.Has("GetSound failed: sound data is null. key=chop"));
    game->m_GameData = Make<TacoGameData>();
    game->m_GameData->m_sourceSprite = {Picture("ketchup", 10), Picture("mayo", 10)};
    EXPECT_EQ(game->GetSprite("mayo"), game->m_GameData->m_sourceSprite[1]);
    EXPECT_FALSE(game->GetSprite("salsa"));
    EXPECT_FALSE(game->GetObjs("bowl"));

    game->endingIdx = 4;
    game->SetEnabled(false);
    // Disabling the manager resets the ending from 4 to -1.
    EXPECT_EQ(game->endingIdx, -1);
    // A second taco does not take the place of a live one.
    const Ref<TacoBaseGameManager> second = SceneObject::Create("Taco2")->Add<TacoBaseGameManager>();
    EXPECT_EQ(*TacoBaseGameManager::Instance, game);
    (void)second;
}

}
}

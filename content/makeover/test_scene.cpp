#include "content/makeover/shared_bathroom.h"
#include "content/makeover/shared_dino.h"
#include "content/makeover/shared_sounds.h"
#include "games/makeover/test_scene/empty_framework.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;
using namespace MakeoverContent;

constexpr Vec2 DINO_AT{-362, -125};

/// A stage's progress bar, which the stage's set-up looks for.
void Bar(const Node& stage, const std::string& icon) {
    const Node canvas = stage.Child("Canvas").CameraCanvas(70);
    const Node bar = canvas.Child("Slider").Anchor(Align::TOP).At(0, -95).FillBar(760, 64, 0x57c7ff);
    bar.Child("icon").At(-430, 0).Picture(icon, 110);
}

/// A tool that shows where a child would hold it; nobody does in this makeover.
Node Tool(const Node& parent, const std::string& name, Vec2 home, const std::string& look) {
    const Node tool = parent.Child(name).At(home).Picture(look, 260).Order(TOOL_ORDER);
    tool.Child("glow").Picture(Art::Glow(Inks::YELLOW), 320).Order(TOOL_ORDER - 1).Idle(Pulse(1, 1.12f));
    tool.Trigger({160, 260}).TouchOnly().Touchable();
    tool.Add<ToolObject>()->m_glow = tool.Find("glow");
    return tool;
}

}

// The makeover that plays itself: the dinosaur says hello, sits in the bath with the shampoo and the shower beside
// it, then on a cushion beside the two drills, and cheers at the end.
RECIPE("lb_makeover_test") {
    pack.SetViewHeight(VIEW);
    const Art bathroom = Bathroom::Room();
    const Node root = MakeoverRoot(pack, bathroom);
    root.Add<MakeoverDataManager>();
    const Ref<EmptyFramework> game = root.Add<EmptyFramework>();
    game->m_bg = root.Find("Background/Backdrop").Get<Image>();
    game->m_bgSprites = {BackdropSprite(pack, bathroom, "bg_wash"), BackdropSprite(pack, bathroom, "bg_colours"),
                         BackdropSprite(pack, bathroom, "bg_items"), BackdropSprite(pack, Theme::Party, "bg_ending")};
    game->m_mainCharater = Dinosaur(root, "brumbo", DINO_SIZE).At(DINO_AT).Order(20);

    game->stage0 = root.Child("stage_hello").Hidden();
    const Node wash = root.Child("stage_wash").Hidden();
    Bar(wash, "soap");
    wash.Child("tub").At(DINO_AT + Vec2{0, -330}).Picture("bathtub", 640).Order(40);
    Tool(wash, "shampoo", {300, 60}, "lotion-bottle");
    Tool(wash.Child("shower_holder"), "shower", {500, 60}, "shower");
    game->stage1 = wash;
    const Node care = root.Child("stage_care").Hidden();
    Bar(care, "sparkles");
    care.Child("cushion").At(DINO_AT + Vec2{0, -420}).Picture(Art::Oval(8, 2, 0xffb6d9), 700).Order(5);
    Tool(care, "drill_free", {300, 120}, "pen");
    Tool(care, "drill_fast", {500, 120}, "high-voltage")->Get<ToolObject>()->speedGrade = 1;
    game->stage2 = care;

    TutorialFinger(root, *game);
    CheckButton(root, *game, {470, -330});

    const auto data = pack.Asset<MakeoverGameData>("makeover_test");
    data->m_soundData = pack.Sounds(MakeoverMusic(), MakeoverSounds({.bath = true, .fastToolPitch = 5}));
    data->m_locSoundData = pack.Voices({
        {"Intro01", "Hello! Watch me get ready all by myself."},
        {"Stage01Tutorial01", "First a bubbly bath."},
        {"Stage02Tutorial01", "Now my claws."},
        {"Ending01", "All done! How do I look?"},
        {"Ending02", "Ta-da! All ready!"},
        {"Ending03", "I did it all by myself!"},
    });
}

}

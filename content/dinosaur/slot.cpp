/*
 * Builds a slot machine with three reels of dinosaur pictures, and the data for each group of
 * dinosaurs played on it. The recipe lays out one scene, with background, board, machine, reels
 * and result pictures, and hands its parts to GameSlot. GroupData then makes one SlotData asset
 * per group, with that group's textures, pictures, board of shadows, effects and sounds. The two
 * halves meet through position in a list: picture i of a group belongs to place i on its board and
 * to entry i of the scene's image lists.
 */
#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/slot/game_slot.h"

namespace Quorbel::Kit {
namespace {

using namespace Fossara::Game::Slot;
using Names = SlotSoundNames;

constexpr int REELS = 3;
constexpr float REEL_SPACING = 340, REELS_Y = -150, WINDOW_WIDTH = 300, WINDOW_HEIGHT = 330;
constexpr float PICTURE = 290, PICTURE_SPACING = 340, PLACE_SCALE = 0.6f, BOARD_Y = 360;
constexpr Ink BODY = 0xf2635c, TRIM = 0xffcf45, GLASS = 0x3a3f6b;

// One set of pictures to play with. `key` ends the names of its data, background and board, so it
// must differ from group to group.
struct Group {
    std::string key;
    Theme theme;
    std::vector<DinoKind> dinosaurs;
};

/// The machine's face, with a window for each reel, as the texture that the game shows behind them.
Art Machine() {
    // The sheet has the proportions of the 1080 by 520 texture and of the scene's Machine node,
    // 100 to a unit. A change to one needs the same change in the others, or the holes drift away
    // from the reels.
    Sketch s(10.8f, 5.2f);
    s.Pen(BODY.Darker(0.3f), 0.1f).Box(0, 0, 10.6f, 5, BODY, 0.6f);
    s.Pen(Inks::NONE, 0).Box(0, 0.05f, 10.1f, 4.5f, BODY.Lighter(0.12f), 0.45f);
    for (int reel = 0; reel < REELS; ++reel) {
        const float x = float(reel - 1) * REEL_SPACING / 100;
        s.Pen(TRIM.Darker(0.25f), 0.1f).Box(x, 0, 3.2f, 3.5f, TRIM, 0.3f);
        s.Pen(Inks::NONE, 0).Box(x, 0, 2.9f, 3.2f, GLASS, 0.2f);
    }
    // Fifteen bulbs from x = -4.9 to 4.9. The colours alternate along each row, and the lower row
    // is the reverse of the upper.
    for (int bulb = 0; bulb < 15; ++bulb) {
        const float x = -4.9f + 0.7f * float(bulb);
        s.Pen(TRIM.Darker(0.3f), 0.05f)
            .Dot(x, 2.15f, 0.28f, bulb % 2 ? Inks::WHITE : TRIM)
            .Dot(x, -2.15f, 0.28f, bulb % 2 ? TRIM : Inks::WHITE);
    }
    return s;
}

void GroupData(Pack& pack, const Group& group) {
    const auto data = pack.Asset<SlotData>("slot_dino_" + group.key);
    data->m_slotName = "slot_dino_" + group.key;
    data->m_backgroundTex = pack.Texture(BackdropArt(group.theme), 2592, 1080, "bg_" + group.key);
    data->m_slotFrameTex = pack.Texture(Machine(), 1080, 520, "machine");
    data->m_correctEffect = pack.Template("fx_match").Sparkles(1.4f);
    data->m_clearEffect = pack.Template("fx_clear").Confetti(0.8f);

    const Node board = pack.Template("board_" + group.key).Size(1000, 240);
    const int count = int(group.dinosaurs.size());
    for (int i = 0; i < count; ++i) {
        // The same art serves twice, in colour as a target picture and as a tinted silhouette on
        // the board, so shadow and picture have the same shape. Both are added in one pass, which
        // keeps their indexes equal.
        const Art dinosaur = DinosaurArt(group.dinosaurs[i]);
        data->m_lstTargetImages.Add(pack.UiSprite(dinosaur, PICTURE, "dino_" + std::to_string(i)));
        board.Child(Format("place_{}", i))
            .At(float(i) * 240 - float(count - 1) * 120, 0)
            .Picture(dinosaur.Silhouette(Ink(0x6b4a5c, 0.45f)), PICTURE)
            .Scaled(PLACE_SCALE);
    }
    data->m_groupObj = board;

    const Sound spin = Sound(Effect::DrumRoll).Lasting(1.2f);
    // The keys come from the game's own SlotSoundNames, so a renamed constant fails to compile
    // here instead of leaving a sound without its name.
    data->m_soundData = pack.Sounds(
        {{Names::BGM, Tune::Fair}},
        {{Names::SFX_MIX, spin},
         {Names::SFX_MATCH, Sound(Effect::Chime).With(Sound("They match!"), 0.3f)},
         {Names::SFX_CLEAR, Sound(Effect::Fanfare).With(Sound("Hooray! You found all the dinosaurs!"), 0.6f)},
         {Names::SFX_SCROLL_UP, Sound(Effect::Tick).Then(Effect::Tick).Pitched(2)},
         {Names::SFX_SCROLL_DOWN, Sound(Effect::Tick).Then(Effect::Tick)}});
    // The recipe's Hello node speaks this same sentence, so new wording has to go into both
    // places.
    data->m_locSoundData = pack.Voices({{"hello", "Slide the wheels! Can you make the three dinosaurs the same?"}});
}

}

RECIPE("lb_slot") {
    // The reels and board are built for the longest group; a group may bring fewer pictures, never more.
    const Group groups[] = {
        {"group01", Theme::Jungle, {DinoKind::Trex, DinoKind::Pterano, DinoKind::Iguano, DinoKind::Pachy}},
        {"group02", Theme::Desert, {DinoKind::Galli, DinoKind::Maia, DinoKind::Trex, DinoKind::Pterano}},
    };
    // Must be at least the size of the longest group above, since it sets how many pictures each
    // reel has and how many result images exist.
    constexpr int PICTURES = 4;

    const Node root = pack.Controller().Touches();
    const auto game = root.Child("GameSlot").Add<GameSlot>();
    root.Child("Effects");
    root.Child("Sounds");
    const Node playable = root.Child("Playable").Hidden();
    playable.Child("Hello").Plays(Sound("Slide the wheels! Can you make the three dinosaurs the same?"));

    const Node ui = playable.Child("Canvas").CameraCanvas().ByHeight();
    // Background and machine are plain white images here; their textures are made for each group
    // in GroupData, at these same sizes.
    game->bgImage = ui.Child("Background").Size(2592, 1080).Wash(Inks::WHITE).Untouchable().Get<Image>();
    ui.Child("BoardPanel").At(0, BOARD_Y).Panel(1040, 260, Ink(0xfff6e0, 0.92f)).Untouchable();
    game->shadowHolder = ui.Child("Board").At(0, BOARD_Y).Size(1000, 240);
    game->frameImage = ui.Child("Machine").At(0, REELS_Y).Size(1080, 520).Wash(Inks::WHITE).Untouchable().Get<Image>();

    // One empty entry per picture must exist before the reel loop, which reaches them by index.
    // The lists go by picture first, then reel: entry i ends up holding picture i of all three
    // reels.
    for (int i = 0; i < PICTURES; ++i)
        game->slotImageTargets.Add({});
    for (int reel = 0; reel < REELS; ++reel) {
        const Node window = ui.Child(Format("Window_{}", reel))
                                .At(float(reel - 1) * REEL_SPACING, REELS_Y)
                                .Size(WINDOW_WIDTH, WINDOW_HEIGHT)
                                .With<RectMask>();
        window.Child("paper").Stretch().Wash(Inks::CREAM).Untouchable();
        // The strip is taller than its window once filled, and the window's RectMask hides what
        // sticks out.
        const Node strip = window.Child("Reel").Size(WINDOW_WIDTH, WINDOW_HEIGHT);
        for (int i = 0; i < PICTURES; ++i) {
            // The first picture is at the top: four of them sit at 510, 170, -170 and -510. Steps
            // of 340 are longer than the 330 of the window, so two whole pictures never show at
            // once.
            const Node picture = strip.Child(Format("pic_{}", i))
                                     .At(0, (float(PICTURES - 1) / 2 - float(i)) * PICTURE_SPACING)
                                     .Size(PICTURE, PICTURE)
                                     .Wash(Inks::WHITE)
                                     .Untouchable();
            game->slotImageTargets[i].list.Add(picture.Get<Image>());
        }
        // The strip is the part that takes touches; the paper, pictures and shine are made
        // untouchable. Controllers are added from the left reel to the right.
        game->slots.Add(strip.Trigger().Touchable().Add<SlotController>());
        window.Child("shine").Stretch().Wash(Ink(0xffffff, 0)).Untouchable();
    }

    const Node results = ui.Child("Results");
    // One hidden picture per index, all at the centre of the machine, over the middle reel. They
    // are created after the windows and so follow them in the canvas.
    for (int i = 0; i < PICTURES; ++i)
        game->matchResults.Add(results.Child(Format("result_{}", i))
                                   .At(0, REELS_Y)
                                   .Size(PICTURE, PICTURE)
                                   .Wash(Inks::WHITE)
                                   .Hidden()
                                   .Get<Image>());

    for (const Group& group : groups)
        GroupData(pack, group);
}

}

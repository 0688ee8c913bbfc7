/*
 * Builds the egg-hunt packages: a mother dinosaur, a nest and five eggs behind scenery, wired into
 * a DinoEggSeekFramework. Each recipe fills a Hunt and passes it to HuntPackage, which lays out
 * the scene, hands the framework its nodes and then fills a data asset with the sounds. Egg and
 * Nest only draw; the draw orders set in HuntPackage put the eggs behind their covers and inside
 * the nest.
 */
#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/egg_seek/dino_egg_seek_framework.h"

namespace Quorbel::Kit {
namespace {

using namespace DinoEggSeek;
using Names = DinoEggSeekSoundNames;

constexpr float EGG_SIZE = 1.5f;
constexpr Vec2 NEST_AT{-0.4f, -3.1f};

/// Where an egg hides, and what hides it.
struct Hiding {
    Vec2 at;
    Art cover;
    float coverSize;
};

// The recipes fill this by position, so reordering the fields means changing both of them. `where`
// is the intro line, used for the narrator's sound and again for the voice data.
struct Hunt {
    std::string topic;
    DinoKind mother;
    Theme theme;
    std::string where;
};

// Outline and spots are derived from the shell colour, so a new colour needs no other change.
Art Egg(Ink shell) {
    const Ink spots = shell.Darker(0.22f);
    return Sketch(1.2f, 1.5f)
        .Pen(shell.Mixed(0x6b4a5c, 0.45f).Darker(0.15f), 0.05f)
        .Path("M0 .72C-.45 .72-.58-.05-.57-.25C-.55-.6-.3-.73 0-.73C.3-.73.55-.6.57-.25C.58-.05.45.72 0 .72z", shell)
        .Pen(Inks::NONE, 0)
        .Dot(-0.2f, 0.25f, 0.2f, spots)
        .Dot(0.18f, -0.05f, 0.26f, spots)
        .Dot(-0.22f, -0.38f, 0.16f, spots)
        .Dot(0.25f, 0.4f, 0.12f, spots)
        .Oval(-0.2f, 0.42f, 0.14f, 0.24f, {0xffffff, 0.7f});
}

// The nest is two pictures so that eggs can lie between them: the back at order 2, the laid eggs
// at 4, the front rim at 8.
Art Nest(bool front) {
    constexpr Ink STRAW = 0xc9924f, DARK = 0x9a6634;
    Sketch s(5.4f, 2.2f);
    if (!front) {
        s.Pen(DARK, 0.08f).Oval(0, 0.2f, 5.2f, 1.6f, DARK);
        return s.Pen(Inks::NONE, 0).Oval(0, 0.3f, 4.6f, 1.1f, DARK.Darker(0.2f));
    }
    s.Pen(DARK, 0.08f).Path("M-2.6.2Q-2.5-1.05 0-1.05Q2.5-1.05 2.6.2Q1.4-.35 0-.35Q-1.4-.35-2.6.2z", STRAW);
    for (float x = -2.1f; x < 2.2f; x += 0.55f)
        s.Line(Format("M{} -.4q.35-.3.7-.05", x), DARK, 0.07f);
    return s;
}

void HuntPackage(Pack& pack, const Hunt& hunt) {
    const Node root = pack.Controller().Touches();
    root.Backdrop(hunt.theme);
    const auto game = root.Add<DinoEggSeekFramework>();

    const Node mother = Dinosaur(root.Child("Mother").At(-3.4f, -0.9f), hunt.mother, 4.4f)
                            .Reacts({{"Rest", Act::Idle}, {"Idle", Act::Laugh}});
    game->animator = mother.Get<Animator>();
    game->itemRoute = root.Child("Route").At(0, 3.8f);
    game->correctEffect = pack.Template("fx_correct").Sparkles(0.8f);

    const Node nest = root.Child("Nest").At(NEST_AT);
    nest.Child("back").Picture(Nest(false), 5.4f).Order(2);
    nest.Child("front").Picture(Nest(true), 5.4f).Order(8);

    // The loop below indexes both arrays up to 4, so each needs an entry for every egg.
    const Ink shells[] = {0xbfe3ff, 0xc8f0c8, 0xfff0b8, 0xffd0dc, 0xe0d0ff};
    const Hiding hidings[] = {{{1.6f, 2.2f}, Scenery::Bush(), 2.2f},
                              {{4.1f, 0.6f}, Scenery::Fern(), 2.4f},
                              {{-1.6f, 2.8f}, Scenery::Bush(0x4fae5a), 2.0f},
                              {{1.9f, -1.2f}, Scenery::Rock(), 2.0f},
                              {{4.0f, -3.2f}, Scenery::Grass(), 2.2f}};
    const Node eggs = root.Child("Eggs");
    for (int i = 0; i < 5; ++i) {
        const Art shell = Egg(shells[i]);
        const Hiding& hiding = hidings[i];
        game->targetItems.Add(
            eggs.Child(Format("egg_{}", i)).At(hiding.at).Picture(shell, EGG_SIZE).Order(6).Trigger().Touchable());
        // The cover sits 0.75 below the egg's own position and one order above it: egg 0 at (1.6,
        // 2.2) gets its bush at (1.6, 1.45).
        root.Child(Format("cover_{}", i))
            .At(hiding.at + Vec2(0, -0.75f))
            .Picture(hiding.cover, hiding.coverSize)
            .Order(7)
            .Idle(Sway(3 + 0.4f * float(i), 3));
        // Slot i is added in the same pass and with the same art as egg i, which keeps the two
        // lists in step. Slots run from x = -1.8 to 1.8, turned from 14 to -14 degrees, with odd
        // ones 0.15 higher.
        game->resultItems.Add(nest.Child(Format("slot_{}", i))
                                  .At(-1.8f + 0.9f * float(i), 0.45f + (i % 2) * 0.15f)
                                  .Turned(float(i - 2) * -7)
                                  .Picture(shell, EGG_SIZE)
                                  .Order(4)
                                  .Get<SpriteRenderer>());
    }

    const auto data = pack.Asset<DinoGameData>("dino_" + hunt.topic + "_1");
    data->m_soundData = pack.Sounds({{Names::BGM, Tune::Sneak}},
                                    {{Names::SFX_INTRO, Say(hunt.where, Voice::Narrator)},
                                     {Names::SFX_FLY, Effect::Whoosh},
                                     {Names::SFX_TOUCH, Effect::Pop},
                                     {Names::SFX_CORRECT, Sound(Effect::Chime).With(Effect::Sparkle, 0.1f)}});
    data->m_locSoundData = pack.Voices({{Names::SFX_INTRO, hunt.where}});
}

}

RECIPE("dino_eggseek_1") {
    HuntPackage(pack, {"eggseek", DinoKind::Trex, Theme::Jungle,
                       "Oh no! Where are my eggs? Tap them to bring them back to the nest!"});
}

RECIPE("dino_eggseekmaia_1") {
    HuntPackage(pack, {"eggseekmaia", DinoKind::Maia, Theme::Forest,
                       "Mama Maiasaura lost her eggs! Tap them to bring them back to the nest!"});
}

}

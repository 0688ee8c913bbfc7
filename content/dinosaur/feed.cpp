/*
 * Builds the feeding packages, in which a dinosaur is given the tapped things it eats and refuses
 * the others. Each recipe describes a Diet, and FeedPackage turns it into a scene driven by
 * GameFeed plus two data assets, one for the food and sounds and one for the wrong items. Item
 * makes the templates for both lists, so food and wrong items take touches in the same way. Strip
 * makes the two areas that mark where items start and end.
 */
#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/feed/game_feed.h"

namespace Quorbel::Kit {
namespace {

using namespace Fossara::Game::Feed;

// DINO_SIZE scales both the picture and the mouth offset, so the two stay matched when it changes.
constexpr float DINO_SIZE = 5.6f, FOOD_SIZE = 1.7f;
constexpr Vec2 DINO_AT{-2.7f, -1.3f};

// Filled by position in the recipes, so the field order matters. `food` names serve as both
// template names and picture names.
struct Diet {
    std::string topic;
    DinoKind kind;
    Theme theme;
    std::vector<std::string> food;
    std::string hello;
};

/// Something to tap: the root takes the touch and the game's moves, the picture below it pops in and sways.
Ref<TouchReciever> Item(Pack& pack, const std::string& picture) {
    const Node item = pack.Template(picture);
    item.Child("picture").Picture(picture, FOOD_SIZE).Order(10).StartState("show", Pop(0.35f)).Idle(Sway(1.6f, 9));
    return item.Trigger(1.1f).TouchOnly().Touchable();
}

/// An unseen strip whose middle line the game reads, from left to right.
Ref<UiRect> Strip(const Node& root, const std::string& name, float y) {
    // Both strips share x = 1.9 and a width of 4.2, so they span about -0.2 to 4.0, to the right
    // of the dinosaur's centre.
    return root.Child(name).Size(4.2f, 0.4f).At(1.9f, y).Get<UiRect>();
}

void FeedPackage(Pack& pack, const Diet& diet) {
    const Node root = pack.Controller().Touches(true);
    root.Backdrop(diet.theme);
    const auto game = root.Add<GameFeed>();

    // The state names are paired here with the acts they play; the animator handed to the game
    // below comes from this same node.
    const Node dino = Dinosaur(root.Child("Dino").At(DINO_AT), diet.kind, DINO_SIZE)
                          .Reacts({{"Open", Act::OpenMouth}, {"Happy", Act::Eat}, {"Angry", Act::No}});
    game->playerAnimator = dino.Get<Animator>();
    // The mouth point is given for a dinosaur of size 1 and scaled up: an offset of 0.25 would
    // become 1.4. As a child of the dinosaur, it moves along with it.
    game->eatPosition = dino.Child("Mouth").At(DinosaurMouth(diet.kind) * DINO_SIZE);
    game->touchArea = dino.Trigger(0.8f).TouchOnly().Touchable();
    game->itemParent = root.Child("Items");
    game->spawnRectTransform = Strip(root, "SpawnArea", 4.1f);
    game->endRectTransform = Strip(root, "EndArea", -3.7f);

    // Each sound is built once and used twice, as a clip on the game and in the data's sound list
    // under the same name, so the two cannot drift apart.
    const Sound music = Tune::Jungle, touch = Sound(Effect::Pop).With(Effect::Whoosh, 0.05f),
                yum = Sound(Effect::Munch).With(Sound("Yum, yum!"), 0.35f),
                yuck = Sound(Effect::Boing).With(Sound("Yuck! That's not food!"), 0.3f);
    game->bgm = pack.Clip("bgm_feed", music);
    game->soundItemTouch = pack.Clip("touch", touch);
    game->soundItemPositive = pack.Clip("yum", yum);
    game->soundItemNegative = pack.Clip("yuck", yuck);
    root.Child("Hello").Plays(Sound(diet.hello));

    // The key is built from the topic: "feedtrex" gives "dino_feedtrex_1", the same as the
    // recipe's name.
    const auto data = pack.Asset<DinoFeedGameData>("dino_" + diet.topic + "_1");
    for (const std::string& food : diet.food)
        data->m_Positive_Items.Add(Item(pack, food));
    data->m_soundData = pack.Sounds({{"bgm_feed", music}}, {{"touch", touch}, {"yum", yum}, {"yuck", yuck}});
    data->m_locSoundData = pack.Voices({{"hello", diet.hello}});

    // This key is fixed rather than built from the topic, and the five wrong items are the same
    // for every diet.
    const auto others = pack.Asset<DinoNegativeItemsData>(DinoNegativeItemsData::KEY);
    for (const char* thing : {"running-shoe", "rock", "socks", "alarm-clock", "soccer-ball"})
        others->m_Negative_Items.Add(Item(pack, thing));
}

}

RECIPE("dino_feedtrex_1") {
    FeedPackage(pack, {"feedtrex",
                       DinoKind::Trex,
                       Theme::Jungle,
                       {"cut-of-meat", "meat-on-bone", "poultry-leg", "bacon"},
                       "The T. rex is hungry! Tap the meat to feed him."});
}

RECIPE("dino_feedpachy_1") {
    FeedPackage(pack, {"feedpachy",
                       DinoKind::Pachy,
                       Theme::Meadow,
                       {"leafy-green", "broccoli", "herb", "four-leaf-clover"},
                       "Pachycephalosaurus is hungry! Tap the leaves to feed him."});
}

RECIPE("dino_feediguano_1") {
    FeedPackage(pack, {"feediguano",
                       DinoKind::Iguano,
                       Theme::Forest,
                       {"leafy-green", "seedling", "fallen-leaf", "maple-leaf"},
                       "Iguanodon is hungry! Tap the plants to feed her."});
}

RECIPE("dino_feedpterano_1") {
    FeedPackage(pack, {"feedpterano",
                       DinoKind::Pterano,
                       Theme::Beach,
                       {"fish", "tropical-fish", "shrimp", "squid"},
                       "Pteranodon is hungry! Tap the fish to feed her."});
}

RECIPE("dino_feedgalli_1") {
    FeedPackage(pack, {"feedgalli",
                       DinoKind::Galli,
                       Theme::Desert,
                       {"strawberry", "grapes", "cherries", "blueberries"},
                       "Gallimimus is hungry! Tap the berries to feed him."});
}

}

/*
 * Builds the bear's honey-counting run in two recipes: one files the bear, the honey pot and the
 * jump help under keyed names, the other makes the controller and fills the data asset. Activity
 * stacks one canvas from back to front: an enlarged stage with the scenery and the pivots, then
 * the counter, then the touch area. Stage positions are in stage units, which the zoom turns back
 * into the landscape's scale.
 */
#include "content/running/shared_scenery.h"
#include "games/running/bear/activity_bear.h"
#include "games/running/bear/running_bear_game_framework.h"
#include "games/running/shared/parallax.h"

namespace Quorbel::Kit {
namespace {

using namespace Kapo::Running::NumberRunning;
using namespace RunningBear;

/// The game's jump of 5 world units suits a view this high.
constexpr float VIEW_HEIGHT = 18;
/// The stage is enlarged, so that two ground panels cover the widest screen.
constexpr float ZOOM = 1.3f;
constexpr float STAGE_UNIT = Runs::CANVAS_UNIT / ZOOM; ///< Stage units to one of the landscape's.
constexpr float PATH_Y = Runs::TRACK_Y * STAGE_UNIT - 15;
constexpr float BEAR_HEIGHT = 300, SLOT_POT = 92;
const std::string FOLDER = ActivityBear::RESOURCE_FOLDER;

Art Pot() {
    return Art("honey-pot").Outlined();
}

Node UiTemplate(const Node& node) {
    return node.With<UiRect>();
}

/// Stands on its middle, as all on the path do.
Art Shrub(bool tall) {
    // The sheet reaches from -320 to 320 and the drawing keeps to its upper half: the trunk runs
    // from 0 to 220, and the crown ends at 250 + 45 = 295.
    Sketch s(260, 640);
    if (tall) {
        s.Box(0, 110, 34, 220, Inks::BROWN, 10)
            .Oval(0, 235, 190, 110, 0x3fa851)
            .Oval(-55, 205, 120, 90, 0x3fa851)
            .Oval(55, 205, 120, 90, 0x3fa851)
            .Oval(0, 250, 150, 90, 0x5cc463);
        s.Put(Scenery::Flower(Inks::PINK), -55, 215, 45).Put(Scenery::Flower(Inks::WHITE), 50, 225, 45);
    } else {
        s.Stand(Scenery::Bush(0x3fa851), 0, -12, 95);
    }
    return s;
}

// The trigger covers heights 20 to 280 of a figure that stands from 0 to 300.
void AddBear(Pack& pack) {
    const Node node = UiTemplate(pack.Keyed(FOLDER + "Bear")).Trigger({130, 260}, {0, 150});
    // Makes one view of the bear. Both views carry acts of the same two names, "idle" and "jump";
    // what differs is the motion, as the first runs for its idle and the second eats.
    const auto view = [&](const char* name, const Motion& idle, const Motion& jump) {
        const Node figure =
            node.Child(name).At(0, BEAR_HEIGHT / 2).Character(Figure(Who::Bear).Wearing(Inks::GREEN), BEAR_HEIGHT);
        return figure.SkeletonActs({{"idle", idle}, {"jump", jump}});
    };
    const auto bear = node.Add<Bear>();
    bear->_idleSkeletonGraphic = view("idle", Acting(Act::Run), Acting(Act::Celebrate, 1));
    bear->_eatSkeletonGraphic = view("eat", Acting(Act::Eat), Acting(Act::Eat, 1));
    bear->_jumpSfx = pack.Clip("jump", Effect::Jump);
}

RECIPE(Pack::BUILT_IN) {
    AddBear(pack);

    const Node pot = UiTemplate(pack.Keyed(FOLDER + "Honey")).Trigger({110, 90});
    const auto honey = pot.Add<Honey>();
    const Node full = pot.Child("full").Picture(Pot(), 150).Idle(Sway(1.2f, 5));
    full.Child("bee").At(75, 65).Picture("honeybee", 56).Idle(Bob(0.7f, 10));
    honey->_idleObj = full;
    // As big as a pot in the counter's slots.
    honey->_eatObj = pot.Child("eaten").Picture(Pot(), SLOT_POT).Plays(Effect::Gulp).Hidden();
    pot.Untouchable();

    const Node help = UiTemplate(pack.Keyed(FOLDER + "JumpHelp")).Source("Tap to jump up to the honey!");
    help.Child("ring").Picture(Art::Ring(Inks::WHITE), 240).Idle(Scale(0.8f, 0.3f, 1) + Fade(0.8f, 1, 0));
    help.Child("hand").Picture(PointingHand(), 260).Idle(Pulse(0.8f, 0.8f));
    help.Untouchable();
}

// The art is drawn at canvas scale but laid out in stage units, so the zoom brings its height back
// to that of the art. The node is returned so that a caller can place it again.
Node BandPicture(const Node& node, const Runs::Band& band) {
    // A little wider than the period, so that no gap shows between neighbours.
    return node.Picture(band.art.Scaled(Runs::CANVAS_UNIT))
        .Size(Background::PANEL_WIDTH + 2, band.art.Size().y * STAGE_UNIT)
        .At(0, band.y * STAGE_UNIT);
}

// Needs at least four bands, in the order clouds, hills, trees, ground. The ground is used twice,
// for the two panels that Background works with.
Ref<Background> AddScenery(const Node& stage, const Runs::Landscape& land) {
    const Node scenery = stage.Child("Background");
    const auto& bands = land.bands;
    BandPicture(scenery.Child("clouds"), bands[0]);
    BandPicture(scenery.Child("hills"), bands[1]);
    const Node trees = scenery.Child("trees");
    // Three copies side by side, so that a shift of up to one panel still leaves the middle
    // covered.
    for (const float side : {-1.0f, 0.0f, 1.0f})
        BandPicture(trees.Child("copy"), bands[2]).At(side * Background::PANEL_WIDTH, bands[2].y * STAGE_UNIT);

    const auto background = scenery.Add<Background>();
    background->_front = BandPicture(scenery.Child("front"), bands[3]);
    background->_back = BandPicture(scenery.Child("back"), bands[3]);

    // A panel wraps by two widths, so at half its pace the trees wrap by exactly one.
    const auto parallax = trees.Add<Running::Parallax>();
    parallax->m_leader = background->_front->Owner();
    // 1080 / 18 is 60, the zoom makes it 46.2, and the half about 23.1. A change to the view
    // height or the zoom carries through to the trees.
    parallax->m_pace = 0.5f * 1080 / VIEW_HEIGHT / ZOOM;
    parallax->m_period = Background::PANEL_WIDTH;
    return background;
}

// The two lists grow together: place i holds the slot and the sprite of number i + 1. For ten
// slots from end to end the step is 1026 / 9 = 114, wider than a pot of 92.
void AddCounter(Pack& pack, const Node& canvas, ActivityBear& activity) {
    const Node shelf = canvas.Child("Counter").Anchor(Align::TOP).At(0, -105).Panel(1200, 170);
    for (const Vec2 place : Row(ActivityBear::HONEY_COUNT, {-513, 14}, {513, 14})) {
        // Read before this pass adds its sprite, so the first pass, with an empty list, gives 1.
        const int number = activity._uiNumberSprites.Count() + 1;
        const Ink ink = Inks::Rainbow(number).Darker(0.15f);
        const Node slot = shelf.Child("slot").At(place);
        slot.Child("outline").At(0, 7).Picture(Art("honey-pot").Silhouette({0xc9a66b, 0.35f}), SLOT_POT);
        slot.Child("number").At(0, -65).Picture(Art::Letter(std::to_string(number), ink).Scaled(56));
        activity._uiHoneyCountPivots.Add(slot);
        activity._uiNumberSprites.Add(pack.UiSprite(Art::Text(std::to_string(number), ink, Inks::WHITE).Scaled(380)));
    }
    activity._uiHoneyOrigin =
        UiTemplate(pack.Template("CountedPot")).Picture(Pot(), SLOT_POT).StartState("land", Squash()).Untouchable();
    // Takes the first sprite, so the loop has to come before this.
    activity._uiNumberImage = canvas.Child("Number").Picture(activity._uiNumberSprites[0]).Tint(Inks::NONE);
}

Node Activity(Pack& pack, const Runs::Landscape& land) {
    const Node root = pack.Template("Activity").Plays("Let's count ten pots of honey!");
    const auto activity = root.Add<ActivityBear>();
    activity->_moveSpeed = 7;

    const Node canvas = root.Child("Canvas").CameraCanvas().ByHeight();
    const Node stage = canvas.Child("Stage").Scaled(ZOOM);
    activity->_background = AddScenery(stage, land);
    // Pots start half the screen's pixels right of their pivot, which must be out of sight on a small screen too.
    activity->_bushPivot = stage.Child("Bushes").At(420, PATH_Y);
    // The three pivots share one height. The shrubs are added before the bear and the pots after
    // it, which sets what covers what on the canvas.
    activity->_bearPivot = stage.Child("BearPivot").At(-300, PATH_Y);
    activity->_honeyPivot = stage.Child("Pots").At(420, PATH_Y);

    const Node shrub = UiTemplate(pack.Template("Bush"));
    const auto bush = shrub.Add<Bush>();
    // Low first, then tall. Both sheets have the same size and the foot at the middle, so a change
    // of sprite leaves the foot in place.
    bush->_sprites = {pack.UiSprite(Shrub(false)), pack.UiSprite(Shrub(true))};
    bush->_image = shrub.Picture(bush->_sprites[0]).Untouchable();
    activity->_bushOrigin = bush;

    AddCounter(pack, canvas, *activity);
    activity->_uiPivot = canvas.Child("Hint").At(150, -60);
    // Called before the jump area joins the canvas; that area then opens itself to touch and, as
    // the last child, lies over the rest.
    canvas.Untouchable();
    activity->_uiJumpArea = canvas.Child("JumpArea").Stretch().TouchArea().Add<UIPointer>();
    return root;
}

RECIPE("lb_running_bear") {
    const Runs::Landscape land = Runs::LandscapeOf(Runs::Land::Forest);
    const Node root = pack.Controller();
    root.Child("Camera").MainCamera(VIEW_HEIGHT / 2, land.sky);
    root.Add<RunningBearGameFramework>()->_gamePlayingPrefabParentObj = root.Child("Playable");

    SoundList voices;
    // For ten pots this makes "low_01" with "1!" up to "low_09" with "9!". The last number's key
    // and line are fixed text and don't follow the count.
    for (int number = 1; number < ActivityBear::HONEY_COUNT; ++number)
        voices.push_back({Format("low_{:02}", number), Format("{}!", number)});
    voices.push_back({"high_10", "Ten! Ten pots of honey. Yummy!"});

    const auto data = pack.Asset<RunGameDataContainer>("running_bear_1");
    data->m_sceneObject = Activity(pack, land);
    data->m_soundData = pack.Sounds({{"bgm_running_bear", Sound(Tune::Stroll).Louder(-MUSIC_UNDER_SOFT_LINES)}}, {});
    data->m_locSoundData = pack.Voices(voices);
}

}
}

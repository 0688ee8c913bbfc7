/*
 * Makes the moving roadside in two halves: AddBackgrounds puts the holders, the hills and the
 * pieces of the first screen into the scene, and FillRoadside gives the data asset the templates,
 * the road and the finish. Trees, cottages and high clouds are described once for both halves, so
 * they move alike in each. At the finish the whole world slides left, and the trophy and the
 * confetti are placed to fit that slide.
 */
#include "content/running/car/roadside.h"

#include "content/kit/backdrops/painter.h"

namespace Quorbel::Kit::CarRun {
namespace {

using namespace RunB;
using namespace Scenery;

constexpr const char* BEHIND = "Background";
// The road's tile is centred on ROAD_Y and its verge covers -7.6 to 5.6, so what stands at HORIZON
// has its foot on the verge.
constexpr float HORIZON = 5.3f, VERGE_Y = -6.6f, ROAD_Y = -0.6f;
constexpr float HOLDER_SCALE = 0.01f;
/// How far the world slides in the run to the finish.
constexpr float LAST_STRETCH = 52;
/// Where the finish line lies until then: just off the widest screen.
constexpr float FINISH_X = 31;

struct Piece {
    Art art;
    float size;
};

/// Pieces that pass together.
struct Layer {
    float speed; ///< World units a second.
    float footY;
    // Above 0 goes to the "Foreground" sorting layer, the rest to "Background", where the sun is
    // at -80, the road at -30 and the trees at -20.
    int order;
    bool inHolder; ///< Under one of the controller's holders, whose x is in hundredths.
    std::vector<Piece> pieces;
};

Ref<RunB_BgObjData> Pace(float localSpeed) {
    const auto data = Make<RunB_BgObjData>();
    data->MoveSpeed = localSpeed;
    return data;
}

Node Dress(const Node& node, const Layer& layer, const Piece& piece, const Ref<RunB_BgObjData>& pace) {
    // Trimmed first, so that no blank margin lifts the foot, then moved up by half its height, 2.4
    // for a height of 4.8. The node's own y is then the foot.
    const Art sized = piece.art.Trimmed().Sized(piece.size);
    node.Picture(sized.Moved({0, sized.Size().y / 2})).Order(layer.order, layer.order > 0 ? "Foreground" : BEHIND);
    node.Add<RunB_BgObjController>()->bgData = pace;
    return node;
}

List<Ref<SceneObject>> Templates(Pack& pack, const Layer& layer) {
    // A holder squeezes x to a hundredth. The stretch of 100 undoes that for the width and the
    // speed alike: 15 becomes 1500, and 1500 * 0.01 is 15 again.
    const float stretch = layer.inHolder ? 1 / HOLDER_SCALE : 1;
    const auto pace = Pace(layer.speed * stretch);
    List<Ref<SceneObject>> templates;
    for (const Piece& piece : layer.pieces)
        templates.Add(Dress(pack.Template("scenery").At(0, layer.footY).Scaled({stretch, 1}), layer, piece, pace));
    return templates;
}

/// The game puts only one piece of each layer on the first screen; these fill the rest of it.
void Scatter(const Node& parent, const Layer& layer, const std::vector<float>& places) {
    // These hang under the world with no holder, so the speed goes in unstretched. Pieces repeat
    // in turn, five places with two clouds giving 0, 1, 0, 1, 0; a layer without pieces would
    // divide by zero.
    const auto pace = Pace(layer.speed);
    for (size_t i = 0; i < places.size(); ++i)
        Dress(parent.Child("scenery").At(places[i], layer.footY), layer, layer.pieces[i % layer.pieces.size()], pace);
}

Layer Trees() {
    // The same 15 as in the road's step, so that the trees keep their place on the verge; the
    // layers behind them are slower.
    return {15, HORIZON - 0.1f, -20, true, {{Tree(), 4.8f}, {Bush(), 2.8f}, {Tree(0x86d35e), 4}, {Fir(), 4.8f}}};
}

Layer Cottages() {
    return {9,
            HORIZON,
            -40,
            true,
            {{House(0xfff0c4, 0xf59088), 3.8f},
             {Tree(0x9adb8a), 3.2f},
             {House(0xffe0e6, 0x88b4ee), 3.5f},
             {Bush(0x86d377), 2.6f}}};
}

Layer HighClouds() {
    return {7, 10.6f, -60, true, {{Cloud(Inks::WHITE).Faded(0.7f), 3}, {Cloud().FlippedX().Faded(0.5f), 2}}};
}

Node Tiled(const Node& node, const Art& tile, int copies, int order) {
    const auto renderer = node.Picture(tile).Order(order, BEHIND).Get<SpriteRenderer>();
    renderer->fit = SpriteFit::Tiled;
    renderer->size = {tile.Size().x * float(copies), tile.Size().y};
    return node;
}

/// Both kinds of endless strip take their period from the width of their own picture, which lies under the road.
Node Measure(const Node& strip, float width) {
    return strip.Picture(Art::Box(width, 0.1f, Inks::GREY, 0, Finish::Flat)).Order(-90, BEHIND);
}

Node Road(Pack& pack, bool shapes) {
    constexpr float TILE = 6, PERIOD = 4 * TILE, STEP = 15 * Time::FRAME_SECONDS;
    const Ink verge = shapes ? 0x9adb66 : 0xf2e2c8;
    Sketch tile(TILE, 14);
    // Boxes 7 wide on a tile of 6, cropped later, so that no edge shows at a seam.
    tile.Box(0, -0.4f, 7, 13.2f, verge).Box(0, 0, 7, 11.2f, Inks::WHITE).Box(0, 0, 7, 10.5f, 0x8c95ad);
    // The blocks at 5.425 are 0.35 high and fill 5.25 to 5.6, exactly the white rim that the 10.5
    // of tarmac leaves on the 11.2 beneath it.
    for (const float side : {-1.0f, 1.0f})
        tile.Box(0, side * 1.75f, 3, 0.24f, {0xffffff, 0.9f}, 0.12f).Box(0, side * 5.425f, 3, 0.35f, 0xff8a80);

    // It wraps in the frame that takes it past the limit, so the limit lies half a step short.
    const float choke = shapes ? RunB_ScrollingBgObj::SHAPE_CHOKE : RunB_ScrollingBgObj::COLOR_CHOKE;
    // Rearranged, 2 * width - choke is PERIOD - STEP / 2: 24 less half a step, with either choke.
    // PERIOD must stay a whole number of tiles, here 4, or the dashes would jump at the wrap.
    const float width = (PERIOD + choke - STEP / 2) / 2;
    const Node road = Measure(pack.Template("Road"), width).At(width - choke, ROAD_Y);
    road.Add<RunB_ScrollingBgObj>()->bgRd = road;
    Tiled(road.Child("lanes").At(30, 0), tile.Done().Cropped({}, TILE, 14), 24, -30);
    return road;
}

void AddHills(const Node& parent) {
    Painter p;
    p.Hills(2.2f, 0.8f, 2, 1, 0xc4eed0, 0xc4eed0);
    p.Hills(1, 0.5f, 3, 3, 0xaee591, 0xa3df86);
    const Node hills = Measure(parent.Child("Hills"), Painter::WIDTH / 2 + 1);
    const auto strip = hills.Add<RunB_BgObjController>();
    strip->type = ENUM_OBJ_TYPE::MOVE;
    strip->bgData = Pace(2);
    Tiled(hills.Child("slopes").At(24, HORIZON + 2), p.Done().Cropped({0, 1.5f}, Painter::WIDTH, 4), 7, -70);
}

void FillFinish(Pack& pack, RunBData& data) {
    const Node crowd = pack.Template("Crowd"), props = pack.Template("Props");
    constexpr Who FANS[] = {Who::Rabbit, Who::Bear, Who::Cat, Who::Panda, Who::Pig, Who::Frog};
    // Fans stand from 5 to 45.7, and each balloon 1.8 further right, about halfway to the next
    // fan. The six figures come round twice, and the delay of 0.23 s a place sends the hops along
    // the row as a wave.
    for (int i = 0; i < 12; ++i) {
        const Node fan = crowd.Child("fan").At(5 + 3.7f * float(i), HORIZON + 1.7f);
        fan.Picture(Portrait(FANS[i % 6], Mood::Joyful), 3.8f)
            .Order(-10, BEHIND)
            .Idle(Hop(0.7f, 0.7f), 0.23f * float(i));
        props.Child("balloon")
            .At(6.8f + 3.7f * float(i), HORIZON + 4.6f)
            .Picture(Balloon(Inks::Rainbow(i % 6)), 3)
            .Order(-11, BEHIND);
    }
    Sketch line(2.1f, 10.5f);
    line.Box(0, 0, 2.1f, 10.5f, Inks::WHITE);
    // Ten squares of 1.05 fill the height of 10.5, from -5.25 up, and change column each time.
    for (int square = 0; square < 10; ++square)
        line.Box(square % 2 ? 0.525f : -0.525f, -4.725f + 1.05f * float(square), 1.05f, 1.05f, Inks::NAVY);
    props.Child("line").At(0, ROAD_Y).Picture(line).Order(-29, BEHIND);
    props.Child("flag").At(1.4f, HORIZON + 1.6f).Picture("chequered-flag", 4).Order(-9, BEHIND);
    // Comes to 27.3. The ending's 31 added and the slide of 52 taken off leave 6.3, which is 4
    // right of the view's centre.
    props.Child("trophy")
        .At(LAST_STRETCH - FINISH_X + VIEW_CENTER.x + 4, 0)
        .Picture(Art("trophy").Outlined(), 6)
        .Order(-8, BEHIND)
        .Idle(Pulse(0.9f, 1.08f));

    const Node ending = pack.Template("Ending").At(FINISH_X, 0);
    // Copied in only now that both groups are full.
    ending.CopyIn(crowd);
    ending.CopyIn(props);
    data.m_ending_crowd = crowd;
    data.m_ending_objects = props;
    data.m_ending = ending;
}

}

void AddBackgrounds(const Node& root) {
    // Under the root and not the world, so the sun stays while the world slides.
    root.Child("sun").At(12.5f, 10.6f).Picture(Sun(), 3.6f).Order(-80, BEHIND);
    const Node world = root.Child("Backgrounds").Child("World");
    const auto holder = [&](const char* name, float y) { return world.Child(name).At(0, y).Scaled({HOLDER_SCALE, 1}); };
    const auto controller = world.Add<RunB_BgController>();
    controller->Bg_obj_parent = holder("Objects", 0);
    controller->Bg_floor_top_parent = holder("FloorTop", VERGE_Y);
    controller->Bg_floor_mid_parent = holder("FloorMid", VERGE_Y - 0.3f);
    controller->Bg_floor_bot_parent = holder("FloorBottom", VERGE_Y - 0.6f);

    AddHills(world);
    Scatter(world, Trees(), {-14, 8, 16});
    Scatter(world, Cottages(), {-9, -17, 12, 21});
    Scatter(world, HighClouds(), {-15, -8, 8, 15, 22});

    // At 54.3, which the slide of 52 brings to the view's centre at 2.3.
    world.Child("confetti").At(LAST_STRETCH + VIEW_CENTER.x, 5).ConfettiRain({44, 18}, 2).Hidden();
    world.StartState("finish", SlideTo(2, {-LAST_STRETCH, 0}) + Show("confetti").Delay(1.5f));
    // Left on, the animator would play its start state and slide the world away at once.
    world.Get<Animator>()->SetEnabled(false);
}

void FillRoadside(Pack& pack, RunBData& data, bool shapes) {
    Layer back = Cottages();
    // The last entry is read from the old pieces while the new list is built, before the
    // assignment replaces them, so one cottage stays in the town.
    if (!shapes)
        back.pieces = {
            {Building(0xffc4a3), 5}, {Building(0xb9c4f7, 4), 5.6f}, {Building(0xffdf8f, 2), 4}, back.pieces[2]};
    data.m_list_Bg = Templates(pack, Trees());
    data.m_list_Bg_Back = Templates(pack, back);
    data.m_list_Bg_Cloud = Templates(pack, {4, 8.8f, -59, true, {{Cloud(), 4.4f}, {Cloud().FlippedX(), 3.4f}}});
    data.m_list_Bg_Cloud_Top = Templates(pack, HighClouds());
    data.m_list_Bg_Floor = Templates(
        pack, {15, VERGE_Y - 0.4f, -25, true, {{Flower(0xff9ec4), 1}, {Flower(Inks::WHITE), 1}, {Grass(0x5fb043), 1}}});
    // The view ends at 2.8 - 10 = -7.2, so feet at -8 stay below the screen. At 20 these pass
    // faster than the road.
    data.m_list_Bg_Closerange = Templates(pack, {20, -8, 1, false, {{Bush(0x4fb558), 4}, {Fern(), 3}}});
    data.m_list_Bg_Distant =
        Templates(pack, {5, HORIZON + 0.3f, -50, false, {{Fir(0x93d3a0), 2.6f}, {Tree(0x9adb9a), 2}}});
    data.m_Bg_Road = Road(pack, shapes);
    FillFinish(pack, data);
}

}

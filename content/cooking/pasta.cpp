/*
 * Builds the pasta cooking game: its node tree, pictures, sounds and voices, wired to one game
 * object. The recipe at the end drives it: it makes the canvases, calls a builder for each step's
 * page, adds the plate, and then stores the sounds, voices, titles and sprites in one data asset.
 * Small functions that return drawings or lists of looks feed both the pages and the stored
 * sprites. What ties the parts together is position in those lists and names built from them, so
 * an order or a name changed in one place has to be followed in the others.
 */
#include "content/cooking/shared_kitchen.h"
#include "games/cooking/pasta/pasta_game_manager.h"
#include "games/cooking/pasta/pasta_parts.h"

namespace Quorbel::Kit {
namespace {

using namespace Cooking;
using namespace KitchenKit;
using Game = PastaGameManager;

// The dough spans x from 200 - 500 = -300 to 200 + 500 = 700, which DOUGH_LEFT and DOUGH_RIGHT
// repeat by hand. Move or resize the dough and those two, with the cuts between them, have to
// follow.
constexpr Vec2 DOUGH_AT = {200, 0}, DOUGH_SIZE = {1000, 500}, LINES_AT = {198, 0};
constexpr float KNIFE_Y = 330;
// Five cuts make six pieces of nearly equal width: from -300 to -133 is 167, from -133 to 33 is
// 166, and so on up to 700. The dashed lines, the knife's stops and the long noodles are placed
// from this list.
constexpr float DEFAULT_CUTS[] = {-133, 33, 200, 367, 533};
constexpr float DOUGH_LEFT = -300, DOUGH_RIGHT = 700;
// Three cuts make four pieces of unequal width: 147, 354, 400 and 99.
constexpr float FUSILLI_CUTS_X[] = {-153, 201, 601};
constexpr Vec2 PAN_AT = {380, -210};
// How far, in sprite units, the plate sits above the pan node's own origin. The picture, the
// trigger, the noodles and the sauces share it, so that they stay lined up.
constexpr float NOODLES_UP = 1.5f;
/// The noodles heaped on the plate's well, and spread over the pan's floor.
constexpr Vec2 PLATE_HEAP = {4.4f, 3.4f}, PAN_HEAP = {4.6f, 1.5f};
/// Above the dish, which stays in sight at the ending.
constexpr Vec2 FACE_AT = {0, 250};

// The suffix ends the sprite names built in Pictures; the empty one stands for plain dough.
// Ingredients that combine have a row of their own, so no colours are blended at run time.
struct Mix {
    const char* suffix;
    Ink dough;
    bool sprinkles;
};

/// The dough's colours, by the special ingredients: spinach, candy, strawberry.
const List<Mix>& Mixes() {
    // Order matters: Pictures appends sprites in this order, so a row's place becomes its index in
    // the sprite lists, and row 0 is taken as the plain dough elsewhere. A row put in the middle
    // shifts those after it.
    static const List<Mix> MIXES = {
        {"", 0xf7e3a8, false},
        {"_Spinach", 0x8fcf5a, false},
        {"_Rainbow", 0xf7e3a8, true},
        {"_Strawberry", 0xffb3c4, false},
        {"_Spinach_Twinkle", 0x8fcf5a, true},
        {"_Strawberry_Twinkle", 0xffb3c4, true},
        {"_Mix", 0xc9b870, false},
        {"_Mix_Twinkle", 0xc9b870, true},
    };
    return MIXES;
}

/// The four stems that the coloured noodles are named by, and their colour.
const List<std::pair<const char*, Ink>>& NoodleStems() {
    // The colours repeat those of the matching rows in Mixes, so that cut strands look like the
    // sheet they came from. Change both together.
    static const List<std::pair<const char*, Ink>> STEMS = {
        {"_Spinach", 0x8fcf5a}, {"_Rainbow", 0xf7e3a8}, {"_Strawberry", 0xffb3c4}, {"_Mix", 0xc9b870}};
    return STEMS;
}

Art Sprinkles(float width, float height) {
    return KitchenArt::Sprinkles(width, height, 30, 0.12f, 0.08f);
}

Art Sheet(const Mix& mix, bool halved) {
    // Drawn at 100 pixels a unit: 1000 by 500 pixels becomes a 10 by 5 box, which Pictures turns
    // into a sprite DOUGH_SIZE.x wide. The sprinkles cover 9.6 by 4.6, which keeps 0.2 clear at
    // each edge.
    Art sheet = Art::Box(DOUGH_SIZE.x / 100, DOUGH_SIZE.y / 100, mix.dough, 0.3f, Finish::Flat)
                    .With(Art::Box(9.4f, 0.12f, mix.dough.Lighter(0.3f), 0.06f, Finish::Flat), {0, 1.9f});
    if (mix.sprinkles)
        sheet = sheet.With(Sprinkles(9.6f, 4.6f));
    // A darker line along the full 10 units, halving the sheet lengthwise. Pictures asks for it on
    // the sheets for the twisted noodles.
    if (halved)
        sheet = sheet.With(Art::Box(10, 0.08f, mix.dough.Darker(0.25f), 0, Finish::Flat));
    return sheet;
}

Art Strand(Ink ink, int shade, bool fusilli) {
    // Only the parity of `shade` counts: odd strands are a little darker, so that neighbours can
    // be told apart. Callers may pass any running number from 0 up.
    const Ink own = shade % 2 ? ink.Darker(0.06f) : ink;
    if (!fusilli)
        return Art::Box(0.42f, 4.6f, own, 0.2f).With(Art::Box(0.08f, 4.2f, own.Lighter(0.3f), 0.04f), {-0.1f, 0});
    // Nine ovals, 0.5 apart, with centres from 2 down to -2. At 0.42 high they reach 2.21 at
    // either end, inside the 4.6 frame. The long strand is 4.6 high too, so both kinds can be made
    // into sprites with the same size.
    Sketch spiral(0.9f, 4.6f);
    for (int turn = 0; turn < 9; ++turn)
        spiral.Oval(0, 2 - 0.5f * float(turn), 0.8f, 0.42f, turn % 2 ? own : own.Darker(0.12f));
    return spiral;
}

/// A heap of cooked noodles as it lies on a plate or in a pan, all inside an oval `width` by `height` that its frame
/// holds with a margin: long strands curling over each other, or twists piled up from the back.
Art NoodleHeap(Ink ink, bool fusilli, float width, float height) {
    // Callers size the sprite as the oval's width plus 0.6, which is twice this margin. Change it
    // and those sums must change too, or the heap is drawn at another scale. For the pan's heap,
    // 4.6 + 0.6 gives 5.2 units, or 520 pixels at 100 a unit.
    constexpr float MARGIN = 0.3f;
    Sketch heap(width + 2 * MARGIN, height + 2 * MARGIN);
    const float rx = width / 2, ry = height / 2;
    // A faint shadow, drawn first so that the noodles cover it.
    heap.Oval(0, -0.1f * ry, width * 0.9f, height * 0.75f, {ink.Darker(0.45f).rgb, 0.25f});
    // A point of the oval, `reach` of the way out from its middle.
    const auto at = [&](float turn, float reach) {
        // One `reach` for both radii keeps the point on a smaller oval of the same proportions, so
        // a reach up to 1 stays inside the heap whatever its width and height.
        return Vec2{rx * reach * std::cos(turn), ry * reach * std::sin(turn)};
    };
    if (!fusilli) {
        constexpr int STRANDS = 24;
        for (int strand = 0; strand < STRANDS; ++strand) {
            // 2.4 radians is close to the golden angle of about 137.5 degrees, so the starts
            // spread evenly round the rim without random numbers, and the heap comes out the same
            // on every build.
            const float turn = float(strand) * 2.4f;
            // The end lies 2.1 to 3.1 radians on from the start, so each strand crosses the heap
            // instead of hugging its rim.
            const Vec2 from = at(turn, 0.88f), to = at(turn + 2.6f + 0.5f * std::sin(float(strand)), 0.88f);
            // Both bends lie between 0.3 and 0.65 of the way out. A cubic curve stays within the
            // hull of its four points, and the farthest are the ends at 0.88, so the strand's
            // middle line cannot leave the oval. The margin takes up the thickness of the line.
            const Vec2 bend1 = at(turn + 1.3f, 0.35f + 0.3f * std::abs(std::sin(float(strand) * 1.7f)));
            const Vec2 bend2 = at(turn + 3.9f, 0.3f + 0.35f * std::abs(std::cos(float(strand) * 2.3f)));
            // An SVG path: a move to the start, then one cubic curve, bent by two control points,
            // to the end.
            const std::string path =
                Format("M{} {}C{} {} {} {} {} {}", from.x, from.y, bend1.x, bend1.y, bend2.x, bend2.y, to.x, to.y);
            const Ink own = strand % 3 == 0 ? ink.Darker(0.07f) : ink;
            // The same path twice, darker and wider first, leaves an edge of (0.25 - 0.18) / 2 =
            // 0.035 on each side. Each strand is finished before the next begins, so later ones
            // cross earlier ones with their edge intact. Drawing the edges in a pass of their own
            // would melt the strands together.
            heap.Line(path, own.Darker(0.3f), 0.25f).Line(path, own, 0.18f);
            if (strand % 2 == 0)
                heap.Line(path, {own.Lighter(0.45f).rgb, 0.7f}, 0.05f);
        }
        return heap;
    }
    // Short twists from the back of the heap to its front, so that the nearer ones lie over the farther.
    const auto piece = [&](int shade) {
        const Ink own = shade % 3 == 0 ? ink.Darker(0.07f) : ink;
        // Five ovals 0.4 apart and 0.5 high overlap by 0.1, so the short twist is solid, unlike
        // Strand's spiral, where 0.08 shows between the turns.
        Sketch twist(1, 2.2f);
        twist.Pen(own.Darker(0.3f), 0.05f);
        for (int turn = 0; turn < 5; ++turn)
            twist.Oval(0, 0.8f - 0.4f * float(turn), 0.85f, 0.5f, turn % 2 ? own : own.Darker(0.12f));
        return Art(twist);
    };
    constexpr int TWISTS = 22;
    std::vector<std::pair<Vec2, int>> twists;
    // A sunflower pattern: golden angle steps, with the square root of the number as the reach,
    // give each twist about the same area. The reach runs from 0.72 * sqrt(0.5 / 22) = 0.11 to
    // 0.72 * sqrt(21.5 / 22) = 0.71.
    for (int twist = 0; twist < TWISTS; ++twist)
        twists.push_back({at(float(twist) * 2.39996f, 0.72f * std::sqrt((float(twist) + 0.5f) / TWISTS)), twist});
    // A larger y is farther back and is drawn first. Each place keeps the number it was made with,
    // so sorting changes the order of drawing but not a twist's shade or angle.
    std::ranges::sort(twists, [](const auto& one, const auto& other) { return one.first.y > other.first.y; });
    // Twists are 1.3 long on the plate, where 3.4 * 0.7 = 2.38 is above the cap, and 1.05 in the
    // flatter pan heap, where 1.5 * 0.7 is below it.
    const float length = std::min(1.3f, height * 0.7f);
    // The angle lies between 25 and 154 and depends on the number alone: twist 3 gives 3 * 47 =
    // 141, then 141 % 130 = 11, so 36.
    for (const auto& [place, twist] : twists)
        heap.Put(piece(twist), place.x, place.y, length, 25 + float(twist * 47 % 130));
    return heap;
}

Art Knife() {
    return Sketch(1.4f, 5)
        .Box(0, 1.55f, 0.5f, 1.8f, 0x7a5a3a, 0.2f)
        .Path("M-.45.6L.45.6L.45-2.1C.2-2.45-.2-2.45-.45-2.1z", 0xd6dde6, 0xaab4c0)
        .Line({{-0.3f, 0.4f}, {-0.3f, -2}}, {0xffffff, 0.6f}, 0.08f);
}

// The pages.

Node DoughPage(const Node& steps, const Ref<Game>& game, const Ref<Sprite>& title) {
    Pack& pack = steps.GetPack();
    // The page starts hidden, and inside it the knife's set, the board and the dashed lines are
    // hidden too. The popup is not, so it appears together with the page and the choice of shape
    // comes first.
    const Node page = steps.Child("Step_Dough").Stretch().Hidden();
    // Child 0: the knife's set, shown once a shape is chosen.
    const Node cutting = page.Child("cutting").Hidden();
    game->slice_board =
        page.Child("board")
            .At(DOUGH_AT)
            .Picture(Art::Box(11.6f, 6.4f, 0xd9a066, 0.4f).With(Art::Box(11, 5.8f, 0xe8b57a, 0.35f)), 1160)
            .Untouchable()
            .Hidden();
    page.Child("Dough_Image").At(DOUGH_AT).Size(DOUGH_SIZE.x, DOUGH_SIZE.y).With<Image>().Untouchable();
    const Node lines = page.Child("Lines").At(LINES_AT).Scaled(SPRITE_SCALE);
    const Art dashes = Art::Box(0.08f, 5.2f, {0xffffff, 0.9f}, 0.04f, Finish::Flat);
    // line_0 is the dash turned on its side, running along the dough; line_1 to line_5 stand
    // across it, one for each entry of DEFAULT_CUTS.
    SpritePart(lines, "line_0", dashes.Rotated(90), 10.2f, 8).At(0.02f, 0).Hidden();
    // Takes out the parent's offset and scale, so that the line lands on the cut in page pixels:
    // for the cut at 367, (367 - 198) / SPRITE_SCALE is scaled back to 169 and added to 198.
    for (int cut = 0; cut < 5; ++cut)
        SpritePart(lines, Format("line_{}", cut + 1), dashes, 5.2f, 8)
            .At((DEFAULT_CUTS[cut] - LINES_AT.x) / SPRITE_SCALE, 0)
            .Hidden()
            .Idle(Pulse(0.8f, 1.06f));
    const Node knife = SpriteNode(cutting, "knife", Knife(), 5, 30).At(-420, 150);
    // The trigger has the size of the knife's frame, so blade and handle can both be touched.
    knife.Trigger({1.4f, 5}).Touchable();
    // One stop for each cut, in cut order, at y 330, which is 80 above the dough's top edge at
    // 250.
    for (const float x : DEFAULT_CUTS)
        game->ToolPosBundle.Add({x, KNIFE_Y, 0});
    // Six values for five cuts: entry n is 1 - n / 5, so entry 2 is 0.6 and the last is 0.
    game->CutValue = {1, 0.8f, 0.6f, 0.4f, 0.2f, 0};
    page.Child("Dough_slider").Anchor(Align::TOP).At(0, -110).FillBar(900, 64, 0xf7c948, 1).Untouchable();

    const Node popup = page.Child("SlicePopup").Size(1700, 760);
    popup.Picture(Art::Box(17, 7.6f, {0xfff6e6, 0.95f}, 0.8f, Finish::Flat), 1700);
    const Vec2 places[] = {{-360, -100}, {540, -100}};
    // Long noodles first, then twists: this order is the index that the buttons pass on click.
    // Places and drawings are read with the same index, so both arrays and the loop's count go
    // together.
    const Art shapes[] = {
        Sketch(3, 3)
            .Put(Strand(0xf7e3a8, 0, false), -0.8f, 0, 2.6f)
            .Put(Strand(0xf7e3a8, 1, false), 0, 0, 2.6f)
            .Put(Strand(0xf7e3a8, 0, false), 0.8f, 0, 2.6f),
        Sketch(3, 3).Put(Strand(0xf7e3a8, 0, true), -0.7f, 0, 2.6f).Put(Strand(0xf7e3a8, 1, true), 0.7f, 0, 2.6f)};
    for (int index = 0; index < 2; ++index) {
        const Node button = popup.Child(Format("shape_{}", index)).At(places[index]).Size(420, 420);
        button.Child("tick")
            .At(140, 140)
            .Picture(Art::Circle(0x4cc420).With(IconArt(Icon::Check), {}, 0.7f), 140)
            .Untouchable()
            .Hidden();
        button.Picture(Art::Circle(0xfffaf0).With(Art::Ring(0xffc98a, 0.05f)).With(shapes[index], {}, 0.8f), 420)
            .OnClick(game, "OnSelectDoughBtn", index);
        // Puts the tick at index 0 among the button's children, ahead of anything added to the
        // button since the tick was made.
        button.Child("tick").Object()->SetAsFirstSibling();
    }
    popup.Child("TextImage").At(100, 250).Picture(title).Untouchable();
    game->SlicePopup = popup;
    (void)pack;
    return page;
}

/// The noodles that a shape's cuts uncover, one piece a cut index, each a few strands.
Ref<SceneObject> NoodleObject(Pack& pack, bool fusilli) {
    const Node root = pack.Template(fusilli ? "noodle_anim_fusili" : "noodle_anim");
    // The edges are the dough's ends with the cuts between them, in rising order, so n cuts give n
    // + 1 pieces: six for the long noodles, four for the twists. A cut out of order would give a
    // piece a negative width.
    List<float> edges = {DOUGH_LEFT};
    if (fusilli)
        edges.AddAll({FUSILLI_CUTS_X[0], FUSILLI_CUTS_X[1], FUSILLI_CUTS_X[2]});
    else
        for (const float cut : DEFAULT_CUTS)
            edges.Add(cut);
    edges.Add(DOUGH_RIGHT);
    const Vec2 offset = fusilli ? Vec2{-4.1f, 0} : Vec2{0, 150};
    const Ink plain = Mixes()[0].dough;
    for (int piece = 0; piece + 1 < edges.Count(); ++piece) {
        const float width = edges[piece + 1] - edges[piece];
        const Node node =
            root.Child(Format("piece_{}", piece)).At(Vec2{(edges[piece] + edges[piece + 1]) / 2, 0} + offset).Hidden();
        // Long strands take 55 pixels and twists 110. A piece of 167 holds three long strands, one
        // of 354 three twists. The last twist piece is 99 wide, which divides to 0, so the lower
        // limit of 1 keeps it from being empty.
        const int strands = std::max(1, int(width / (fusilli ? 110 : 55)));
        for (int strand = 0; strand < strands; ++strand) {
            // Centres the row on the piece: three strands in 167 pixels lie at -55.7, 0 and 55.7.
            const float x = (float(strand) - float(strands - 1) / 2) * width / float(strands);
            const Node part = node.Child(Format("strand_{}", strand)).At(x, 0).Scaled(SPRITE_SCALE);
            const auto renderer = part.Add<SpriteRenderer>();
            // The name ends in the strand's parity because Strand looks at nothing else besides
            // ink and shape. Equal names thus stand for equal pictures.
            renderer->sprite = pack.Sprite(Strand(plain, strand, fusilli), 4.6f,
                                           Format("{}_plain_{}", fusilli ? "fusilli" : "pasta", strand % 2));
            // Below the sparkles' 11, so that those shine on top of the noodles.
            renderer->sortingOrder = 9;
        }
    }
    return root;
}

/// Sparkles over a piece of noodles, named as the game asks for them.
Ref<SceneObject> SparkleObject(Pack& pack, const std::string& name, int seed) {
    const Node root = pack.Template(name);
    for (int star = 0; star < 3; ++star) {
        // Three stars one below the other, at y 160, 20 and -120, with x varied between -30 and
        // 29. Seed 1 puts its last star at (37 + 106) % 60 - 30 = -7.
        const Node part = root.Child(Format("star_{}", star))
                              .At(float((seed * 37 + star * 53) % 60) - 30, 160 - 140 * float(star))
                              .Scaled(SPRITE_SCALE);
        const auto renderer = part.Add<SpriteRenderer>();
        renderer->sprite = pack.Sprite(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.08f), 0.4f, "sparkle_star");
        renderer->sortingOrder = 11;
        part.Idle(Twinkle(1.2f), 0.3f * float(star));
    }
    return root;
}

struct SauceLook {
    Art picture;
    Ink ink;
};

List<SauceLook> Sauces() {
    // The position here is the sauce's number. SaucePage passes it to the game on click and Pan
    // names the poured layers by it, so reordering the list moves both.
    return {{Art("olive"), {0xf2d04a, 0.55f}}, {Art("rose"), 0xff8f7a},   {Art("glass-of-milk"), 0xfff2d0},
            {Art("leafy-green"), 0x4caf3c},    {Art("tomato"), 0xe8402a}, {KitchenArt::Bottle(0x4a2a1a), 0x6b3a22}};
}

/// Sauce poured over the noodles, which show through it.
Art SauceLayer(Ink ink) {
    Sketch sketch(5.2f, 4.2f);
    sketch.Path("M-1.6.3C-1.7-.8-.8-1.3.1-1.25C1.2-1.2 1.8-.6 1.6.4C1.45 1.2.7 1.45-.1 1.4C-1 1.35-1.55 1-1.6.3z",
                ink.Faded(0.72f));
    for (int drop = 0; drop < 6; ++drop)
        sketch.Dot(-1.3f + 0.52f * float(drop), (drop % 2 ? -1.35f : 1.3f), 0.35f, ink.Faded(0.72f));
    sketch.Oval(-0.5f, 0.6f, 1, 0.3f, {0xffffff, 0.3f});
    return sketch;
}

Art Plate() {
    return Art::Circle(Inks::WHITE, Finish::Flat)
        .With(Art::Ring(0xd8e4f0, 0.05f))
        .With(Art::Circle(0xf2f6fb, Finish::Flat), {}, 0.7f)
        .Sized(6.4f)
        .Framed(6.8f, 6.8f);
}

Node Pan(const Node& scene, const Ref<Game>& game) {
    Pack& pack = scene.GetPack();
    const Node pan = scene.Child("PanObj").At(PAN_AT).Scaled(SPRITE_SCALE).Hidden();
    const auto dish = pan.Add<SpriteRenderer>();
    // The plate is moved up by 1.5 and the frame made 3 higher, to 9.8. The plate's own frame then
    // ends at 1.5 + 3.4 = 4.9, exactly half of that, so nothing is cut off and the sprite's middle
    // stays on the pan node's origin.
    dish->sprite = pack.Sprite(Plate().Moved({0, NOODLES_UP}).Framed(6.8f, 6.8f + 2 * NOODLES_UP), 0, "pasta_plate");
    dish->sortingOrder = 1;
    pan.CircleTrigger(3, {0, NOODLES_UP}).Touchable();
    const Node noodles = pan.Child("noodles").At(0, NOODLES_UP);
    // Only the drawing order is fixed here, over the plate's 1. The noodles and the burnt layer
    // get no sprite yet.
    noodles.Add<SpriteRenderer>()->sortingOrder = 2;
    const Node burnt = noodles.Child("burnt").Hidden();
    burnt.Add<SpriteRenderer>();
    const Node layers = pan.Child("sauces").At(0, NOODLES_UP);
    const List<SauceLook> sauces = Sauces();
    for (int index = 0; index < sauces.Count(); ++index)
        SpritePart(layers, Format("sauce_{}", index), SauceLayer(sauces[index].ink), 5.2f, 2).Hidden();
    layers.Child("splash").Splash(0xffe0c0, 1.4f).Hidden();
    pan.Child("Toppings");
    pan.Child("UndoGroup");
    game->PanObj = pan;
    return pan;
}

Node SaucePage(const Node& steps, const Ref<Game>& game) {
    const Node page = steps.Child("Step_Sauce").Hidden();
    const Node buttons = page.Child("Buttons").At(-640, 0);
    const List<SauceLook> sauces = Sauces();
    const List<Vec2> places = Grid(2, 3, {240, 240});
    // The grid has two by three places for the six sauces; a longer list needs a larger grid.
    for (int index = 0; index < sauces.Count(); ++index) {
        const Art picture =
            Art::Circle(sauces[index].ink.Faded(1), Finish::Flat).With(sauces[index].picture, {0.12f, -0.12f}, 0.6f);
        ChoiceButton(buttons, Format("sauce_{}", index), picture, game, "OnSourceSelectBtn", index, 220)
            .At(places[index]);
    }
    return page;
}

struct ToppingLook {
    const char* name;
    Art picture;
};

List<ToppingLook> Toppings() {
    // The list's order is the topping's number: the chooser's pictures and topping_0 to topping_13
    // on the fry page both follow it. The name becomes part of the sprite names in Pictures.
    const Art meatball = Art::Circle(0x8a4a2a).With(Art::Circle({0xffffff, 0.2f}), {-0.15f, 0.15f}, 0.3f);
    const Art marshmallow = KitchenArt::Marshmallow();
    return {{"cheese", Art("cheese-wedge")}, {"bacon", Art("bacon")},       {"mushroom", Art("mushroom")},
            {"broccoli", Art("broccoli")},   {"tomato", Art("tomato")},     {"egg", KitchenArt::FriedEgg()},
            {"cookie", Art("cookie")},       {"candy", Art("candy")},       {"shrimp", Art("shrimp")},
            {"meatball", meatball},          {"marshmello", marshmallow},   {"garlic", Art("garlic")},
            {"onion", Art("onion")},         {"pepper", Art("bell-pepper")}};
}

Node ToppingPage(const Node& steps, const Ref<Game>& game) {
    List<Art> pictures;
    for (const ToppingLook& topping : Toppings())
        pictures.Add(topping.picture);
    // The qualifier is needed because this function has the same name as the shared builder and
    // hides it.
    return KitchenKit::ToppingPage(steps, game, pictures, {280, -440});
}

Node FryPage(const Node& steps, const Ref<Game>& game) {
    const Node page = steps.Child("Step_Fry").Hidden();
    page.Source(Ref<SoundClip>{}, true);
    page.Child("stove")
        .At(200, -330)
        .Picture(Art::Box(11, 2.6f, 0x5b6472, 0.4f).With(Art::Box(10, 0.3f, 0x3a404a, 0.1f), {0, 1.1f}), 1100)
        .Untouchable();
    game->FireAnim = Flame(page, {200, -190}, 260, 0.3f, 1.5f).Get<Animator>();
    const Node pan = page.Child("fry_pan").At(200, 0);
    pan.Picture(Sketch(9, 4)
                    .Box(3.6f, 0.2f, 2.6f, 0.4f, 0x3a3030, 0.2f)
                    .Oval(-0.9f, 0, 5.8f, 2.4f, 0x4a4a52)
                    .Oval(-0.9f, 0.12f, 5.2f, 1.9f, 0x6a6a74),
                900)
        .Untouchable();
    // Idle holds still; the other three loop, and the shaking grows from small to big.
    pan.StartState("idle", Hold(0.1f))
        .State("small", Shake(0.6f, 2).Loop())
        .State("medium", Shake(0.35f, 4).Loop())
        .State("big", Shake(0.2f, 9).Loop());
    game->PanAnim = pan.Get<Animator>();
    const Node food = page.Child("fry_dish").At(120, 20);
    const Ink plain = Mixes()[0].dough;
    // The toppings lie seven to a row: x runs from -180 to 180 in steps of 60, and the integer
    // division starts the second row 50 lower. Topping 7 lands at (-180, -20).
    const List<ToppingLook> toppings = Toppings();
    // The toppings are sprites, so that they lie over the noodles that come after them.
    for (int index = 0; index < toppings.Count(); ++index)
        SpriteNode(food, Format("topping_{}", index), toppings[index].picture, 0.9f, 12)
            .At(-180 + 60 * float(index % 7), 30 - 50 * float(index / 7))
            .Hidden();
    // A second tomato beside the numbered ones, under a name of its own so that the numbers still
    // match the list.
    SpriteNode(food, "tomato_2", Art("tomato"), 0.8f, 12).At(200, 40).Hidden();
    food.Child("basil").Picture(SauceLayer(0x4caf3c).Faded(0.8f), 420).Untouchable().Hidden();
    // A flat heap that fills the pan's floor.
    for (const bool fusilli : {false, true})
        food.Child(fusilli ? "fusilli" : "noodles")
            .Picture(NoodleHeap(plain, fusilli, PAN_HEAP.x, PAN_HEAP.y), (PAN_HEAP.x + 0.6f) * 100)
            .Untouchable()
            .Hidden();
    game->FryToppingParent = food;
    const Node clock = page.Child("clock").At(-620, 330);
    clock.Picture(Art::Circle(Inks::WHITE).With(Art::Ring(0xff8f5a, 0.08f)), 260).Untouchable();
    clock.Child("needle").Picture(NeedleArt(), 230).Untouchable();
    page.Child("slider").At(-620, 150).FillBar(300, 44, 0xff8f5a).Untouchable();
    FireButton(page, game, {-50, -200});
    game->GVTAnim = Cook(page, Figure(Who::Shark).Hat(Hats::Cook()), {-720, -230}, 400, "shark", false).Get<Animator>();
    game->BigSmoke = page.Child("smoke").At(200, 250).Smoke({0x5a5560, 0.8f}, 2).Hidden();
    game->FryTime = 8;
    game->TimeUp = 0.75f;
    game->ShakeFast = 6;
    return page;
}

Ref<PastaResourceData> Pictures(Pack& pack, const List<Ref<Sprite>>& backgrounds) {
    const auto data = Make<PastaResourceData>();
    data->bg_sprites = backgrounds;
    // Each mix adds one sheet to either dough list but two heaps to the noodle list, long and then
    // twisted. So row m has its heaps at 2 * m and 2 * m + 1: _Rainbow, row 2, has them at 4 and
    // 5.
    for (const Mix& mix : Mixes()) {
        data->dough_sprites_default.Add(
            pack.UiSprite(Sheet(mix, false), DOUGH_SIZE.x, "img_dough" + std::string(mix.suffix)));
        data->dough_sprites_fusili.Add(
            pack.UiSprite(Sheet(mix, true), DOUGH_SIZE.x, "img_dough" + std::string(mix.suffix)));
        for (const bool fusilli : {false, true}) {
            Art dish = NoodleHeap(mix.dough, fusilli, PLATE_HEAP.x, PLATE_HEAP.y);
            if (mix.sprinkles)
                dish = dish.With(Sprinkles(PLATE_HEAP.x * 0.8f, PLATE_HEAP.y * 0.75f));
            data->panNoodle_sprites.Add(pack.Sprite(dish, PLATE_HEAP.x + 0.6f,
                                                    std::string(fusilli ? "img_fusilli" : "img_pasta") + mix.suffix));
        }
    }
    List<Ref<Sprite>>& common = data->common_sprites;
    for (const bool fusilli : {false, true}) {
        const std::string stem = fusilli ? "img_fusilli" : "img_pasta";
        const Art well = NoodleHeap(0xf2c276, fusilli, PLATE_HEAP.x, PLATE_HEAP.y);
        // Framed like the heap, 4.4 + 0.6 by 3.4 + 0.6, and made into a sprite of the same width,
        // so that the scorch lies exactly over the noodles.
        Sketch burnt(PLATE_HEAP.x + 0.6f, PLATE_HEAP.y + 0.6f);
        burnt.Path("M-2.2.4C-2.3-1.2-1-1.9.2-1.8C1.6-1.7 2.4-.9 2.2.5C2 1.6.9 2-.2 1.9C-1.4 1.8-2.1 1.3-2.2.4z",
                   {0x2a1a12, 0.75f});
        common.Add(pack.Sprite(well, PLATE_HEAP.x + 0.6f, stem + "_well"));
        common.Add(pack.Sprite(burnt, PLATE_HEAP.x + 0.6f, stem + "_burnt"));
        for (const auto& [name, ink] : NoodleStems()) {
            // Enough for three strands in each piece that NoodleObject builds: six pieces make 18,
            // four make 12. The pictures alternate between two shades, but each number gets its
            // own name.
            const int count = fusilli ? 12 : 18;
            for (int number = 0; number < count; ++number)
                common.Add(pack.Sprite(Strand(ink, number, fusilli), 4.6f,
                                       (fusilli ? "fusilli" : "") + std::string(name) + "_" + std::to_string(number)));
        }
        for (const char* shine : {"_Rainbow", "_Spinach", "_Strawberry"}) {
            // The same piece counts as in NoodleObject, giving for example pasta_Rainbow_0 to
            // pasta_Rainbow_5. If the number of cuts changes, these have to be changed by hand.
            const int pieces = fusilli ? 4 : 6;
            for (int piece = 0; piece < pieces; ++piece)
                data->commonObjs.Add(SparkleObject(
                    pack, (fusilli ? "fusilli" : "pasta") + std::string(shine) + "_" + std::to_string(piece), piece));
        }
    }
    common.Add(pack.UiSprite(KitchenArt::Skip(), 210, "skip"));
    for (const ToppingLook& topping : Toppings())
        data->topping_sprites.AddAll(
            ToppingSprites(pack, "img_topping_" + std::string(topping.name) + "_0", topping.picture));
    data->commonObjs.Add(NoodleObject(pack, false));
    data->commonObjs.Add(NoodleObject(pack, true));
    return data;
}

Ref<SoundData> PastaSounds(Pack& pack) {
    return pack.Sounds({{"pasta_bgm", Tune::Kitchen}},
                       KitchenEffects({{"step2_cutdough", Sound(Effect::Slice).Lasting(0.4f)},
                                       {"step2_pasatcut", Effect::Snip},
                                       {"step5_fire", Effect::Sizzle},
                                       {"step6_jam", Effect::Yum}}));
}

Ref<LocSoundData> PastaVoices(Pack& pack) {
    // The step3 and step4 lines cover the entries of Sauces and Toppings, and the reactions cover
    // the six sauces plus plain, raw and burnt. A new sauce or topping needs its line here as
    // well.
    return pack.Voices({
        {"step1_drag_ingredients", "Let's put everything in the bowl!"},
        {"step1_flour_voice", "Flour!"},
        {"step1_egg_voice", "An egg!"},
        {"step1_oil_voice", "Olive oil!"},
        {"step1_salt_voice", "A little salt!"},
        {"step1_water_voice", "Water!"},
        {"spinach", "Green spinach!"},
        {"step1_candy_voice", "Rainbow sprinkles!"},
        {"step1_jam_voice", "Strawberry jam!"},
        {"step1-2_special_popup", "Shall we add something special? Pick one, or skip!"},
        {"step1-3_mix", "Now stir it round and round!"},
        {"step2_popup", "Which noodles shall we make?"},
        {"step2_tutorial", "Cut the dough along the line!"},
        {"step3_intro_sauce", "Pick a sauce for the pasta!"},
        {"step3_oliveoil", "Olive oil!"},
        {"step3_rosesauce", "Pink rose sauce!"},
        {"step3_creamsauce", "Creamy white sauce!"},
        {"step3_basilpesto_voice", "Green basil sauce!"},
        {"step3_tomatosauce_voice", "Tomato sauce!"},
        {"step3_soysauce", "Soy sauce!"},
        {"step4_choose_topping", "Now pick a topping and put it on!"},
        {"step4_cheese_voice", "Cheese!"},
        {"step4_bacon_voice", "Bacon!"},
        {"step4_mushroom_voice", "Mushrooms!"},
        {"step4_broccoli_voice", "Broccoli!"},
        {"step4_tomato_voice", "Tomatoes!"},
        {"step4_egg_voice", "An egg!"},
        {"step4_cookie_voice", "Cookies!"},
        {"step4_candy_voice", "Candy!"},
        {"step4_shrimp_voice", "Shrimp!"},
        {"step4_meatball_voice", "Meatballs!"},
        {"step4_marshmello_voice", "Marshmallows!"},
        {"step4_garlic_voice", "Garlic!"},
        {"step4_onion_voice", "Onions!"},
        {"step4_pepper_voice", "Peppers!"},
        {"step5_touch_to_oven", "Into the pan! Tap the fire button to cook it!"},
        {"step5_flame_too_weak_pasta", "The fire is too small. Tap the fire!"},
        {"step5_flame_good", "That's just right!"},
        {"step5_flame_too_high_pasta", "Oh no, it's too hot!"},
        {"oilpasta_reaction", "Shiny olive oil pasta!"},
        {"rosepasta_reaction", "Pretty pink pasta, yummy!"},
        {"creampasta_reaction", "Creamy pasta, delicious!"},
        {"basilpasta_reaction", "Green basil pasta!"},
        {"tomatopasta_reaction", "Tomato pasta, my favourite!"},
        {"soysaucepasta_reaction", "Soy sauce noodles, slurp!"},
        {"none_reaction", "Plain pasta, nice and simple!"},
        {"raw_reaction", "Hmm, it's still hard. It needed more fire!"},
        {"burn_reaction", "Oh dear, it's burnt!"},
    });
}

}

RECIPE("lb_pizza_pasta") {
    const Node root = pack.Controller().Touches();
    const auto game = root.Add<Game>();
    game->gameState = GameState::Pasta;
    game->nowStep = PastaStep::Resources;
    game->MaxR_Count = 3;
    // The pages and the plate go into `scene`; the popup, the check button and the finger hint go
    // into `top`.
    const auto [scene, top] = MakeCanvases(root);
    const List<Ref<Sprite>> backgrounds = Backgrounds(pack, 0xdff3e4, 0xb98a5a);
    game->bgSprite = Background(scene).Get<SpriteRenderer>();
    game->bgList = backgrounds;

    const Node steps = scene.Child("Steps").Stretch();
    const List<Ingredient> ingredients = {
        Staple("flour"),
        {"egg", Art("egg"), Art("egg").Faded(0.4f), Art::Oval(0.8f, 0.5f, 0xffc21a, Finish::Flat), Effect::Crack},
        Staple("oil"),
        Staple("salt"),
        Staple("water"),
    };
    // Spinach, candy, strawberry: the popup further down lists the same three in the same order,
    // and the two should stay in step.
    const List<Art> specials = {Art("leafy-green"), Sprinkles(1.3f, 1.3f), Art("strawberry")};
    const Node resources =
        IngredientPage<PastaGameResource, PastaSpriteGlowObj>(steps, *game, ingredients, specials, 0xf7e3a8);
    resources.Child("mixing_glow").At(0, 120).Glitter({500, 200}).Hidden();
    // The titles are picked by position: entry 0 goes to the special ingredients popup and entry 1
    // to the dough page. Swapping the rows would swap the headings.
    const Ref<LocSpriteData> titles = Titles(
        pack, 0x2f6a3a, {{"resources_title", "Something special?", 8, 900}, {"title", "Pick the noodles!", 7, 850}});
    DoughPage(steps, game, titles->m_lstEN[1]);
    SaucePage(steps, game);
    ToppingPage(steps, game);
    FryPage(steps, game);
    EndingPage(steps, *game, FACE_AT);
    // The plate hangs on the scene beside the steps, not inside a page, so hiding one page and
    // showing the next leaves it alone.
    Pan(scene, game);
    game->CommonSlider = ProgressBar(scene);

    game->ResourcePopup = SpecialPopup(
        top, game, {{Art("leafy-green"), 0x6fbf4a}, {Sprinkles(1, 1), 0xff8fb6}, {Art("strawberry"), 0xe8304a}},
        titles->m_lstEN[0]);
    game->CheckBtn = CheckButton<PastaCheckBtn>(top, game);
    FingerHint<PastaNewTutorial>(top);

    KitchenClips(pack, root, *game, "spinach");

    const Node topping = pack.Template("topping");
    topping.Add<SpriteRenderer>();
    topping.Add<PastaGameTopping>();
    game->ToppingObj = topping;

    // The first six follow the order of Sauces; plain, raw and burnt come after them.
    const List<std::pair<const char*, const char*>> faces = {{"face_oil", "face-savoring-food"},
                                                             {"face_rose", "smiling-face-with-hearts"},
                                                             {"face_cream", "beaming-face-with-smiling-eyes"},
                                                             {"face_basil", "smiling-face-with-heart-eyes"},
                                                             {"face_tomato", "star-struck"},
                                                             {"face_soy", "grinning-squinting-face"},
                                                             {"face_plain", "slightly-smiling-face"},
                                                             {"face_raw", "confounded-face"},
                                                             {"face_burnt", "astonished-face"}};
    EndingFaces(pack, *game, faces, FACE_AT);

    const auto data = pack.Asset<PastaGameData>("pizza_pasta");
    data->m_soundData = PastaSounds(pack);
    data->m_locSoundData = PastaVoices(pack);
    data->m_locSpriteData = titles;
    data->m_locResourceData = Pictures(pack, backgrounds);
}

}

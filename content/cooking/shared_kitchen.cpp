/*
 * Draws a cooking game's pictures from simple shapes and builds its scene out of them, from the
 * backgrounds and the mixing bowl to the ending and the sounds. The KitchenArt functions return
 * pictures; those in KitchenKit mostly hang nodes under a given parent or turn pictures into
 * sprites, and several also fill fields of the game manager or hint passed in. Buttons reach the
 * game by method name, some with a number, so names, numbers and the order of children and list
 * entries are part of the contract. Many parts start hidden and wait for the game to show them.
 */
#include "content/cooking/shared_kitchen.h"
#include "content/kit/backdrops/painter.h"

namespace Quorbel::Kit::KitchenArt {

// The tie's colour outlines only the body and the neck, because the pen is switched off before the
// opening, the band and the badge are laid over them.
Art Sack(Ink cloth, Ink tie) {
    return Sketch(1, 1)
        .Pen(tie, 0.045f)
        .Box(0, -0.1f, 0.66f, 0.72f, cloth, 0.16f)
        .Box(0, 0.36f, 0.4f, 0.16f, cloth, 0.06f)
        .Pen(Inks::NONE, 0)
        .Oval(0, 0.45f, 0.34f, 0.12f, 0xfffaf0)
        .Box(0, 0.27f, 0.46f, 0.07f, tie, 0.03f)
        .Dot(0, -0.12f, 0.3f, 0xf2c94c)
        .Line({{-0.06f, -0.22f}, {0.06f, -0.02f}}, 0xc99a2a, 0.04f);
}

// The drink is painted over the glass as a shape of its own, so a drink with no opacity leaves an
// empty glass; Staple uses this for water.
Art Glass(Ink drink) {
    return Sketch(1, 1)
        .Path("M-.26.42L-.2-.42L.2-.42L.26.42z", {0xe4f6ff, 0.6f})
        .Path("M-.24.15L-.2-.4L.2-.4L.24.15z", drink)
        .Line({{-0.15f, 0.3f}, {-0.12f, -0.3f}}, {0xffffff, 0.7f}, 0.05f);
}

Art Bottle(Ink oil) {
    return Sketch(1, 1)
        .Path("M-.2.1C-.22-.3-.2-.44-.12-.46L.12-.46C.2-.44.22-.3.2.1L.09.26L.09.38L-.09.38L-.09.26z", oil,
              oil.Darker(0.15f))
        .Box(0, 0.42f, 0.2f, 0.08f, 0x7a5a3a, 0.03f)
        .Box(0, -0.12f, 0.3f, 0.22f, 0xfff6e0, 0.04f)
        .Dot(0, -0.12f, 0.1f, 0x6fae3a);
}

Art FriedEgg() {
    return Sketch(1, 1)
        .Path("M-.4.05C-.42-.25-.15-.4.1-.36C.38-.32.44-.05.36.18C.28.4-.05.42-.2.32C-.32.25-.38.18-.4.05z",
              Inks::WHITE)
        .Dot(0.02f, 0, 0.36f, 0xffc21a)
        .Dot(-0.04f, 0.06f, 0.1f, {0xffffff, 0.7f});
}

Art Marshmallow() {
    return Art::Box(0.8f, 0.8f, 0xfff4f8, 0.3f).Outlined(0xf0c8d8, 0.05f);
}

Art Skip() {
    return Art::Circle(0xffd0a0).With(IconArt(Icon::Right, 0x8a4a20), {}, 0.6f);
}

// Scatters strokes by arithmetic instead of chance, so the same arguments give the same picture
// each time. A count of zero leaves the sketch empty.
Art Sprinkles(float width, float height, int count, float length, float thickness) {
    Sketch sketch(width, height);
    for (int index = 0; index < count; ++index) {
        // Multiplying by 37 and 61, which share no factor with 100, keeps positions from repeating
        // within 100 strokes. Index 3 gives 11 and 83, so x is (0.11 - 0.5) * 0.8 = -0.312 of the
        // width and y is 0.264 of the height. Centres stay within 0.4 of the frame's size from its
        // middle.
        const float x = (float((index * 37) % 100) / 100 - 0.5f) * width * 0.8f;
        const float y = (float((index * 61) % 100) / 100 - 0.5f) * height * 0.8f;
        // A stroke looks the same after half a turn, so angles below 180 are enough. This is half
        // of the stroke: the line runs from minus to plus `along` and is twice `length` long.
        const Vec2 along = Vec2::RIGHT.Rotated(float(index * 47 % 180)) * length;
        sketch.Line({{x - along.x, y - along.y}, {x + along.x, y + along.y}}, Inks::Rainbow(index), thickness);
    }
    return sketch;
}

}

namespace Quorbel::Kit::KitchenKit {
namespace {

// The size is both the width of the drawn frame and the width given to the pack for each
// background. Scaled by 250, a background covers 2600 units across and, at three quarters of that,
// 1950 up.
constexpr float BACKGROUND_SIZE = 10.4f, BACKGROUND_SCALE = 250;
// Shared by the bowl, its bubbles, the mixing burst and the pieces in the bowl, so that they move
// together.
constexpr Vec2 BOWL_AT = {0, 40};
/// The fingertip of the hand, from the hint's own place, before the hint's scale.
constexpr Vec2 FINGERTIP = {-138, 0};

/// A ladle, a spatula and a wooden spoon, hanging from hooks on a rail, in a frame 1.6 wide.
Art Utensils() {
    const Ink steel = 0xc4cbd6, handle = 0xe0703a, wood = 0xc98a4a;
    return Sketch(1.6f, 1.3f)
        .Line({{-0.75f, 0.55f}, {0.75f, 0.55f}}, 0x9aa3b0, 0.07f)
        .Line({{-0.5f, 0.5f}, {-0.5f, -0.2f}}, handle, 0.09f)
        .Oval(-0.5f, -0.36f, 0.36f, 0.3f, steel)
        .Line({{0, 0.5f}, {0, 0}}, 0x8a5a3a, 0.09f)
        .Box(0, -0.24f, 0.32f, 0.46f, 0xb07a4a, 0.06f)
        .Line({{0.5f, 0.5f}, {0.5f, -0.1f}}, wood, 0.08f)
        .Oval(0.5f, -0.28f, 0.24f, 0.36f, wood);
}

/// The kitchen behind the steps, 10.4 by 7.8 units: its worktop's back edge lies at -1.5, the middle stays calm for
/// the bowl, the oven and the dish, and the wall and the cupboards above and below fill every screen from 1:1 to 21:9.
Art Kitchen(Ink wall, Ink worktop, bool smoky) {
    // Painted back to front: each call covers what was put down before it, so moving a block
    // changes what hides what.
    Painter p;
    // The smoky flag changes the cupboards, the window and the final clouds only; the wall and the
    // worktop keep the colours passed in.
    const Ink cupboard = smoky ? Ink(0x9a8a7a) : Ink(0xffb08a), knob = 0xfff4dc;
    p.Fill(wall.Lighter(0.3f), wall);
    p.Stripes(5, -0.3f, 0.3f, {0xffffff, 0.35f});
    // Cupboards along the top, whose feet a wide screen sees.
    p.Band(5, 2.35f, cupboard.Darker(0.05f), cupboard);
    // Doors 1.08 wide at steps of 1.2 leave gaps of 0.12. Knobs switch sides from door to door, so
    // doors 1 and 2 have theirs at 1.58 and 2.02, facing each other. The test also holds left of
    // the middle, since an odd negative number leaves -1, which counts as true.
    for (int door = -4; door <= 4; ++door)
        p.Box(1.2f * float(door), 3.3f, 1.08f, 1.7f, cupboard.Lighter(0.12f), 0.12f)
            .Dot(1.2f * float(door) + (door % 2 ? 0.38f : -0.38f), 2.65f, 0.16f, knob);
    p.Band(2.42f, 2.3f, cupboard.Darker(0.18f));
    // Tiles behind the worktop, with a band of coloured ones.
    p.Band(-0.2f, -1.5f, wall.Lighter(0.55f), wall.Lighter(0.4f));
    p.Tiles(-0.2f, -1.5f, 0.43f, wall.Darker(0.1f));
    // The half step of 0.215 makes the row symmetric, with centres from -4.945 to 4.945, and
    // adding 12 starts the rainbow's index at 0 instead of a negative number.
    for (int tile = -12; tile < 12; ++tile)
        p.Box(0.43f * float(tile) + 0.215f, -0.63f, 0.3f, 0.3f, Inks::Rainbow(tile + 12).Lighter(0.45f), 0.06f);
    p.Band(-0.14f, -0.26f, worktop.Lighter(0.35f));
    // A window with curtains and a plant at the right, a shelf of jars at the left, and the spoons between.
    p.Put(Scenery::Window(smoky ? Ink(0xb0a8a0) : Ink(0xff8f7a)), 1.75f, 1.45f, 1.7f);
    p.Plant("potted-plant", 2.2f, 0.7f, 0.55f);
    p.Plant("herb", 1.35f, 0.7f, 0.45f);
    // The jars and the honey pot below are placed at 1.42 to match this shelf at 1.38; move all
    // four together.
    p.Shelf(-2.85f, 1.38f, 1.9f);
    p.Plant(Scenery::Jar(0xffd36b), -3.45f, 1.42f, 0.55f);
    p.Plant(Scenery::Jar(0xff8f7a), -2.9f, 1.42f, 0.6f);
    p.Plant("honey-pot", -2.3f, 1.42f, 0.5f);
    p.Put(Utensils(), -1.7f, 1.15f, 1);
    // Beyond a 16:9 screen's sides: a picture of a pie, and a pan on its hook.
    p.Box(-4.45f, 0.9f, 0.8f, 0.8f, Inks::WOOD, 0.08f).Box(-4.45f, 0.9f, 0.64f, 0.64f, 0xfff6e6, 0.04f);
    p.Put(Art("pie"), -4.45f, 0.88f, 0.5f);
    p.Line({{4.45f, 0.95f}, {4.45f, 0.72f}}, 0x5b6472, 0.06f)
        .Box(4.45f, 0.48f, 0.14f, 0.5f, 0x3a3030, 0.06f)
        .Dot(4.45f, -0.05f, 0.7f, 0x4a4a52)
        .Dot(4.45f, -0.05f, 0.56f, 0x6a6a74);
    // The worktop: wood seen from above, a cloth and a board with vegetables where the ingredients leave room.
    p.Band(-1.5f, -2.45f, worktop.Lighter(0.1f), worktop.Lighter(0.25f));
    p.Line("M-5.2-1.8H-2.9M-1.2-1.95H1.3M3.1-1.75H5.2M-4.6-2.2H-3.4M2.7-2.25H4.4", worktop.Darker(0.08f), 0.04f);
    // A shadow that fades from 0.18 to nothing within 0.08 units sets the worktop off from the
    // wall. It has to follow the worktop's band, which would cover it otherwise.
    p.Band(-1.5f, -1.58f, {0x5a3a2a, 0.18f}, {0x5a3a2a, 0});
    p.Box(-1.3f, -1.68f, 0.84f, 0.36f, 0xd9a066, 0.08f).Dot(-0.98f, -1.6f, 0.08f, 0xb07a4a);
    p.Box(1.35f, -1.7f, 0.66f, 0.36f, 0xfff4dc, 0.05f)
        .Line("M1.1-1.53V-1.87M1.35-1.53V-1.87M1.6-1.53V-1.87", {0xff7a78, 0.8f}, 0.07f);
    p.Plant("potted-plant", -4.3f, -1.62f, 0.7f);
    p.Plant("teapot", 4.3f, -1.62f, 0.62f);
    // The worktop's front edge, its drawers and the cupboards below, which a square screen sees.
    p.Band(-2.45f, -2.6f, worktop.Darker(0.12f));
    p.Band(-2.6f, -5, cupboard.Darker(0.08f), cupboard.Darker(0.02f));
    // The same step and knob rule as for the upper doors keep the two rows in line.
    for (int door = -4; door <= 4; ++door) {
        const float x = 1.2f * float(door);
        p.Box(x, -2.95f, 1.08f, 0.5f, cupboard.Lighter(0.1f), 0.08f)
            .Box(x, -2.95f, 0.36f, 0.09f, knob, 0.045f)
            .Box(x, -3.85f, 1.08f, 1.1f, cupboard.Lighter(0.06f), 0.1f)
            .Dot(x + (door % 2 ? 0.38f : -0.38f), -3.6f, 0.14f, knob);
    }
    // Drawn last, so the haze veils the whole kitchen. Six puffs run from -4 to 4 in steps of 1.6,
    // alternating between heights 1.9 and 1.6.
    if (smoky) {
        for (int puff = 0; puff < 6; ++puff)
            p.Put(Scenery::Cloud({0x6a6470, 0.45f}), -4 + 1.6f * float(puff), 1.9f - 0.3f * float(puff % 2), 1.6f);
    }
    // The outermost doors reach 5.34, past the frame's half width of 5.2, so the picture is cut
    // back to 10.4 by 7.8.
    return p.Done().Cropped({0, 0}, BACKGROUND_SIZE, BACKGROUND_SIZE * 0.75f);
}

Art Celebration(Ink warm) {
    Sketch sketch(BACKGROUND_SIZE, BACKGROUND_SIZE * 0.75f);
    // The corners are written out as half of 10.4 and half of 7.8, so a change to BACKGROUND_SIZE
    // must be repeated here.
    sketch.Path("M-5.2 3.9L5.2 3.9L5.2-3.9L-5.2-3.9z", warm.Lighter(0.35f), warm);
    // Sixteen steps of 22.5 degrees make a full circle, and each ray fills 11 of them: ray 1 spans
    // 22.5 to 33.5. The length of 8 carries the rays past the corners, which lie 6.5 from the
    // middle.
    for (int ray = 0; ray < 16; ++ray) {
        const float from = Math::PI / 180 * 22.5f * float(ray), to = Math::PI / 180 * (22.5f * float(ray) + 11);
        sketch.Polygon({{0, 0}, {8 * std::cos(from), 8 * std::sin(from)}, {8 * std::cos(to), 8 * std::sin(to)}},
                       {0xffffff, 0.22f});
    }
    return sketch;
}

Art WhiskArt() {
    Sketch sketch(1.4f, 3.6f);
    sketch.Line({{0, 1.7f}, {0, 0.3f}}, 0x8a5a3a, 0.26f).Dot(0, 1.72f, 0.3f, 0x8a5a3a);
    // The wires leave the handle at 0.3 and meet again at -1.7, with the bend pushing both control
    // points sideways. A bend of 0.55 puts them at 0.88 and 0.66, which bulges the wire by about
    // 0.58, inside the frame's half width of 0.7; a bend of 0 is a straight wire.
    for (const float bend : {-0.55f, -0.3f, 0.0f, 0.3f, 0.55f})
        sketch.Line(Format("M0 .3C{} -.3 {} -1.3 0 -1.7", bend * 1.6f, bend * 1.2f), 0xb8c4d0, 0.07f);
    return sketch;
}

// The opening is painted over the rim, centred on 0, 0.85. BowlAndWhisk puts the dough on that
// same point, 4.6 wide inside an opening of 5.8, so the two must change together.
Art BowlArt() {
    return Sketch(6.6f, 4.4f)
        .Path("M-3.2 .9C-3.1-1.6-1.8-2.1 0-2.1C1.8-2.1 3.1-1.6 3.2 .9z", 0x7fc4e8, 0x4a9acb)
        .Oval(0, 0.9f, 6.4f, 1.3f, 0xe6f6ff)
        .Oval(0, 0.85f, 5.8f, 1.0f, 0xc2e2f4)
        .Line({{-2.6f, 0.1f}, {-2.1f, -1.1f}}, {0xffffff, 0.6f}, 0.14f);
}

}

// Goes straight onto a page measured in canvas units. The scale sits on the node itself, so its
// children and triggers are measured in the picture's smaller units.
Node SpriteNode(const Node& parent, const std::string& name, const Ref<Sprite>& sprite, int order) {
    const Node node = parent.Child(name).Scaled(SPRITE_SCALE);
    const auto renderer = node.Add<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return node;
}

// Adds no scale of its own, because it is meant for parents that already carry SPRITE_SCALE;
// scaling here again would multiply the two.
Node SpritePart(const Node& parent, const std::string& name, const Art& art, float size, int order) {
    const Node node = parent.Child(name);
    const auto renderer = node.Add<SpriteRenderer>();
    renderer->sprite = parent.GetPack().Sprite(art, size, name);
    renderer->sortingOrder = order;
    return node;
}

// The node's name doubles as the name given to the pack for the sprite.
Node SpriteNode(const Node& parent, const std::string& name, const Art& art, float size, int order) {
    return SpriteNode(parent, name, parent.GetPack().Sprite(art, size, name), order);
}

// Order 1000 leaves wide room above the sprite orders used here, of which the highest is the
// whisk's 30. Braces evaluate from left to right, so "Canvas" is always made first.
Canvases MakeCanvases(const Node& root) {
    return {root.Child("Canvas").CameraCanvas(0), root.Child("TopCanvas").CameraCanvas(1000)};
}

// The renderer starts without a sprite, so nothing shows until one is assigned. Order -100 keeps
// it behind the other sprites.
Node Background(const Node& scene) {
    const Node node = scene.Child("bg").Scaled(BACKGROUND_SCALE);
    node.Add<SpriteRenderer>()->sortingOrder = -100;
    return node;
}

// The position in the list is what tells the backgrounds apart: 0 is the kitchen, 1 to 3 share one
// lighter sprite, 4 is the party and 5 the smoky kitchen. The last two ignore the wall and worktop
// passed in.
List<Ref<Sprite>> Backgrounds(Pack& pack, Ink wall, Ink worktop) {
    const Ref<Sprite> kitchen = pack.Sprite(Kitchen(wall, worktop, false), BACKGROUND_SIZE, "bg_kitchen");
    const Ref<Sprite> light = pack.Sprite(Kitchen(wall.Lighter(0.2f), worktop, false), BACKGROUND_SIZE, "bg_light");
    const Ref<Sprite> party = pack.Sprite(Celebration(0xffc46b), BACKGROUND_SIZE, "bg_party");
    const Ref<Sprite> smoky = pack.Sprite(Kitchen(0xb9aea0, 0x7a6a5a, true), BACKGROUND_SIZE, "bg_smoky");
    return {kitchen, light, light, light, party, smoky};
}

// Both hands start hidden and are handed to the hint. The pressing one sits at FINGERTIP, while
// the lifted one lies 25 right and 45 up from there, at -113, 45, and is tilted a little, so
// swapping them reads as a tap.
void FillHand(const Node& hand, Cooking::KitchenHint& hint) {
    hint.Touch = hand.Child("Touch").At(FINGERTIP).Picture(PointingHand(), 300).Untouchable().Hidden();
    hint.NoneTouch = hand.Child("NoneTouch")
                         .At(FINGERTIP + Vec2{25, 45})
                         .Turned(-8)
                         .Picture(PointingHand(), 300)
                         .Untouchable()
                         .Hidden();
}

// The grey picture is made first and in the same place, so the real button covers it once shown.
// It is untouchable and is not hidden here, which leaves a faded check mark while the button is
// away.
Node MakeCheckButton(const Node& top, const Ref<Object>& game) {
    top.Child("NoneCheck")
        .Anchor(Align::TOP_RIGHT)
        .At(-170, -170)
        .Picture(RoundButton(Icon::Check).Greyed().Faded(0.5f), 230)
        .Untouchable();
    const Node button = top.Child("check")
                            .Anchor(Align::TOP_RIGHT)
                            .At(-170, -170)
                            .IconButton(Icon::Check, 230)
                            .OnClick(game, "OnCheckBtn")
                            .StartState("idle", Pulse(0.9f, 1.1f).Loop())
                            .Hidden();
    button.Child("particle").Sparkles(1.6f).Hidden();
    return button;
}

// The choices, OK and skip all call `ResourcePopupBtn` and differ only by number: specials send
// their index, OK sends 3 and skip sends 4. The list may therefore hold at most three specials.
Node SpecialPopup(const Node& top, const Ref<Object>& game, const List<Special>& specials, const Ref<Sprite>& title) {
    const Node popup = top.Child("ResourcePopup").Stretch().Hidden();
    const Node panel = popup.Child("panel").Size(1400, 860);
    popup.Wash({0x3a2050, 0.35f});
    panel.Picture(Art::Box(14, 8.6f, 0xfff6e6, 0.8f, Finish::Flat).Outlined(0xffb35c, 0.08f), 1400);
    for (int index = 0; index < specials.Count(); ++index) {
        // Three choices land at -420, 0 and 420, centred on the panel.
        const Node choice = panel.Child(Format("special_{}", index)).At(-420 + 420 * float(index), 20).Size(330, 330);
        choice.Child("tick")
            .At(110, 110)
            .Picture(Art::Circle(0x4cc420).With(IconArt(Icon::Check), {}, 0.7f), 130)
            .Untouchable()
            .Hidden();
        choice
            .Picture(Art::Circle(specials[index].tint.Lighter(0.6f), Finish::Flat)
                         .With(Art::Ring(specials[index].tint, 0.06f))
                         .With(specials[index].picture, {}, 0.7f),
                     330)
            .OnClick(game, "ResourcePopupBtn", index);
        // Puts the tick back in first place among the choice's children, whatever the picture and
        // the click handler may have added.
        choice.Child("tick").Object()->SetAsFirstSibling();
    }
    panel.Child("exit_btn").At(-260, -300).Picture(KitchenArt::Skip(), 210).OnClick(game, "ResourcePopupBtn", 4);
    panel.Child("ok_btn").At(260, -300).IconButton(Icon::Check, 210).OnClick(game, "ResourcePopupBtn", 3);
    panel.Child("txt_image").At(0, 320).Picture(title).Untouchable();
    return popup;
}

// Builds the mixing page and gives the game its tool and its mixing burst. `specials` must hold at
// least three pictures, since the loop below reads exactly that many.
Node BowlAndWhisk(const Node& steps, Cooking::KitchenGameManager& game, const List<Art>& specials, Ink dough) {
    Pack& pack = steps.GetPack();
    const Node page = steps.Child("Step_Resources");
    const Node bowl = SpriteNode(page, "Bowl", BowlArt(), 6.6f, 10).At(BOWL_AT).Trigger({5.4f, 3.0f}, {0, 0.2f});
    // 0 to 2: the specials; 3: the dough; 4: its shine.
    const List<Vec2> spots = {{-1.1f, 0.95f}, {0, 1.05f}, {1.1f, 0.95f}};
    // Creation order gives the child numbers listed above, while the sorting orders decide what
    // covers what: dough 12, shine 13, specials 14. The specials are thus made first and still lie
    // on top of the dough.
    for (int index = 0; index < 3; ++index)
        SpritePart(bowl, Format("special_{}", index), specials[index], 1.3f, 14).At(spots[index]).Hidden();
    SpritePart(bowl, "dough", Art::Oval(4.6f, 1.1f, dough, Finish::Flat), 4.6f, 12).At(0, 0.85f).Hidden();
    SpritePart(bowl, "shine", Art::Oval(3, 0.5f, {0xffffff, 0.45f}, Finish::Flat), 3, 13).At(-0.5f, 0.95f).Hidden();
    // Four spokes from near the middle to the rim, so that stirring round crosses one each quarter turn.
    const Node spokes = bowl.Child("BowlTrigger").At(0, 0.5f);
    // The side spokes reach from 0.5 to 2.4 either way and the next two from 0.3 to 1.2, shorter
    // because the bowl is seen at a slant.
    spokes.Trigger({1.9f, 0.36f}, {1.45f, 0}).Trigger({1.9f, 0.36f}, {-1.45f, 0});
    spokes.Trigger({0.36f, 0.9f}, {0, 0.75f}).Trigger({0.36f, 0.9f}, {0, -0.75f});

    // Order 16 shows the bubbles above everything in the bowl, at most 14, and below the whisk at
    // 30.
    const Node bubbles = page.Child("bubbles").At(BOWL_AT + Vec2{0, 80});
    for (const Vec2 spot : Around(10, {}, {210, 40}))
        SpriteNode(bubbles, "bubble", Art::Circle({0xffffff, 0.85f}).With(Art::Ring(0xb8dcf0, 0.08f)), 0.45f, 16)
            .At(spot)
            .Hidden()
            .Idle(Bob(1.4f));

    const Node whisk = SpriteNode(page, "whisk", WhiskArt(), 3.6f, 30).At(620, -60).Hidden();
    whisk.Trigger({1.4f, 3.6f}).Touchable();
    // This empty child takes the whisk's first place and makes the head its second; leaving it out
    // would shift the head's number.
    whisk.Child("shadow");
    // On this layer the head lets a touch go through to the whisk's own trigger, while its circle
    // can still meet the bowl's spokes.
    const Node head = whisk.Child("head").At(0, -1.2f).Layer(Layers::IGNORE_RAYCAST);
    head.CircleTrigger(0.45f).With<Physics2DEventSender>();
    game.toolObj = whisk;

    const Node burst = page.Child("mix_fx").At(BOWL_AT + Vec2{0, 60}).Hidden();
    burst.Child("puff").Sparkles(1.4f).Hidden();
    burst.Child("ring").Sparkles(2.6f).Hidden();
    // Trigger "framework" shows the puff for 1.2 seconds and hides it again. Trigger "circle"
    // shows the ring, and no state here hides that. The burst itself starts hidden too, so it has
    // to be shown as well as triggered.
    burst.StartState("idle", Hold(0.1f))
        .State("puff", Show("puff").Then(Hold(1.2f)).Then(Hide("puff")))
        .OnTrigger("framework", "puff")
        .State("ring", Show("ring") + Pulse(1.2f, 1.15f))
        .OnTrigger("circle", "ring");
    game.MixParticle = burst;
    (void)pack;
    return page;
}

// Each result lists the word, the full picture, a fainter twin of it, what lies in the bowl and
// the sound, in the order of Ingredient's fields.
Ingredient Staple(const std::string& word) {
    using namespace KitchenArt;
    if (word == "flour")
        return {"flour", Sack(0xe8c48a, 0x8a5a2a), Sack(0xe8c48a, 0x8a5a2a).Faded(0.45f),
                Art::Oval(1.2f, 0.6f, 0xfffaf0, Finish::Flat), Effect::Puff};
    // Fading would dim the glass as well, so the twin keeps the glass and makes only the drink
    // transparent.
    if (word == "water")
        return {"water", Glass(0x8fd3ff), Glass({0x8fd3ff, 0}), Art::Oval(1, 0.45f, 0xbfe8ff), Effect::Splash};
    if (word == "oil")
        return {"oil", Bottle(0xf2d04a), Bottle(0xf2d04a).Faded(0.45f), Art::Oval(0.8f, 0.4f, 0xf2d04a, Finish::Flat),
                Effect::Drip};
    // Salt is the last case, so any other word that gets this far throws; a new staple has to be
    // tested above this line.
    if (word != "salt")
        throw std::invalid_argument("no staple " + word);
    return {"salt", Art("salt"), Art("salt").Faded(0.45f), Art::Oval(0.6f, 0.3f, Inks::WHITE, Finish::Flat),
            Effect::Maraca};
}

// Places wrap round after five, so index 5 shares the place of index 0. The index must not be
// negative, because the remainder would be negative too.
Vec2 IngredientPlace(int index) {
    const Vec2 places[] = {{-610, -340}, {-760, 130}, {760, 130}, {610, -340}, {0, -380}};
    return places[index % int(std::size(places))];
}

// The halo stays active but fully transparent, so the caller can fade it in through the returned
// renderer's colour alone.
Ref<SpriteRenderer> IngredientHalo(const Node& glow) {
    const Node halo = SpritePart(glow, "halo", Art::Glow(0xfff3a0), INGREDIENT_SIZE * 1.3f, 19);
    const auto renderer = halo.Get<SpriteRenderer>();
    renderer->color = Color::WHITE.WithAlpha(0);
    return renderer;
}

// Order 13 lays the piece on the dough at 12 and under the specials at 14. Index 1 lands at 110,
// 170, its spot added to BOWL_AT; from index 5 on the spots repeat.
Ref<SceneObject> InBowlPiece(const Node& page, const Ingredient& ingredient, int index) {
    const Vec2 spots[] = {{-120, 110}, {110, 130}, {-20, 160}, {150, 90}, {-170, 150}};
    return SpriteNode(page, "in_bowl_" + ingredient.word, ingredient.inBowl, 1.2f, 13)
        .At(BOWL_AT + spots[index % int(std::size(spots))])
        .Hidden();
}

Ref<Slider> ProgressBar(const Node& scene) {
    const Node bar = scene.Child("progress").Anchor(Align::TOP).At(0, -110).FillBar(900, 64, 0x6fd66f).Hidden();
    // Fills up to three children, however few the bar made itself, so that the marker added next
    // never comes earlier than fourth.
    while (bar->ChildCount() < 3)
        bar.Child(Format("part_{}", bar->ChildCount()));
    // Half of the bar's 900 is 450, so the star sits 20 past the right end.
    bar.Child("marker").At(470, 0).Picture(Art::Star(Inks::GOLD).Outlined(Inks::WHITE, 0.06f), 120).Untouchable();
    return bar.Get<Slider>();
}

// The states animate the root while SPRITE_SCALE sits on the child, so growing and squashing the
// face leaves that scale alone. After a tap the face returns to idle.
Ref<SceneObject> FaceTemplate(Pack& pack, const std::string& name, const Art& face, Vec2 at) {
    const Node root = pack.Template(name).At(at);
    root.Add<SortingGroup>()->sortingOrder = 0;
    const Node picture = root.Child("face").Scaled(SPRITE_SCALE);
    picture.Add<SpriteRenderer>()->sprite = pack.Sprite(face, 4.4f, name);
    picture.CircleTrigger(2.1f).Touchable();
    root.StartState("idle", Pop(0.5f).Then(Bob(2).Loop()))
        .State("emoji_tap", Squash(0.35f).Then(Hop(0.5f)))
        .Transition("emoji_tap", "idle");
    return root;
}

// Faces are appended in the order given, so a face's number in EndingEmoji follows this list and
// whatever was added before it.
void EndingFaces(Pack& pack, Cooking::KitchenGameManager& game, const List<std::pair<const char*, const char*>>& faces,
                 Vec2 at) {
    for (const auto& [name, emoji] : faces)
        game.EndingEmoji.Add(FaceTemplate(pack, name, Art(emoji), at));
}

// The page and each of its three effects are hidden separately, so showing the page alone reveals
// none of them; the game does that through the fields filled here.
void EndingPage(const Node& steps, Cooking::KitchenGameManager& game, Vec2 faceAt) {
    const Node page = steps.Child("Step_Ending").Hidden();
    game.EndingEmojiObj = page.Child("emoji_frame")
                              .At(faceAt)
                              .Picture(Art::Circle({0xffffff, 0.8f}, Finish::Flat), 560)
                              .Untouchable()
                              .Hidden()
                              .Idle(Pulse(2, 1.04f));
    game.EndingParticle = page.Child("confetti").At(0, 540).ConfettiRain({1900, 60}).Hidden();
    game.BurnEndingParticle = page.Child("burnt_smoke").At(0, -200).Smoke({0x4a4550, 0.85f}, 2.4f).Hidden();
}

Node FireButton(const Node& page, const Ref<Object>& game, Vec2 at) {
    return page.Child("fire_button")
        .At(at)
        .Size(220, 220)
        .Picture(Art::Circle(0xff7a3a).With(Art::Ring(Inks::WHITE, 0.07f)).With(Art("fire"), {}, 0.62f), 220)
        .OnClick(game, "OnFireBtn")
        .Idle(Pulse(1.2f, 1.06f));
}

// Each state starts at the size where the one before ends. With low 0.3 and high 1.4, small grows
// from 0.3 to 0.6, medium from there to 1 and big to 1.4; skipping a state makes the flame jump.
// No triggers are set, so states have to be played by name.
Node Flame(const Node& page, Vec2 at, float size, float low, float high) {
    const Node flame = page.Child("flame").At(at).Picture(Art("fire"), size).Untouchable();
    flame.StartState("off", Scale(0.1f, low, low))
        .State("small", Scale(0.4f, low, 0.6f).Then(Pulse(0.5f, 1.08f).Loop()))
        .State("medium", Scale(0.4f, 0.6f, 1).Then(Pulse(0.4f, 1.1f).Loop()))
        .State("big", Scale(0.4f, 1, high).Then(Pulse(0.3f, 1.15f).Loop()));
    return flame;
}

// The hub lies at the frame's middle, so turning the whole picture swings the needle about its
// hub.
Art NeedleArt() {
    return Sketch(2, 2).Line({{0, 0}, {0, 0.8f}}, 0xe0403a, 0.12f).Dot(0, 0, 0.25f, 0x5b6472);
}

// Small, medium and big bear the names of Flame's states, here with a hungry, a joyful and a sad
// face. The stem begins each sprite's name, so two cooks in one pack need different stems.
Node Cook(const Node& page, const Figure& cook, Vec2 at, float size, const std::string& stem, bool curious) {
    Pack& pack = page.GetPack();
    const Node chef = page.Child("chef").At(at);
    chef.Picture(Portrait(cook, Mood::Happy), size).Untouchable();
    chef.StartState("idle", Breathe().Loop());
    // Without this flag the state does not exist, so only a cook made with it may be asked to play
    // "curious".
    if (curious)
        chef.State("curious",
                   Swap(pack.UiSprite(Portrait(cook, Mood::Surprised), size, stem + "_curious")) + Hop(0.6f));
    chef.State("small", Swap(pack.UiSprite(Portrait(cook, Mood::Hungry), size, stem + "_small")) + Breathe().Loop())
        .State("medium", Swap(pack.UiSprite(Portrait(cook, Mood::Joyful), size, stem + "_medium")) + Hop(0.5f))
        .State("big", Swap(pack.UiSprite(Portrait(cook, Mood::Sad), size, stem + "_big")) + Shake(0.5f, 8));
    return chef;
}

// The grid has 16 places, which is the most pictures the page can take. Steps of 190 leave 15
// between buttons of 175, and each button sends its picture's index to the game.
Node ToppingPage(const Node& steps, const Ref<Object>& game, const List<Art>& pictures, Vec2 undoAt) {
    const Node page = steps.Child("Step_Topping").Hidden();
    const Node buttons = page.Child("Buttons").At(-560, -10);
    const List<Vec2> places = Grid(4, 4, {190, 190});
    for (int index = 0; index < pictures.Count(); ++index)
        ChoiceButton(buttons, Format("topping_{}", index), pictures[index], game, "OnToppingSelectBtn", index, 175)
            .At(places[index]);
    UndoRedo(page, game, "UndoBtn", "RedoBtn", undoAt);
    return page;
}

// Only the English list is filled, and a title's number there is its position in `titles`.
Ref<LocSpriteData> Titles(Pack& pack, Ink ink, const List<Title>& titles) {
    const Ref<LocSpriteData> data = Make<LocSpriteData>();
    for (const Title& title : titles)
        data->m_lstEN.Add(
            pack.UiSprite(Art::Text(title.words, ink, Inks::WHITE).Sized(title.size), title.width, title.name));
    return data;
}

// The game's own sounds go after the shared ones. One that repeats a shared name does not replace
// it: both stay in the list, the shared one first.
SoundList KitchenEffects(const SoundList& own) {
    // The four jellybeans climb a C major chord, and the silence after the clock's tick leaves a
    // pause between ticks when it is repeated.
    SoundList effects = {{"step1_checkbutton", Effect::Sparkle},
                         {"step3_selectsauce", Effect::Pick},
                         {"step4_topping1", Effect::Drop},
                         {"step4_topping2", Effect::Squish},
                         {"step4_topping3", Effect::Pop},
                         {"step5_topping4", Effect::Snap},
                         {"step4_egg", Effect::Crack},
                         {"step4_marshmallow", Effect::Squeak},
                         {"step4_poppingcandy", Effect::Sparkle},
                         {"step4_jellybean1", Note(Instrument::Marimba, "C5")},
                         {"step4_jellybean2", Note(Instrument::Marimba, "E5")},
                         {"step4_jellybean3", Note(Instrument::Marimba, "G5")},
                         {"step4_jellybean4", Note(Instrument::Marimba, "C6")},
                         {"step5_clock", Sound(Effect::Tick).Then(Silence(0.7f))},
                         {"step5_gameend", Note(Instrument::Bell, "G5")},
                         {"sad", Effect::Sad},
                         {"trumpet", Effect::Fanfare},
                         {"step6_tomato", Effect::Munch},
                         {"step6_nutella", Effect::Yum},
                         {"step6_bazil", Effect::Munch}};
    effects.insert(effects.end(), own.begin(), own.end());
    return effects;
}

// `firstSpecial` changes only the clip's name: "basil" gives "fx_basil", but it still goes into
// FxSpinach with the same munching sound.
void KitchenClips(Pack& pack, const Node& root, Cooking::KitchenGameManager& game, const std::string& firstSpecial) {
    game.CheckSound = pack.Clip("check", Effect::Click);
    game.SliderHunitSound = pack.Clip("mixed", Effect::Fanfare);
    game.BubbleSound = pack.Clip("stir", Effect::Bubble);
    game.FxSpinach = pack.Clip("fx_" + firstSpecial, Effect::Munch);
    game.FxCandy = pack.Clip("fx_candy", Effect::Sparkle);
    game.FxStraw = pack.Clip("fx_jam", Effect::Squish);
    game.AudioController = root.Child("voice").Source().Get<SoundSource>();
}

// The list runs raw, baked, burnt, and the names count from 1, so stem "egg" gives "egg1" to
// "egg3". The tint is laid on as the topping's own silhouette, which colours the food and not the
// space around it.
List<Ref<Sprite>> ToppingSprites(Pack& pack, const std::string& stem, const Art& raw) {
    const Art baked = raw.With(raw.Silhouette({0xc0782c, 0.3f}));
    const Art burnt = raw.With(raw.Silhouette({0x2b1a12, 0.8f}));
    return {pack.Sprite(raw, 1.05f, stem + "1"), pack.Sprite(baked, 1.05f, stem + "2"),
            pack.Sprite(burnt, 1.05f, stem + "3")};
}

// The highlight is made first, hidden, and 1.12 times the button's size, so that its ring shows
// around the edge: 196 for a button of 175.
Node ChoiceButton(const Node& parent, const std::string& name, const Art& picture, const Ref<Object>& game,
                  const std::string& method, int index, float size) {
    const Node button = parent.Child(name).Size(size, size);
    button.Child("highlight").Picture(Art::Ring(Inks::GOLD, 0.12f), size * 1.12f).Untouchable().Hidden();
    button.Picture(Art::Circle(0xfffaf0).With(Art::Ring(0xffc98a, 0.05f)).With(picture, {}, 0.72f), size)
        .OnClick(game, method, index);
    return button;
}

// Redo stands 200 to the right of undo, which leaves 30 between buttons of 170. Either out pointer
// may be null when the caller has no use for that node.
void UndoRedo(const Node& page, const Ref<Object>& game, const std::string& undo, const std::string& redo, Vec2 at,
              Node* undoNode, Node* redoNode) {
    const Node back = page.Child("undo").At(at).IconButton(Icon::Left, 170).OnClick(game, undo);
    const Node again = page.Child("redo").At(at + Vec2{200, 0}).IconButton(Icon::Right, 170).OnClick(game, redo);
    if (undoNode)
        *undoNode = back;
    if (redoNode)
        *redoNode = again;
}

}

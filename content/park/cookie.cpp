/*
 * Builds the scene of a feeding game in which shape friends at a counter are given cookies of
 * their own shape from a tray. The recipe first fills the game data with friend templates and
 * named cookie sprites for two sets, then builds the stage: a sign, plates, hidden places for the
 * friends and a hidden tray of draggable cookies. The tray borrows a sprite from that data, so the
 * data has to be filled first. CookieArt supplies the sprites as well as the decoration, and
 * CookiePlaces keeps the cookies and their printed crumbs together.
 */
#include "content/park/shared.h"
#include "games/park/cookie/cookie_game.h"

namespace Quorbel::Kit {
namespace {

using namespace CookieFeeding;
using Game = ShapesColorsCookieGame;
using Anims = CookieGameAnimNames;

constexpr float FRIEND_SIZE = 3.1f, COOKIE_SIZE = 1.75f, TRAY_Y = -3.25f;
constexpr Ink DOUGH = 0xe0a25a, CHOCOLATE = 0x6b3f2a;

/// The game reads a cookie's shape from the name of its picture, after this.
constexpr std::string_view COOKIE_PREFIX = "img_cookie_";
// Guards the length that the game cuts off: the prefix has 11 characters, so "img_cookie_heart"
// leaves "heart". Changing the prefix alone stops the build here instead of giving wrong shapes.
static_assert(COOKIE_PREFIX.size() == CookieGameData::NAME_PREFIX);

/// A baked cookie of the shape, with a rim, and iced or dotted with chocolate.
Art CookieArt(const std::string& shape, std::optional<Ink> icing) {
    // The rim is the darker shape behind, which shows around the dough because the dough is drawn
    // at 0.9 and slightly higher.
    Art cookie = Art::Shape(shape, DOUGH.Darker(0.3f), Finish::Flat)
                     .With(Art::Shape(shape, DOUGH, Finish::Matte), {0, 0.015f}, 0.9f);
    // Offsets from the middle of the cookie, shared by both kinds: sprinkles on an iced one,
    // chocolate chips on a plain one.
    const List<Vec2> dots = {{-0.13f, 0.1f}, {0.14f, 0.06f}, {0, -0.12f}, {-0.02f, 0.2f}, {0.16f, -0.14f}};
    if (icing) {
        cookie = cookie.With(Art::Shape(shape, *icing, Finish::Glossy), {}, 0.66f);
        // Each sprinkle takes every second rainbow colour and turns 47 degrees further than the
        // last, 0, 47, 94 and so on, so that they look scattered. The offsets shrink to 0.9
        // because the icing is smaller than the dough.
        for (int i = 0; i < dots.Count(); ++i)
            cookie = cookie.With(Art::Box(0.09f, 0.035f, Inks::Rainbow(i * 2), 0.02f, Finish::Flat), dots[i] * 0.9f, 0,
                                 float(i) * 47);
    } else {
        for (const Vec2 dot : dots)
            cookie = cookie.With(Art::Circle(CHOCOLATE, Finish::Matte), dot, 0.08f);
    }
    return cookie;
}

/// Where the cookies wait on the tray; each leaves its crumbs there.
List<Vec2> CookiePlaces() {
    // In the tray's own coordinates. TrayArt draws crumbs at these points and Tray puts cookies on
    // them, so a change here moves both.
    return Row(Game::COOKIE_COUNT, {-5.2f, 0.05f}, {5.2f, 0.05f});
}

struct ShapeFriend {
    std::string shape;
    Ink ink;
};

/// A shape with a face, which eats the cookies of its shape.
Node FriendTemplate(Pack& pack, const ShapeFriend& who) {
    // These shapes have less width for a face, so it is drawn at 0.42 instead of 0.5. The
    // triangle's face also moves down, towards its broad base, and the heart's moves up, to its
    // broad lobes.
    const bool narrow = who.shape == "triangle" || who.shape == "star" || who.shape == "diamond";
    const Vec2 faceAt = {0, who.shape == "triangle" ? -0.14f : who.shape == "heart" ? 0.06f : 0};
    const Node shape = pack.Template("ch_" + who.shape);
    shape.Child("shadow").Picture(GroundShadow(), FRIEND_SIZE * 0.8f).At(0, -FRIEND_SIZE / 2 + 0.05f).Order(3);
    shape
        .Puppet(Art::Shape(who.shape, who.ink).Outlined(Inks::WHITE, 0.03f), FRIEND_SIZE, narrow ? 0.42f : 0.5f, faceAt)
        .Order(5);
    // The spoken line goes on a hidden child, which the TOUCH reaction shows. The giggle works the
    // same way for EAT, 0.9 into an act of 1.2, so it comes near the end of the chewing.
    const Sound line = Say(Format("I like {} cookies!", who.shape), Voice::Child);
    shape.Child("voice").Plays(pack.Clip("like_" + who.shape, Sound(line).Louder(-3))).Hidden();
    shape.Child("giggle").Plays(pack.Clip("giggle", Effect::Giggle)).Hidden();
    return shape
        .Reacts({{"idle", Act::Idle},
                 {Anims::TOUCH, Acting(Act::Laugh, 1.9f) + Show("voice")},
                 {Anims::EAT, Acting(Act::Eat, 1.2f) + Show("giggle").Delay(0.9f)},
                 {Anims::WRONG, Acting(Act::No)},
                 {Anims::ENDING, Acting(Act::Celebrate)}})
        .Trigger({FRIEND_SIZE * 0.85f, FRIEND_SIZE * 0.9f})
        .Touchable();
}

/// A baking sheet with handles, lined with paper on which each cookie has left crumbs, which show once it is eaten.
Art TrayArt() {
    constexpr float W = 13, H = 2.5f;
    Sketch tray(W + 1.4f, H + 0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        // The handle is centred at 6.65, just past the tray's edge at 6.5. The tray is painted
        // afterwards and covers the inner part, so the handle seems to come out from behind it.
        const float x = side * (W / 2 + 0.15f);
        tray.Pen(0x8f9bb5, 0.08f).Box(x, 0, 1.2f, 1.3f, 0xc9d3e6, 0.5f).Pen(Inks::NONE, 0);
        tray.Box(x + side * 0.2f, 0, 0.3f, 0.75f, 0x8f9bb5, 0.15f);
    }
    // Layers from back to front: a darker copy slightly lower as the thickness, the rim, the
    // sunken floor, the paper and a strip of light. The crumbs have to follow, or the paper would
    // cover them.
    tray.Box(0, -0.08f, W, H, 0x8f9bb5, 0.35f)
        .Box(0, 0, W, H, 0xc9d3e6, 0.35f)
        .Box(0, 0, W - 0.4f, H - 0.4f, 0xb3bfd6, 0.22f)
        .Box(0, -0.05f, W - 0.8f, H - 0.75f, 0xfff6e3, 0.12f)
        .Line("M-6.1 .9H6.1", {0xffffff, 0.6f}, 0.06f);
    // Offset x and y from the cookie's place, then the width of the crumb.
    constexpr Vec3 CRUMBS[] = {{-0.38f, 0.22f, 0.15f},  {0.3f, 0.3f, 0.1f},   {0.44f, -0.1f, 0.17f},
                               {-0.12f, -0.32f, 0.12f}, {0.08f, 0.1f, 0.08f}, {-0.5f, -0.08f, 0.1f}};
    // Flips the x offsets at every other place, so that neighbours do not show the same pattern.
    // The first crumb lies 0.38 to the left at one place and 0.38 to the right at the next.
    float mirror = 1;
    for (const Vec2 place : CookiePlaces()) {
        for (const Vec3 crumb : CRUMBS)
            tray.Dot(place.x + mirror * crumb.x, place.y + crumb.y, crumb.z, DOUGH.Darker(0.1f));
        tray.Box(place.x + mirror * 0.2f, place.y - 0.22f, 0.18f, 0.07f, Inks::PINK, 0.035f)
            .Box(place.x - mirror * 0.25f, place.y + 0.32f, 0.18f, 0.07f, Inks::SKY, 0.035f);
        mirror = -mirror;
    }
    return tray;
}

/// A round board over the stall, with a big cookie on it.
Art SignArt() {
    return Sketch(3.2f, 3.2f)
        .Line("M-1.1 1.6L0 .9L1.1 1.6", Inks::WOOD.Darker(), 0.08f)
        .Dot(0, 0, 2.4f, Inks::WOOD)
        .Dot(0, 0, 2.1f, Inks::CREAM)
        .Put("cookie", 0, 0, 1.6f);
}

Art PlateArt() {
    // Later cookies cover earlier ones, so the star lies on top of the other two.
    return Sketch(2.4f, 1.6f)
        .Oval(0, -0.45f, 2.3f, 0.55f, 0xd6dcea)
        .Oval(0, -0.42f, 1.9f, 0.38f, Inks::WHITE)
        .Put(CookieArt("circle", {}), -0.45f, -0.05f, 0.9f)
        .Put(CookieArt("heart", Inks::PINK.Lighter(0.35f)), 0.45f, 0, 0.9f)
        .Put(CookieArt("star", {}), 0, 0.35f, 0.9f);
}

// Gathers crumbs, sparkles and hearts under one hidden parent, so that showing this single node
// sets off the whole effect. Its sorting group keeps the three together at 200, above the cookies
// at 20.
Node Crumbs(const Node& root) {
    const Node crumbs = root.Child("crumbs").Group(200);
    List<Art> bits;
    for (const int sides : {5, 6, 7})
        bits.Add(Art::Polygon(sides, DOUGH.Darker(0.1f), Finish::Matte));
    crumbs.Child("bits").At(0, 0.2f).Burst(bits, 0.35f, 14);
    crumbs.Child("sparkles").Sparkles(0.9f);
    crumbs.Child("hearts").At(0, 1).Hearts(0.8f);
    return crumbs.Hidden();
}

/// Places for three friends, on the counter.
void Places(const Node& stage, int set) {
    // The places are bare positions without pictures. Their parent's name carries the set number,
    // and both sets use the same row, so one set's friends can take over where the other's stood.
    const Node places = stage.Child(Format("set {}", set)).Hidden();
    for (const Vec2 place : Row(Game::FRIEND_COUNT, {-4.3f, -0.45f}, {4.3f, -0.45f}))
        places.Child("place").At(place);
}

// Lays out the draggable cookies. They all start with the same sprite, passed in as a stand-by
// picture, and the tray itself starts hidden.
Node Tray(const Node& stage, const Ref<Sprite>& first) {
    const Node tray = stage.Child("tray").At(0, TRAY_Y).Picture(TrayArt()).Order(8).Hidden();
    int i = 0;
    for (const Vec2 place : CookiePlaces()) {
        const Node cookie = tray.Child(Format("cookie {}", i++)).At(place).Picture(first).Order(20);
        // The shadow is a child of the cookie, so it moves along with it, and it is layered just
        // below, at 19 against 20.
        const Node shadow =
            cookie.Child("shadow").Picture(GroundShadow(), COOKIE_SIZE * 0.95f).At(0.05f, -0.72f).Order(19);
        cookie.StartState("rest", Hold())
            .Reaction(Anims::COOKIE_IDLE, Wobble(0.7f, 14) + Squash(0.35f, 0.12f))
            .Trigger({COOKIE_SIZE, COOKIE_SIZE})
            .Draggable<CookieTouchSystem>();
        // Draggable has to run first, since it adds the component that is fetched here.
        cookie.Get<CookieTouchSystem>()->ShadowObj = shadow;
    }
    return tray;
}

RECIPE("lb_shapes_colors_cookie") {
    // One list for each set, in playing order. The outer index is the set number used below, so
    // there must be at least SET_COUNT lists, and each should hold one friend for each place in
    // Places.
    const List<List<ShapeFriend>> sets = {{{"circle", Inks::ORANGE}, {"square", Inks::BLUE}, {"triangle", Inks::GREEN}},
                                          {{"star", Inks::YELLOW}, {"heart", Inks::RED}, {"diamond", Inks::PURPLE}}};
    List<std::string> shapes;
    for (const auto& set : sets)
        for (const ShapeFriend& who : set)
            shapes.Add(who.shape);
    const auto data = Fair::GameData<CookieGameData>(pack, "cookie", 5, Tune::Kitchen,
                                                     {{"star_dling2", Effect::Sparkle},
                                                      {"bite_2", Effect::Munch},
                                                      {"cookie_1", Sound(Effect::Munch).Then(Effect::Yum)},
                                                      {"cookie_2", Sound(Effect::Yum).Pitched(2)},
                                                      {"boing1", Effect::Boing}},
                                                     Fair::Words(shapes));
    for (int set = 0; set < Game::SET_COUNT; ++set) {
        // The field numbers are not aligned: set 0 fills ShapeObjects_0 but CookieSprites_1, and
        // set 1 fills ShapeObjects_1 but CookieSprites_2. These are references, so the additions
        // go straight into the game data.
        auto& friends = set == 0 ? data->ShapeObjects_0 : data->ShapeObjects_1;
        auto& cookies = set == 0 ? data->CookieSprites_1 : data->CookieSprites_2;
        for (const ShapeFriend& who : sets[set]) {
            friends.Add(FriendTemplate(pack, who));
            // The first set gets plain cookies with chips, the second gets pale pink icing with
            // sprinkles.
            const auto icing = set == 0 ? std::nullopt : std::optional(Inks::PINK.Lighter(0.35f));
            // The name is data, not a label: it carries the shape by which a cookie is matched to
            // a friend.
            cookies.Add(pack.Sprite(CookieArt(who.shape, icing), COOKIE_SIZE, std::string(COOKIE_PREFIX) + who.shape));
        }
    }
    data->CookieObject = pack.Template("cookie").Picture(CookieArt("circle", {}), COOKIE_SIZE);

    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Shop);
    const auto game = root.Add<Game>();
    game->Particle = Crumbs(root);

    const Node stage = root.Child("stage");
    stage.Child("sign").At(0, 3.1f).Picture(SignArt(), 2.6f).Order(1).Idle(Sway(3, 4));
    // On the counter, beyond the friends, for the wider screens.
    const Node plates = stage.Child("plates");
    for (const float side : {-1.0f, 1.0f})
        plates.Child("plate").At(side * 7.9f, -1.55f).Picture(PlateArt(), 2.2f).Order(1);
    for (int set = 0; set < Game::SET_COUNT; ++set)
        Places(stage, set);
    // Reads the first sprite of the first set, so it has to come after the loop that fills the
    // lists.
    Tray(stage, data->CookieSprites_1[0]);
    Fair::Opening(root, "The shape friends are hungry! Give each friend the cookies of its shape.");
    Fair::KeepsSides(root);
}

}
}

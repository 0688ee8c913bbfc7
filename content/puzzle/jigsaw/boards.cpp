/*
 * Draws the fourteen pictures of the jigsaw and lists each with a frame colour and a theme. A
 * scene function starts from Scene, which lays a backdrop on a 4:3 sheet, and adds figures and
 * objects to it. Coordinates count from the sheet's middle, with y upwards; Stand takes the height
 * of a thing's foot, while Put takes its middle and, where given, a tilt. Later calls paint over
 * earlier ones, so the order of a chain is its depth. JigsawBoards runs the scenes and trims each
 * to the sheet.
 */
#include "content/puzzle/jigsaw/boards.h"

namespace Quorbel::Kit {
namespace {

using namespace Inks;

// Four by three, like the 1200 by 900 board on the game's screen, where one unit becomes 90. The
// edges lie at about 6.67 to either side and 5 up and down.
constexpr float WIDTH = 40.0f / 3, HEIGHT = 10;

/// A scene on the part of a backdrop around `x`. Things are spread so that even the smallest pieces each show one.
Sketch Scene(Theme theme, float x = 0) {
    // `x` slides only the scenery: with 2, the crop spans about -4.67 to 8.67 of the backdrop and
    // is then laid at 0, 0. What a scene adds keeps its own coordinates.
    return Sketch(WIDTH, HEIGHT).Put(BackdropArt(theme).Cropped({x, 0}, WIDTH, HEIGHT), 0, 0);
}

Art Glad(const Figure& figure) {
    return Portrait(figure, Mood::Joyful);
}

Art Shark(Mood mood = Mood::Joyful) {
    return Portrait(Who::Shark, mood);
}

// The legs come first so that the cloth covers their upper ends: they reach up to 0.8, and the
// cloth spans 0.25 to 1.15.
Art Table(Ink cloth) {
    return Sketch(5, 2.4f)
        .Pen(WOOD.Darker(), 0.05f)
        .Box(-1.9f, -0.2f, 0.35f, 2, WOOD, 0.1f)
        .Box(1.9f, -0.2f, 0.35f, 2, WOOD, 0.1f)
        .Pen(cloth.Darker(), 0.05f)
        .Box(0, 0.7f, 4.9f, 0.9f, cloth, 0.25f)
        .Line("M-2.1 0.55H2.1", WHITE, 0.12f, 0.25f);
}

// The bear comes before the table, which hides its lower part, and the cake comes after. The
// table's foot is at -4.5 and it is 2.4 high, so its top lies near -2.1; the cake's foot, at -2.3,
// laps over that edge and leaves no gap. Move the two together.
Art Birthday() {
    return Scene(Theme::Party)
        .Stand(Glad(Figure(Who::Bear).Hat(Hats::Party())), 0, -2.2f, 5.4f)
        .Stand(Table(PINK), 0, -4.5f, 2.4f)
        .Stand("birthday-cake", 0, -2.3f, 2.1f)
        .Stand(Glad(Figure(Who::Cat).Hat(Hats::Party(RED))), -3.7f, -3.8f, 4.6f)
        .Stand(Glad(Figure(Who::Dog).Hat(Hats::Party(GREEN))), 3.7f, -3.8f, 4.6f)
        .Put(Scenery::Balloon(RED), -3, 2.4f, 2.6f, 10)
        .Put(Scenery::Balloon(BLUE), 3, 2.4f, 2.6f, -10)
        .Put("party-popper", -5.3f, 3, 1.7f)
        .Put("confetti-ball", 5.3f, 3, 1.7f)
        .Stand("wrapped-gift", -5.6f, -4.7f, 1.6f)
        .Stand("teddy-bear", 5.6f, -4.7f, 1.7f);
}

Art Painting() {
    // Drawn in its own coordinates and stood in the scene as one thing, so the painting on it
    // moves and scales along. The ledge, from -1.35 to -1.05, covers the canvas's lower edge at
    // -1.1.
    const Art easel = Sketch(4.4f, 6)
                          .Line("M-1.6 -2.9L-0.2 2.8M1.6 -2.9L0.2 2.8", BROWN, 0.25f)
                          .Pen(WOOD.Darker(), 0.08f)
                          .Box(0, 0.6f, 4, 3.4f, WHITE, 0.1f)
                          .Box(0, -1.2f, 4.3f, 0.3f, WOOD, 0.1f)
                          .Put(Scenery::Rainbow(), 0, 0.9f, 3.3f)
                          .Put(Scenery::House(YELLOW, RED), 0, -0.2f, 1.5f);
    Sketch scene = Scene(Theme::Meadow, 2);
    scene.Stand(easel, 0.6f, -3.3f, 6.2f)
        .Stand(Glad(Figure(Who::Fox).Hat(Hats::Cap(RED)).Holding("paintbrush")), -3.7f, -3.4f, 5.6f)
        .Stand(Portrait(Who::Rabbit), 4.8f, -3.4f, 4.2f)
        .Put("artist-palette", -5.5f, -3.9f, 1.9f)
        .Put("butterfly", -5.3f, 3.4f, 1.5f, 15)
        .Put("honeybee", -2.3f, 3.7f, 1.2f);
    // Five jars from -2.6 to 5, 1.9 apart, each in the colour of its index. They come last and so
    // stand in front of the easel and the figures.
    for (int i = 0; i < 5; ++i)
        scene.Stand(Scenery::Jar(Rainbow(i)), -2.6f + 1.9f * float(i), -4.8f, 1.3f);
    return scene;
}

Art School() {
    return Scene(Theme::Meadow)
        .Stand("school", 0, -1.8f, 6.2f)
        .Stand(Glad(Figure(Who::Panda).Holding("closed-book")), -2.4f, -4.6f, 4.1f)
        .Stand(Glad(Figure(Who::Girl).Holding("pencil")), 1.3f, -4.6f, 4.1f)
        .Stand("bus", 4.7f, -3.3f, 2.8f)
        .Stand("backpack", -5.2f, -4.5f, 2)
        .Stand("books", 4.6f, -4.9f, 1.3f)
        .Put(Art::Letter("A", RED, WHITE), -5.4f, 3.4f, 2.2f, 12)
        .Put(Art::Letter("B", BLUE, WHITE), -3.9f, 3.9f, 2.2f)
        .Put(Art::Letter("C", ORANGE, WHITE), -2.3f, 3.6f, 2.2f, -12)
        .Put("kite", 3, 3.5f, 1.9f);
}

Art Dinosaurs() {
    return Scene(Theme::Jungle, 1.5f)
        .Stand(Art("sauropod").Recolored(PURPLE).FlippedX(), -3.8f, -2.9f, 6.2f)
        .Stand(Art("t-rex").Recolored(ORANGE), 4.3f, -3.6f, 4.6f)
        .Stand(Glad(Who::Dino), 0.3f, -4.4f, 5)
        .Stand("hatching-chick", -2.6f, -4.8f, 1.6f)
        .Stand("egg", -4.6f, -4.7f, 1.3f)
        .Put("bone", 2.8f, -4.2f, 1.3f)
        .Put("parrot", 0.8f, 3.4f, 1.9f)
        .Put(Scenery::Sun(), -5, 3.3f, 2.8f);
}

Art Doctor() {
    // Both posts end at -1.25, but the left one rises to 0.65 and the right one to 1.25, so the
    // bed is higher at its right end.
    const Art bed = Sketch(5.4f, 2.6f)
                        .Pen(BLUE.Darker(), 0.05f)
                        .Box(-2.4f, -0.3f, 0.3f, 1.9f, BLUE, 0.15f)
                        .Box(2.4f, 0, 0.3f, 2.5f, BLUE, 0.15f)
                        .Box(0, 0, 4.6f, 1.3f, SKY, 0.3f)
                        .Box(0, 0.55f, 4.6f, 0.4f, WHITE, 0.2f)
                        .Put(Art::Heart(PINK), -1, -0.15f, 0.6f)
                        .Put(Art::Heart(PINK), 1, -0.15f, 0.6f);
    // The pig comes before the bed at the same x, so the bed hides it from below and it seems to
    // lie there. The stethoscope shares the bear's x and follows it, so it hangs on the bear. Move
    // each pair together.
    return Scene(Theme::Clinic, 2)
        .Stand(Portrait(Figure(Who::Pig).Holding("thermometer")), 1.9f, -3.3f, 4.9f)
        .Stand(bed, 1.9f, -4.3f, 2.7f)
        .Stand(Glad(Figure(Who::Bear).Wearing(WHITE).Hat(Hats::Cap(WHITE))), -3, -4.3f, 6.2f)
        .Put("stethoscope", -3, -2.4f, 1.5f)
        .Put(Card(2.4f, 2).With("ambulance", {}, 1.8f), -5.1f, 3.4f)
        .Put(Card(2, 2, PINK).With("adhesive-bandage", {}, 1.4f), -1.9f, 3.5f)
        .Put(Card(2, 2, MINT).With("tooth", {}, 1.4f), 0.7f, 3.4f)
        .Stand("potted-plant", -5.7f, -4.3f, 2.6f)
        .Stand("teddy-bear", 5.6f, -4.8f, 1.8f);
}

Art Dance() {
    return Scene(Theme::Stage)
        .Put("mirror-ball", 0, 3.3f, 2.4f)
        .Put(Glad(Who::Monkey), -4, -1.4f, 4.6f, 14)
        .Put(Glad(Who::Princess), 0, -1.5f, 5.2f)
        .Put(Glad(Who::Frog), 4, -1.4f, 4.6f, -14)
        .Put(Art("musical-notes").Recolored(YELLOW), -2.7f, 2.7f, 1.6f)
        .Put(Art("musical-note").Recolored(MINT), 2.7f, 2.7f, 1.6f)
        .Put("glowing-star", -5.2f, 2.6f, 1.5f)
        .Put("sparkles", 5.2f, 2.6f, 1.5f)
        .Put("maracas", -5.6f, -3.8f, 1.5f)
        .Put("ballet-shoes", 5.6f, -3.8f, 1.5f);
}

Art Cleaning() {
    return Scene(Theme::Room, -1)
        .Stand(Glad(Figure(Who::Rabbit).Wearing(YELLOW)), -1.6f, -3.9f, 6.6f)
        .Put("broom", -3.6f, -2.2f, 3.8f)
        .Stand(Glad(Figure(Who::Dog).Holding("sponge")), 2.6f, -3.7f, 4.8f)
        .Stand("bucket", 5.2f, -4.6f, 2)
        .Put("bubbles", 5.2f, -2, 1.7f)
        .Stand("basket", -5.5f, -4.8f, 1.6f)
        .Put("soap", 0.6f, -4.2f, 1.3f)
        .Put("sparkles", 1, 2.2f, 1.4f)
        .Put("bubbles", 5.3f, 0.9f, 1.6f)
        .Put("mantelpiece-clock", 2.9f, 3.6f, 1.7f)
        .Put("framed-picture", -1.6f, 3.9f, 1.7f);
}

Art Christmas() {
    // On a sheet of one by one, measures such as the 0.015 outline are fractions of the hat's
    // size. The brim and the bobble follow the red cone and cover its lower edge and its tip.
    const Art hat = Sketch(1, 1)
                        .Pen(RED.Darker(), 0.015f)
                        .Path("M-0.42 -0.3Q-0.2 0.4 0.3 0.35Q0.25 0 0.42 -0.3z", RED)
                        .Pen(GREY, 0.015f)
                        .Box(0, -0.35f, 0.96f, 0.22f, WHITE, 0.11f)
                        .Dot(0.33f, 0.35f, 0.22f, WHITE);
    return Scene(Theme::Snow)
        .Stand("christmas-tree", 0, -3.5f, 7.8f)
        .Stand(Glad(Figure(Who::Penguin).Hat(hat)), -4.1f, -4.2f, 5.2f)
        .Stand("snowman-without-snow", 4.5f, -4, 4.8f)
        .Stand("wrapped-gift", -1.4f, -4.7f, 1.8f)
        .Stand(Art("wrapped-gift").Repainted(BLUE), 1.5f, -4.7f, 1.6f)
        .Put("bell", -5.2f, 3.5f, 1.6f, 15)
        .Put("snowflake", -2.7f, 3.2f, 1.5f)
        .Put("glowing-star", 2.7f, 3.4f, 1.5f)
        .Put("candy", 5.2f, 3.2f, 1.6f);
}

Art Music() {
    return Scene(Theme::Palace)
        .Stand(Glad(Figure(Who::Cat).Wearing(NAVY)), -0.5f, -3.8f, 6)
        .Put("violin", 1.3f, -1.4f, 3.4f, -10)
        .Stand(Glad(Who::Panda), -4.5f, -3.2f, 4.2f)
        .Stand("drum", -4.5f, -4.7f, 2.5f)
        .Stand(Glad(Figure(Who::Fox).Holding("trumpet")), 4.5f, -3.4f, 4.3f)
        .Put("musical-keyboard", 3, -4.1f, 1.6f)
        .Put("maracas", 5.6f, -4.1f, 1.4f)
        .Put(Art("musical-notes").Recolored(RED), -5, 2.9f, 1.8f)
        .Put(Art("musical-note").Recolored(ORANGE), -2.2f, 3.3f, 1.6f)
        .Put(Art("musical-notes").Recolored(GREEN), 1.8f, 3.2f, 1.8f)
        .Put(Art("musical-note").Recolored(BLUE), 4.9f, 2.9f, 1.6f);
}

Art Friends() {
    return Scene(Theme::Underwater, -1.5f)
        .Put(Shark(), -0.6f, 0.3f, 4.6f)
        .Put("octopus", 4.5f, -1.8f, 3.2f)
        .Put("dolphin", 4.3f, 2.8f, 3)
        .Put(Art("turtle").FlippedX(), -4.6f, 3.3f, 2.8f)
        .Put(Art("tropical-fish").FlippedX(), -5.1f, -0.2f, 2)
        .Put("blowfish", 1.3f, 3.6f, 1.7f)
        .Put("jellyfish", -1.9f, 3.8f, 1.6f)
        .Stand("crab", -1.5f, -4.7f, 2)
        .Stand("spiral-shell", 1.6f, -4.7f, 1.5f)
        .Stand(Scenery::Coral(), 5.5f, -4.9f, 1.6f);
}

// The track spans -5 to -1.8 in height. Its lines run to 7 on either side, past the sheet's edge
// at 6.67, so their ends never show; JigsawBoards trims the rest. The runners come after the track
// and stand on top of it.
Art Race() {
    return Scene(Theme::Park)
        .Box(0, -3.4f, WIDTH, 3.2f, 0xe8805e)
        .Line("M-7 -2H7M-7 -3.3H7M-7 -4.7H7", WHITE, 0.1f)
        .Line("M4.6 -1.9L5.4 -5", WHITE, 0.5f)
        .Put(Glad(Who::Pig), -4.6f, -1.1f, 3.8f, -12)
        .Put(Glad(Who::Boy), -1.4f, -2, 4.6f, -12)
        .Put(Glad(Who::Rabbit), 2.3f, -1.4f, 4.3f, -12)
        .Put("chequered-flag", 5.5f, -0.4f, 2.4f)
        .Stand("trophy", 5.6f, -4.8f, 1.9f)
        .Put("soccer-ball", -5.3f, -4, 1.4f)
        .Put(Scenery::Balloon(RED), -1.5f, 2.6f, 2.2f)
        .Put("sports-medal", 1.2f, 3, 1.7f)
        .Put(Scenery::Sun(), 4.8f, 2.9f, 2.6f);
}

Art Baking() {
    return Scene(Theme::Kitchen)
        .Stand(Glad(Figure(Who::Bear).Wearing(WHITE).Hat(Hats::Cook()).Holding("spoon")), -3.1f, -2.8f, 6.4f)
        .Stand(Glad(Figure(Who::Pig).Hat(Hats::Cook())), 4, -2.4f, 5.2f)
        .Stand("birthday-cake", 0.6f, -3, 3.4f)
        .Put("strawberry", 0.7f, -4.2f, 1.1f)
        .Stand("bowl-with-spoon", -5.3f, -4.5f, 1.8f)
        .Stand("egg", -3, -4.5f, 1.2f)
        .Stand("cookie", -1, -4.6f, 1.3f)
        .Stand("cupcake", 2.8f, -4.6f, 1.7f)
        .Stand("glass-of-milk", 5.4f, -4.5f, 1.8f);
}

Art Beach() {
    return Scene(Theme::Beach, -1)
        .Put(Shark(), -1.6f, 1.5f, 2.8f, 15)
        .Put("sailboat", 4.8f, 1.4f, 2.2f)
        .Stand(Art("castle").Recolored(0xe0a850), 0.3f, -4.2f, 4)
        .Stand(Glad(Figure(Who::Girl).Hat("womans-hat")), -3.7f, -4.4f, 4.8f)
        .Stand(Glad(Who::Monkey), 3.9f, -4, 4)
        .Stand("bucket", 2.3f, -4.8f, 1.3f)
        .Stand("crab", 5.7f, -4.8f, 1.3f)
        .Stand("spiral-shell", -5.8f, -4.7f, 1.1f)
        .Put("kite", 1.4f, 3.5f, 2);
}

Art Bath() {
    // The order makes the bath: bathers, foam, feet, tub, rim. The foam covers the bathers from
    // below, the tub covers the foam's underside and the upper halves of the golden feet, and the
    // rim hides the tub's top edge at -1.7.
    Sketch scene = Scene(Theme::Bathroom, -1.5f);
    scene.Stand(Glad(Who::Frog), 3, -2.7f, 4.6f).Put(Shark(), -0.3f, 0.1f, 3.8f, 20);
    // Nine bubbles from -2.4 to 4.96. They are 1.3 across but only 0.92 apart, so no gap opens
    // between them, and the two alternating heights give an uneven edge.
    for (int i = 0; i < 9; ++i)
        scene.Pen(SKY, 0.04f).Dot(-2.4f + 0.92f * float(i), i % 2 ? -1.1f : -1.35f, 1.3f, WHITE);
    return scene.Pen(PINK.Darker(), 0.06f)
        .Dot(-1.3f, -4.3f, 0.8f, GOLD)
        .Dot(3.9f, -4.3f, 0.8f, GOLD)
        .Path("M-2.9 -1.7H5.5Q5.4 -4.3 3.4 -4.3H-0.8Q-2.8 -4.3 -2.9 -1.7z", PINK)
        .Box(1.3f, -1.7f, 9, 0.55f, PINK.Lighter(0.6f), 0.27f)
        .Put(Art::Star(YELLOW), -0.6f, -3, 1.2f)
        .Put(Art::Heart(WHITE), 1.3f, -3.1f, 1.1f)
        .Put(Art::Star(MINT), 3.2f, -3, 1.2f)
        .Put("baby-chick", 5.3f, -0.8f, 1.5f)
        .Put("shower", 5.2f, 3.3f, 2.2f)
        .Put("bubbles", -1.6f, 3.4f, 1.9f)
        .Put("bubbles", 1.4f, 3.6f, 1.4f)
        .Put("soap", -4.8f, -4, 1.6f);
}

}

List<JigsawBoard> JigsawBoards() {
    // The order matters: the data recipe gives each board the type name at its index, so inserting
    // or swapping rows moves names to other pictures. The theme repeats the one that the scene
    // function passes to Scene; change both together, or the setting around the board no longer
    // matches its picture.
    const List<JigsawBoard> scenes = {
        {Birthday(), PINK, Theme::Party},     {Painting(), ORANGE, Theme::Meadow}, {School(), GOLD, Theme::Meadow},
        {Dinosaurs(), GREEN, Theme::Jungle},  {Doctor(), MINT, Theme::Clinic},     {Dance(), PURPLE, Theme::Stage},
        {Cleaning(), SKY, Theme::Room},       {Christmas(), RED, Theme::Snow},     {Music(), PURPLE, Theme::Palace},
        {Friends(), GOLD, Theme::Underwater}, {Race(), GREEN, Theme::Park},        {Baking(), PINK, Theme::Kitchen},
        {Beach(), ORANGE, Theme::Beach},      {Bath(), BLUE, Theme::Bathroom}};
    List<JigsawBoard> boards;
    for (const JigsawBoard& scene : scenes)
        boards.Add({scene.picture.Cropped({}, WIDTH, HEIGHT), scene.frame, scene.theme});
    return boards;
}

}

/*
 * Builds a tooth-brushing game from code: TeethScene makes the one scene that holds the GameTeeth
 * component, and TeethVariant then makes a data asset for each mouth with its own opening, mouth
 * and brush templates. The same tooth centres feed the tooth picture, the plaque mask and the
 * touch triggers, so what is seen, brushed and touched lines up. Sizes are in scene units, and the
 * tooth layout is centred on the opening rather than on the face.
 */
#include "content/kit/kit.h"
#include "games/body/teeth/game_teeth.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;

constexpr Vec2 TEETH_SIZE{9, 4.8f}, MOUTH_AT{0, -0.6f};
// The same shape as TEETH_SIZE, so a mask pixel is square: 240 / 9 and 128 / 4.8 both give about
// 26.7 pixels a unit. Change one pair and the other must follow, or round strokes turn oval.
constexpr int MASK_WIDTH = 240, MASK_HEIGHT = 128;
constexpr Ink GUM = 0x9c2f45, TONGUE = 0xf08aa0, TOOTH = 0xfffdf4;

/// Who opens their mouth: a face around it and the picture of the opening.
struct Mouth {
    // Goes into the name of each asset and template of a variant, so two variants must not share a
    // topic. The braces in the recipe fill these fields by position.
    std::string topic;
    Theme theme;
    Ink face, edge;
    std::string opening; ///< An emoji of who it is.
    std::string hello;
};

/// Centres of the six upper and six lower teeth, in the quad's frame.
List<Vec2> ToothCentres() {
    List<Vec2> centres;
    // Six columns from -3.3 to -3.3 + 5 * 1.32 = 3.3, even about the middle; a tooth 1.2 wide
    // leaves a gap of 0.12. The lower row's edge, -1.6 - 0.8 = -2.4, is exactly the bottom of the
    // quad.
    for (int i = 0; i < 6; ++i) {
        const float x = -3.3f + i * 1.32f;
        centres.Add({x, 1.55f});
        centres.Add({x, -1.6f});
    }
    return centres;
}

constexpr Vec2 TOOTH_SIZE{1.2f, 1.6f};

// Called with the tooth colour for the visible picture and with white for the mask, so the two
// cannot drift apart.
Art Teeth(Ink ink) {
    Sketch teeth(TEETH_SIZE.x, TEETH_SIZE.y);
    for (const Vec2 at : ToothCentres())
        teeth.Box(at.x, at.y, TOOTH_SIZE.x, TOOTH_SIZE.y, ink, 0.35f);
    return teeth;
}

Art Plaque() {
    Sketch dirt(TEETH_SIZE.x, TEETH_SIZE.y);
    dirt.Box(0, 0, TEETH_SIZE.x, TEETH_SIZE.y, Ink(0xd6b44a, 0.9f));
    // The remainders scatter the spots without a random generator, so each build gives the same
    // picture: spot 1 lands at -4.3 + 3.7 = -0.6 and -2.2 + 2.3 = 0.1. Centres stay within -4.3 to
    // 4.2 across and -2.2 to 2.1 up.
    for (int i = 0; i < 24; ++i)
        dirt.Dot(-4.3f + (i * 37 % 86) / 10.0f, -2.2f + (i * 23 % 44) / 10.0f, 0.45f + (i % 3) * 0.2f,
                 Ink(0x8f7a2a, 0.85f));
    return dirt;
}

Art Face(const Mouth& mouth) {
    Sketch face(13, 9);
    // The pen is put back to none after the outline, or the gum and the tongue would be outlined
    // too.
    face.Pen(mouth.edge, 0.14f).Box(0, 0, 12.6f, 8.6f, mouth.face, 3.6f).Pen(Inks::NONE, 0);
    face.Oval(MOUTH_AT.x, MOUTH_AT.y, 10.6f, 6.2f, GUM).Oval(MOUTH_AT.x, MOUTH_AT.y - 1.4f, 5, 2, TONGUE);
    return face;
}

Art Germ(Ink ink) {
    return Art("microbe").Recolored(ink);
}

void TeethScene(Pack& pack) {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Bathroom);
    const auto game = root.Add<GameTeeth>();
    game->BrushTexture = pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64, "brush_stamp");
    game->BrushScale = 0.1f; // a toddler's strokes are broad

    root.Child("TouchArea").Trigger(Vec2{40, 12}).TouchOnly().Touchable();
    game->m_gameObj = root.Child("Game");
    // The pairs hold the addresses of the component's fields, so one loop fills both. The sixth
    // letter of the name, L or R, picks the side, so a renamed brush must keep it there.
    for (const auto& [name, field] : {std::pair{"BrushL", &game->m_playerL}, std::pair{"BrushR", &game->m_playerR}}) {
        const Node holder = root.Child(name).At(name[5] == 'L' ? -5.2f : 5.2f, -3.2f).Trigger(Vec2{0.8f, 0.8f});
        holder.Add<Physics2DEventSender>();
        *field = holder;
    }
    const Node canvas = root.Child("Canvas Opening").CameraCanvas(10).ByHeight();
    game->m_openingObj = canvas.Child("Opening");
}

void TeethVariant(Pack& pack, const Mouth& mouth) {
    const std::string key = "teeth_" + mouth.topic + "_1";
    const auto data = pack.Asset<Dev::TeethData>(key);
    data->m_teethName = mouth.topic;

    const Node opening = pack.Template(key + "_opening");
    // The wobble is delayed by the 0.6 seconds the pop takes, so the picture grows first and only
    // then sways.
    opening.Picture(Art::Box(9, 6, Inks::CREAM, 0.8f, Finish::Matte).With(mouth.opening, {0, 0}, 4.6f), 900)
        .Order(40)
        .StartState("open", Pop(0.6f) + Wobble(0.8f).Delay(0.6f));
    data->m_openingObj = opening;

    // The mouth moves on its own, in front of the place its topic calls for; the bathroom shows through the opening.
    const Node scene = pack.Template(key + "_mouth");
    scene.Backdrop(mouth.theme);
    const Node face = scene.Child("Mouth");
    // These motions find their target by the child's name, so "Mouth" here and in the Child call
    // above must stay the same.
    scene.State("idle", Breathe().On("Mouth"))
        .State("wait", Wobble(0.8f).On("Mouth"))
        .State("ending", (Hop(0.6f) + Pulse(0.6f)).On("Mouth"));
    face.Child("Face").Picture(Face(mouth), 13).Order(1);
    const auto material = Material::Create();
    // The plaque is a second coat over the teeth, with the white tooth picture as its alpha map.
    // That is why Plaque can fill the whole quad, and why the ink canvas below paints on
    // "_AlphaCheck" and leaves the tooth texture alone.
    material->coats = {{.texture = "_MainTex"}, {.texture = "_DirtTex", .alpha = "_Alpha", .alphaMap = "_AlphaCheck"}};
    material->SetTexture("_MainTex", pack.Texture(Teeth(TOOTH), MASK_WIDTH * 2, MASK_HEIGHT * 2, key + "_teeth"));
    material->SetTexture("_DirtTex", pack.Texture(Plaque(), MASK_WIDTH, MASK_HEIGHT, key + "_plaque"));
    material->SetTexture("_AlphaCheck",
                         pack.Texture(Teeth(Inks::WHITE), MASK_WIDTH, MASK_HEIGHT, key + "_plaque_mask"));
    material->SetFloat("_Alpha", 1);
    const Node quad = face.Child("TeethShader").At(MOUTH_AT).Quad(TEETH_SIZE, material).MeshTarget();
    quad.With<Painter::InkCanvas>([](Painter::InkCanvas& canvas) {
        canvas.paintSet = {Painter::PaintSet("_AlphaCheck")};
        canvas.setOnAwake = true;
    });
    // Above the face, which has order 1, and below the germs at 5 and 6.
    quad->Get<MeshRenderer>()->sortingOrder = 2;
    // Moved by MOUTH_AT just as the quad is, because ToothCentres counts from the quad's middle:
    // the first trigger, at -3.3 and 1.55, lies at 0.95 above the face's centre.
    const Node teeth = face.Child("Teeth").At(MOUTH_AT);
    for (const Vec2 at : ToothCentres())
        teeth.Child("tooth").At(at).Tag(GameTeeth::TRACING_TAG).Trigger(TOOTH_SIZE);

    const Node germs = face.Child("germ_food").At(MOUTH_AT);
    germs.Child("big_germ")
        .At(-0.7f, 1.5f)
        .Picture(Germ(0x6fcf4a), 2.2f)
        .Order(6)
        .Tag(GameTeeth::TARGET_TAG)
        .CircleTrigger()
        .State("idle", Wobble(1))
        .State("intro", Pop(0.5f))
        .State("out", Spin(0.4f) + Shrink(0.4f));
    const std::pair<Ink, Vec2> MIDDLE[] = {
        {0xb57be0, {-3.0f, -1.5f}}, {0xf0a040, {2.6f, 1.6f}}, {0x5fb0f0, {1.3f, -1.6f}}};
    for (const auto& [ink, at] : MIDDLE)
        germs.Child("germ").At(at).Picture(Germ(ink), 1.5f).Order(5).Tag(GameTeeth::TARGET_TAG).CircleTrigger();
    data->m_gameObj = scene;

    const Node brush = pack.Template(key + "_brush");
    brush.Child("Toothbrush")
        .Picture(Art("toothbrush").Moved({0.27f, -0.28f}), 3.2f) // its bristles under the finger
        .Order(30)
        .State("brush_idle", Breathe())
        .State("brush", Wobble(0.3f, 15));
    brush.Child("ParticleGroup").Order(31).Bubbles({1.2f, 1.0f}, 0.6f);
    data->m_player = brush;

    data->m_soundData =
        pack.Sounds({{"bgm_teeth", Tune::Stroll}},
                    {{"motion_idle_sound", Effect::Giggle},
                     {"toothbrush", Effect::Scrub},
                     {"boing3", Effect::Boing},
                     {"intro", Effect::Magic},
                     {"ending", Sound(Effect::Cheer).With(Sound("Sparkly clean teeth! Well done!"), 0.3f)},
                     {"play", Sound(Effect::Pop).With(Sound("Brush the germs away!"), 0.2f)},
                     {"touch_x", Sound("Brush the teeth with the toothbrush!")},
                     {"ak1", Sound("Ouch!")},
                     {"ak2", Sound("Oh no!")},
                     {"ak3", Sound("Stop it!")},
                     {"ak4", Sound("Hey!")}});
    // The greeting is the one sound that differs between mouths; the set above is the same for
    // each.
    data->m_locSoundData = pack.Voices({{"opening", mouth.hello}});
}

}

RECIPE("lb_teeth") {
    TeethScene(pack);
    TeethVariant(pack, {"dino", Theme::Jungle, 0x6cc24a, 0x4c9a34, "t-rex",
                        "Oh no, germs on the dinosaur's teeth! Let's brush them away!"});
    TeethVariant(pack, {"habit", Theme::Bathroom, 0xf6c9a8, 0xc98f6a, "toothbrush",
                        "Brushing every day keeps teeth healthy. Let's brush!"});
    TeethVariant(pack, {"gvt", Theme::Room, 0xf2b6c8, 0xc77f96, "smiling-face-with-smiling-eyes",
                        "Germs are hiding on the teeth! Let's brush them away!"});
    TeethVariant(pack, {"insect", Theme::Meadow, 0xe8504a, 0x9a2a2a, "lady-beetle",
                        "The ladybug has germs on its teeth! Let's brush them!"});
    TeethVariant(pack, {"animal", Theme::Forest, 0xe8a850, 0xa66a28, "lion",
                        "The lion has germs on its teeth! Let's brush them away!"});
}

}

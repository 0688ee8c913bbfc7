/*
 * Builds a tooth-brushing scene: a dinosaur's head with an open mouth, dirty teeth, scraps of food
 * and a toothbrush. The teeth are a quad with two coats, clean teeth below and dirt above, and a
 * mask texture decides where the dirt shows. The ink canvas paints into that mask, which is how
 * brushing reaches the dirt. The recipe hands the scene's parts to DinoWashTeethFramework and puts
 * sounds, eye sprites and effects into a separate data asset.
 */
#include "content/dinosaur/shared_dinosaurs.h"
#include "games/dinosaur/wash_teeth/dino_wash_teeth_framework.h"

namespace Quorbel::Kit {
namespace {

using namespace Dev;

constexpr Ink SKIN = 0x6cc24a, SKIN_DARK = 0x4c9a34, GUM = 0x8e2b3b, TONGUE = 0xf08aa0, TOOTH = 0xfffdf4;
// MOUTH_AT is used both inside the head's drawing and as a position under the Dino node. That
// works because the 12-wide head sheet is shown 12 wide, so one sheet unit is one scene unit.
constexpr Vec2 MOUTH_AT{0, -1.3f}, TEETH_SIZE{8.4f, 4.4f}, EYES_AT{0, 3.0f};
// Close to the proportions of TEETH_SIZE, 8.4 to 4.4, so the textures are not stretched on the
// quad.
constexpr int MASK_WIDTH = 256, MASK_HEIGHT = 134;

/// Six teeth hanging from the top of the frame and six standing at its bottom, in a frame of the quad's size.
Art Teeth(Ink ink) {
    Sketch teeth(TEETH_SIZE.x, TEETH_SIZE.y);
    const float top = TEETH_SIZE.y / 2, width = 1.22f;
    for (int i = 0; i < 6; ++i) {
        // The middles run from -3.05 to 3.05. Each tooth is 1.12 wide at the gum in a step of
        // 1.22, which leaves a gap of 0.1 between neighbours.
        const float x = -3.05f + i * width;
        teeth.Polygon({{x - 0.56f, top}, {x + 0.56f, top}, {x + 0.42f, top - 1.55f}, {x - 0.42f, top - 1.55f}}, ink,
                      0.3f);
        teeth.Polygon({{x - 0.56f, -top}, {x + 0.56f, -top}, {x + 0.42f, -top + 1.45f}, {x - 0.42f, -top + 1.45f}}, ink,
                      0.3f);
    }
    return teeth;
}

/// Yellow-brown stains, spotty all over; the mask keeps them on the teeth.
Art Dirt() {
    Sketch dirt(TEETH_SIZE.x, TEETH_SIZE.y);
    dirt.Box(0, 0, TEETH_SIZE.x, TEETH_SIZE.y, Ink(0xc9a23c, 0.92f));
    // The remainders scatter the spots without chance, so the texture comes out the same each
    // time. For i = 3, 111 % 80 = 31 gives x = -0.9 and 69 % 40 = 29 gives y = 0.9.
    for (int i = 0; i < 26; ++i)
        dirt.Dot(-4 + (i * 37 % 80) / 10.0f, -2 + (i * 23 % 40) / 10.0f, 0.5f + (i % 3) * 0.2f, Ink(0x7a5a22, 0.85f));
    return dirt;
}

Art Head() {
    Sketch head(12, 10);
    head.Pen(SKIN_DARK, 0.12f).Oval(0, 0, 11.6f, 9.6f, SKIN).Pen(Inks::NONE, 0);
    for (const Vec2 spot : {Vec2{-4.2f, 1.6f}, Vec2{4.3f, 1.2f}, Vec2{-3.6f, -3.2f}, Vec2{3.9f, -3.0f}})
        head.Dot(spot.x, spot.y, 0.8f, SKIN_DARK);
    head.Dot(-0.8f, 4.0f, 0.35f, SKIN_DARK).Dot(0.8f, 4.0f, 0.35f, SKIN_DARK);
    // The gum is 9.0 by 5.2, larger than the 8.4 by 4.4 teeth quad laid over it, so a dark edge of
    // the mouth stays visible around the teeth.
    head.Oval(MOUTH_AT.x, MOUTH_AT.y, 9.0f, 5.2f, GUM).Oval(MOUTH_AT.x, MOUTH_AT.y - 1.3f, 4.4f, 1.8f, TONGUE);
    return head;
}

// Both versions share one 5 by 2 frame and the same whites, so exchanging one for the other does
// not move the eyes.
Art DinoEyes(bool clean) {
    Sketch eyes(5, 2);
    for (const float x : {-1.4f, 1.4f}) {
        eyes.Pen(SKIN_DARK, 0.1f).Oval(x, 0, 1.9f, 1.9f, Inks::WHITE).Pen(Inks::NONE, 0);
        if (clean) {
            eyes.Dot(x + 0.1f, 0, 1.0f, 0x2b2b40).Dot(x + 0.35f, 0.3f, 0.35f, Inks::WHITE);
        } else {
            eyes.Dot(x, -0.35f, 0.8f, 0x2b2b40);
            // A drooping lid in the skin colour covers the upper half of the eye. It comes after
            // the pupil, which sits lower here so that most of it still shows beneath the lid.
            eyes.Box(x, 0.45f, 2.0f, 1.0f, SKIN, 0.2f);
        }
    }
    return eyes;
}

}

RECIPE("dino_washteeth_1") {
    const Node root = pack.Controller().Touches();
    root.Backdrop(Theme::Jungle);
    const auto game = root.Add<DinoWashTeethFramework>();
    game->brushScale = 0.1f; // a toddler's strokes are broad

    const Node dino = root.Child("Dino").At(0, -0.2f);
    game->charactor = dino;
    // The Order numbers stack the scene: head 1, eyes 2, teeth 3, food 5, breath 8, sparkles 20
    // and brush 30. A new part needs a number that fits between them.
    dino.Child("Head").Picture(Head(), 12).Order(1);
    game->eye = dino.Child("Eyes").At(EYES_AT).Picture(DinoEyes(false), 5).Order(2).Get<SpriteRenderer>();

    const auto material = Material::Create();
    // The second coat takes its strength from `_Alpha` and its shape from the `_AlphaCheck` map,
    // so Dirt can fill its whole sheet and still appear on the teeth alone.
    material->coats = {{.texture = "_MainTex"}, {.texture = "_DirtTex", .alpha = "_Alpha", .alphaMap = "_AlphaCheck"}};
    material->SetTexture("_MainTex", pack.Texture(Teeth(TOOTH), MASK_WIDTH * 2, MASK_HEIGHT * 2, "teeth"));
    material->SetTexture("_DirtTex", pack.Texture(Dirt(), MASK_WIDTH, MASK_HEIGHT, "dirt"));
    // The mask is the same Teeth drawing in white, so its edges match the clean teeth exactly. A
    // change to the tooth shape reaches both.
    material->SetTexture("_AlphaCheck", pack.Texture(Teeth(Inks::WHITE), MASK_WIDTH, MASK_HEIGHT, "dirt_mask"));
    material->SetFloat("_Alpha", 1);
    material->SetFloat("_DebugMode", 0);
    const Node quad = dino.Child("ToothQuad").At(MOUTH_AT).Quad(TEETH_SIZE, material).MeshTarget();
    quad.With<Painter::InkCanvas>([](Painter::InkCanvas& canvas) {
        // This name must match the dirt coat's alphaMap. Strokes then change the mask alone, and
        // the clean teeth in `_MainTex` stay as they are.
        canvas.paintSet = {Painter::PaintSet("_AlphaCheck")};
        canvas.setOnAwake = true;
    });
    quad->Get<MeshRenderer>()->sortingOrder = 3;
    game->toothQuad = quad;

    const Node foods = dino.Child("Foods").At(MOUTH_AT);
    game->foodParent = foods;
    // Positions are measured from the middle of the mouth, as the parent stands at MOUTH_AT. The
    // corn at (2.5, -1.1) is therefore at (2.5, -2.4) under Dino, and all five lie within the
    // teeth quad.
    const std::pair<const char*, Vec2> FOODS[] = {{"leafy-green", {-2.4f, 1.2f}},
                                                  {"broccoli", {1.2f, 1.1f}},
                                                  {"fallen-leaf", {-0.6f, -1.2f}},
                                                  {"ear-of-corn", {2.5f, -1.1f}},
                                                  {"maple-leaf", {3.4f, 1.3f}}};
    for (const auto& [food, at] : FOODS)
        foods.Child(food).At(at).Picture(Art(food), 1.3f).Order(5).Trigger(0.8f);

    game->gasSprite = root.Child("Breath")
                          .At(1.5f, -1.5f)
                          .Picture(Art::Shape("cloud", Ink(0x9bcf5a, 0.85f), Finish::Matte), 3.6f)
                          .Order(8)
                          .Get<SpriteRenderer>();
    game->cleanSprite = root.Child("Clean").At(0, 0.5f).Picture(Art("sparkles"), 4).Order(20).Get<SpriteRenderer>();

    const Node brushParent = root.Child("BrushParent").At(4.6f, -3.2f);
    game->brushParent = brushParent;
    // Its bristles lie under the finger, where the brush rubs.
    brushParent.Child("Toothbrush").Picture(Art("toothbrush").Moved({0.27f, -0.28f}), 3.2f).Order(30);

    // At 40 by 12 the area reaches far beyond the 12 by 10 head, so a stroke that slips off the
    // dinosaur is still on it.
    game->touchArea = root.Child("TouchArea").Trigger(Vec2{40, 12}).TouchOnly().Touchable();
    game->brushTexture = pack.Texture(Art::Circle(Inks::WHITE, Finish::Flat), 64, 64, "brush_stamp");

    const auto data = pack.Asset<DinoWashTeethGameData>("dino_washteeth_1");
    data->m_soundData = pack.Sounds(
        {{"bgm_brush", Tune::Jungle}},
        {{"donggg", Effect::Tom},
         {"ahhhbrachio", Sound(Effect::Roar).With(Sound("Ahh! My teeth are dirty. Can you brush them for me?"), 0.5f)},
         {"toothbrush", Effect::Scrub},
         {"boing3", Effect::Boing},
         {"ding", Sound(Effect::Ding).With(Sound("Wow, shiny clean teeth! Thank you!"), 0.4f)}});
    data->m_locSoundData = pack.Voices({{"opening", "Brush the dinosaur's teeth!"}});
    // Same drawing and size as the Eyes node above, so the sprites fit it without rescaling.
    data->_Eye_Dirty = pack.Sprite(DinoEyes(false), 5, "eye_dirty");
    data->_Eye_Clean = pack.Sprite(DinoEyes(true), 5, "eye_clean");
    data->m_BrushDustEffect = pack.Template("fx_foam").Puff(Inks::WHITE, 0.8f);
    data->m_BubbleEffect = pack.Template("fx_bubbles").Splash(Ink(0xcdefff), 0.7f);
    data->m_ClearEffect = pack.Template("fx_clear").Sparkles(1.5f);
}

}

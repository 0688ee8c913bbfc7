#pragma once

#include "content/kit/kit.h"
#include "games/cooking/shared/kitchen_parts.h"

namespace Quorbel::Kit::KitchenArt {

/// A sack of flour, a glass of water, a bottle of oil, a fried egg, each in a frame of 1.
Art Sack(Ink cloth, Ink tie);
Art Glass(Ink drink);
Art Bottle(Ink oil);
Art FriedEgg();
/// A square marshmallow, and the round button that skips, each in a frame of 1.
Art Marshmallow();
Art Skip();
/// `count` short strokes of every colour, spread over `width` by `height`, each `length` long and `thickness` thick.
Art Sprinkles(float width, float height, int count, float length, float thickness);

}

namespace Quorbel::Kit::KitchenKit {

/// Canvas units to one unit of a sprite that stands under a canvas.
constexpr float SPRITE_SCALE = 100;
/// How large an ingredient is, in sprite units: a child's finger finds it at once.
constexpr float INGREDIENT_SIZE = 3;

/// A sprite renderer under a canvas node, `size` sprite units large (a hundred canvas units each).
Node SpriteNode(const Node& parent, const std::string& name, const Ref<Sprite>& sprite, int order);
Node SpriteNode(const Node& parent, const std::string& name, const Art& art, float size, int order);
/// The same under a sprite node, whose units it keeps.
Node SpritePart(const Node& parent, const std::string& name, const Art& art, float size, int order);

/// The two canvases of a kitchen: the scene below the sprites, and the popups, hints and check button above them.
struct Canvases {
    Node scene, top;
};
Canvases MakeCanvases(const Node& root);

/// The background: a sprite at the back that covers any screen, whose pictures the game swaps.
Node Background(const Node& scene);
/// The six backgrounds by step: the worktop, three for the dish's steps, the ending and the burnt ending.
List<Ref<Sprite>> Backgrounds(Pack& pack, Ink wall, Ink worktop);

/// The finger hint on the top canvas, its fingertip at the points that the game asks for.
void FillHand(const Node& hand, Cooking::KitchenHint& hint);
template <class Hint>
Ref<Hint> FingerHint(const Node& top) {
    const Node hand = top.Child("hint").Scaled(0.65f);
    const auto hint = hand.Add<Hint>();
    FillHand(hand, *hint);
    return hint;
}

/// The check button at the top right of the top canvas, calling "OnCheckBtn", with its sparkle.
Node MakeCheckButton(const Node& top, const Ref<Object>& game);
template <class Button>
Node CheckButton(const Node& top, const Ref<Object>& game) {
    const Node button = MakeCheckButton(top, game);
    button.Add<Button>()->Particle = button.Find("particle");
    return button;
}

/// One of the three special ingredients of the popup.
struct Special {
    Art picture;
    Ink tint;
};

/// The special-ingredient popup: child 0 its panel, with the three choices (each with a tick as child 0), the skip
/// button, the confirm button as child 4 and the title.
Node SpecialPopup(const Node& top, const Ref<Object>& game, const List<Special>& specials, const Ref<Sprite>& title);

/// An ingredient that the child drags into the bowl.
struct Ingredient {
    std::string word; ///< In its voice's name.
    Art full, used;   ///< Before and after it went into the bowl.
    Art inBowl;       ///< What it leaves in the bowl.
    Sound effect;
};

Ref<SceneObject> InBowlPiece(const Node& page, const Ingredient& ingredient, int index);
Node BowlAndWhisk(const Node& steps, Cooking::KitchenGameManager& game, const List<Art>& specials, Ink dough);
/// Where the ingredients wait: the first where the drag hint starts, none on the way of another to the bowl.
Vec2 IngredientPlace(int index);
/// A halo that pulses behind an ingredient until it is first picked up, as its first child "Glow".
Ref<SpriteRenderer> IngredientHalo(const Node& glow);
template <class Resource, class Glow>
void PlaceIngredient(const Node& page, Cooking::KitchenGameManager& game, const Ingredient& ingredient, int index) {
    Pack& pack = page.GetPack();
    const Node node = SpriteNode(page, "ingredient_" + ingredient.word, ingredient.full, INGREDIENT_SIZE, 20)
                          .At(IngredientPlace(index))
                          .Trigger({INGREDIENT_SIZE * 0.95f, INGREDIENT_SIZE * 0.95f})
                          .Touchable();
    const Node glow = node.Child("Glow");
    const Ref<SpriteRenderer> halo = IngredientHalo(glow);
    glow.Add<Glow>()->GlowRenderers = {halo};
    node.Add<Physics2DEventSender>();
    const auto resource = node.Add<Resource>();
    resource->SoundName = ingredient.word;
    resource->ChangeResource = pack.Sprite(ingredient.used, INGREDIENT_SIZE, "used_" + ingredient.word);
    resource->OnResource = InBowlPiece(page, ingredient, index);
    resource->FxSound = pack.Clip("fx_" + ingredient.word, ingredient.effect);
}

/// An ingredient that both kitchens knead their dough of: "flour", "water", "oil" or "salt".
Ingredient Staple(const std::string& word);

/// The first page: the bowl with its specials and base (children 0 to 4) and ten bubbles, the ingredients around it,
/// the whisk, and the bowl's burst. Returns the page; `game` gets its fields.
template <class Resource, class Glow = Cooking::SpriteGlowObj>
Node IngredientPage(const Node& steps, Cooking::KitchenGameManager& game, const List<Ingredient>& ingredients,
                    const List<Art>& specials, Ink dough) {
    const Node page = BowlAndWhisk(steps, game, specials, dough);
    for (int index = 0; index < ingredients.Count(); ++index)
        PlaceIngredient<Resource, Glow>(page, game, ingredients[index], index);
    return page;
}
/// The bar of the mixing and dough steps, at the top; its child 3 marks the mixing.
Ref<Slider> ProgressBar(const Node& scene);

/// The effects that the pizza's and the pasta's data both hold, with a kitchen's own after them.
SoundList KitchenEffects(const SoundList& own);
/// The kitchen's clips of its own: the check, the end of mixing, a stir stroke and the effects of the specials (the
/// first special's named `firstSpecial`), and the source that says the step prompts.
void KitchenClips(Pack& pack, const Node& root, Cooking::KitchenGameManager& game, const std::string& firstSpecial);

/// A face of the ending: a sorting group whose sprite takes taps and bobs, with "emoji_tap".
Ref<SceneObject> FaceTemplate(Pack& pack, const std::string& name, const Art& face, Vec2 at = {0, 120});
/// The faces of the results, in their order, each a name and the emoji it shows, at `at`.
void EndingFaces(Pack& pack, Cooking::KitchenGameManager& game, const List<std::pair<const char*, const char*>>& faces,
                 Vec2 at = {0, 120});
/// The ending's page: the frame behind the face at `faceAt`, the confetti and the burnt smoke.
void EndingPage(const Node& steps, Cooking::KitchenGameManager& game, Vec2 faceAt);

/// The cooking step's parts: the round button that feeds the flame, the flame itself, whose states grow it from
/// `low` to `high` of its size, the needle of a clock, and the cook who looks on, its moods' pictures named `stem` and
/// the state; `curious` adds the mood of a flame still too weak.
Node FireButton(const Node& page, const Ref<Object>& game, Vec2 at);
Node Flame(const Node& page, Vec2 at, float size, float low, float high);
Art NeedleArt();
Node Cook(const Node& page, const Figure& cook, Vec2 at, float size, const std::string& stem, bool curious);

/// The topping step: a round button for each picture, four to a row, and the undo and redo buttons at `undoAt`.
Node ToppingPage(const Node& steps, const Ref<Object>& game, const List<Art>& pictures, Vec2 undoAt);

/// A title of the kitchen: its words, their size and the picture's width.
struct Title {
    const char* name;
    const char* words;
    float size, width;
};
Ref<LocSpriteData> Titles(Pack& pack, Ink ink, const List<Title>& titles);

/// A topping's raw, baked and burnt pictures, named stem + "1", "2" and "3".
List<Ref<Sprite>> ToppingSprites(Pack& pack, const std::string& stem, const Art& raw);

/// A round picture button, for sauces and toppings: its child 0 is the highlight.
Node ChoiceButton(const Node& parent, const std::string& name, const Art& picture, const Ref<Object>& game,
                  const std::string& method, int index, float size);

/// The undo and redo buttons of a step.
void UndoRedo(const Node& page, const Ref<Object>& game, const std::string& undo, const std::string& redo, Vec2 at,
              Node* undoNode = nullptr, Node* redoNode = nullptr);

}

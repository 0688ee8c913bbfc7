#pragma once

#include "content/kit/node.h"
#include "engine/packages/text_asset.h"
#include "engine/video/video_clip.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/shark_sound_data.h"
#include "framework/sound/sound_data.h"

#include <any>
#include <functional>
#include <map>
#include <optional>

namespace Quorbel::Kit {

/// How a film is made: its size, length, and what is heard.
struct Filming {
    int width = 1280; ///< Pixels, even.
    int height = 720;
    int frameRate = 30; ///< A divisor of 60.
    float seconds = 4;
    std::optional<Sound> music; ///< Cut to the film's length.
    std::optional<Sound> line;  ///< Spoken over it.
    float lineAt = 0.5f;        ///< Seconds.
    Color background = Color::BLACK;
};

/// The package that a recipe is building: templates and assets under their keys, with all that they refer to.
class Pack {
public:
    /// The label of the package that is installed with the library. Its keys are resource paths.
    static constexpr const char* BUILT_IN = "builtin";

    explicit Pack(std::string label) : m_label(std::move(label)) {}

    const std::string& Label() const { return m_label; }
    const Map<std::string, Ref<Object>>& Entries() const { return m_entries; }

    /// The game's scene, under the key that the game player loads.
    Node Controller();
    /// A tree for a game to copy, reached through a field.
    Node Template(const std::string& name);
    /// A tree that is loaded by its key, and named after the key's last part.
    Node Keyed(const std::string& key);
    /// A built-in scene: its children are the scene's top objects.
    Node Scene(const std::string& name);
    /// An asset that is loaded by its key, and named after the key's last part.
    template <class T>
    Ref<T> Asset(const std::string& key) {
        const Ref<T> asset = Make<T>();
        asset->name = LastPart(key);
        Put(key, asset);
        return asset;
    }
    /// Throws when the key is taken.
    void Put(const std::string& key, Ref<Object> object);

    /// The pack's mesh with the same fields as `made`, or `made`, which becomes that: so that the copies of one model,
    /// a town's firs, a row of cars or a class of children, show one mesh, which the package holds and a game loads
    /// once. Nothing may change a mesh once it is shared.
    Ref<Quorbel::Mesh> SharedMesh(const Ref<Quorbel::Mesh>& made);
    /// Gives each mesh shown at or below `root` by SharedMesh.
    void ShareMeshes(const Ref<SceneObject>& root);

    /// For the kit's own verbs: one T for each pack, made on first use.
    template <class T>
    T& State() {
        std::any& slot = m_state[std::string(TypeName<T>())];
        return slot.has_value() ? std::any_cast<T&>(slot) : slot.emplace<T>();
    }

    // Pictures. `size` is the longer side of the picture's frame; 0 keeps the picture's own units.

    /// In world units, held by the picture's centre.
    Ref<Quorbel::Sprite> Sprite(const Art& art, float size = 0, const std::string& name = {});
    /// One for each picture, named `prefix` and its number from `first` when there is a prefix.
    List<Ref<Quorbel::Sprite>> Sprites(const std::vector<Art>& arts, float size = 0, const std::string& prefix = {},
                                       int first = 0);
    /// In canvas units, padded so that the picture's centre is the middle of an image. Slicing keeps `border`
    /// unstretched.
    Ref<Quorbel::Sprite> UiSprite(const Art& art, float size = 0, const std::string& name = {}, float border = 0);
    /// The picture's frame stretched over that many pixels: for painting, masks and meshes.
    Ref<Quorbel::Texture> Texture(const Art& art, int width, int height, const std::string& name = {});
    /// How many world units the camera shows from top to bottom (10 at first), so that later pictures are sharp, no
    /// larger than they need be, and backdrops fit.
    void SetViewHeight(float units);
    float ViewHeight();

    // Sound.

    /// One clip, for a field: `pack.Clip("right", Effect::Chime)`, `pack.Clip("hello", "Hello there!")`.
    Ref<SoundClip> Clip(const std::string& name, const Sound& sound);
    List<Ref<SoundClip>> Clips(const SoundList& sounds);
    /// A clip that is loaded by its key, and named after the key's last part.
    Ref<SoundClip> KeyedClip(const std::string& key, const Sound& sound);
    /// The clips of `GetBGMClip`, `GetSFXClip` and `GetCommonClip`. Throws when one name has two different sounds.
    Ref<SoundData> Sounds(const SoundList& music, const SoundList& effects, const SoundList& common = {});
    Ref<SharkSoundData> SharkSounds(const SoundList& music, const SoundList& effects, const SoundList& common = {});
    /// The clips of `GetLocAudioClip`, in order. A Spanish device hears the English of a line that `spanish` lacks.
    Ref<LocSoundData> Voices(const SoundList& english, const Map<std::string, std::string>& spanish = {});

    // Films.

    /// A short film of a scene of the kit, as a clip for a `VideoPlayer`: `build` fills the stage, which has a main
    /// camera 10 units high already, and its motions play as it is filmed. Cached by all that the film depends on.
    Ref<VideoClip> Film(const std::string& name, const Filming& filming, const std::function<void(Node stage)>& build);

    // Data.

    /// A text enciphered with the build's table key, for `EncipheredText::Read`:
    /// `pack.EncipheredText("CSV/CSVBalloonData", rows)`. Throws when there is no key: see `TableKey`.
    Ref<TextAsset> EncipheredText(const std::string& key, std::string_view text);
    /// The key material in the file that the environment's QUORBEL_TABLE_KEY_FILE names, which the build sets to its
    /// own. Throws when there is none.
    static std::string TableKey();

private:
    static std::string LastPart(const std::string& key);

    std::string m_label;
    Map<std::string, Ref<Object>> m_entries;
    std::map<std::string, std::any> m_state;
    std::map<std::string, Ref<Quorbel::Mesh>> m_meshes; ///< By their fields as a document holds them.
};

struct Recipe {
    std::string label;
    std::string file;
    void (*build)(Pack& pack);

    /// By label and then by file.
    static const std::vector<Recipe>& All();
    static bool Register(Recipe recipe);
};

}

/// Defines a function that adds to `pack`, the package of that label. Several recipes may add to one label.
#define RECIPE(label) QUORBEL_RECIPE_AT(label, __LINE__)
#define QUORBEL_RECIPE_AT(label, line) QUORBEL_RECIPE_NAMED(label, line)
#define QUORBEL_RECIPE_NAMED(label, line)                                                                              \
    static void BuildRecipe##line(::Quorbel::Kit::Pack& pack);                                                         \
    static const bool recipe##line = ::Quorbel::Kit::Recipe::Register({label, __FILE__, BuildRecipe##line});           \
    static void BuildRecipe##line(::Quorbel::Kit::Pack& pack)

/*
 * Keeps the entries of a package and the register of the recipes that fill it. Recipes register
 * themselves before main through the RECIPE macro and are later read, in order, from All. A
 * recipe's pack then gathers named objects under keys through Put. Alongside this the file merges
 * equal meshes and enciphers texts with a key taken from the environment.
 */
#include "content/kit/pack.h"

#include "engine/crypto/cipher.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/document.h"
#include "engine/store/files.h"

#include <cctype>
#include <cstdlib>

namespace Quorbel::Kit {
namespace {

std::vector<Recipe>& Recipes() {
    // Made on first use, because recipes in other source files register during static
    // initialisation, whose order between files is not fixed.
    static std::vector<Recipe> recipes;
    return recipes;
}

}

Node Pack::Controller() {
    return Keyed("gamecontroller_" + m_label);
}
Node Pack::Template(const std::string& name) {
    return {*this, SceneObject::CreateInert(name)};
}
Node Pack::Scene(const std::string& name) {
    return Keyed("scene:" + name);
}

Node Pack::Keyed(const std::string& key) {
    const Node root = Template(LastPart(key));
    Put(key, root.Object());
    return root;
}

void Pack::Put(const std::string& key, Ref<Object> object) {
    m_entries.Add(key, std::move(object));
}
std::string Pack::LastPart(const std::string& key) {
    // "CSV/CSVBalloonData" gives "CSVBalloonData". Without a slash, rfind returns npos, and adding
    // 1 wraps it to 0, which keeps the whole key.
    return key.substr(key.rfind('/') + 1);
}

// Writes the mesh out as bytes and uses them as a map key. The first mesh with given bytes is
// kept, and later equal ones get it back.
Ref<Quorbel::Mesh> Pack::SharedMesh(const Ref<Quorbel::Mesh>& made) {
    // The vertex lists are blobs, which a document names by their hashes.
    DocumentWriter writer;
    writer.keepBlob = [](const Blob& blob) { return Sha256(blob.Text()); };
    // A reference to another object has no address here to compare by, so such a mesh is refused.
    writer.addressOf = [](const Ref<Object>&) -> ObjectAddress { throw Error("a mesh to share refers to something"); };
    writer.WriteValue(Types::Save(*made));
    // The type's name comes first so that two types with equal fields stay apart.
    return m_meshes.try_emplace(std::string(Types::Of(*made).name) + writer.Bytes(), made).first->second;
}

void Pack::ShareMeshes(const Ref<SceneObject>& root) {
    for (const Ref<MeshRenderer>& renderer : root->GetAllInChildren<MeshRenderer>(Hidden::Include))
        if (renderer->mesh)
            renderer->mesh = SharedMesh(renderer->mesh);
}

const std::vector<Recipe>& Recipe::All() {
    return Recipes();
}

bool Recipe::Register(Recipe recipe) {
    // Inserting after equal entries keeps the list sorted and leaves recipes of one file in the
    // order in which they registered.
    const auto place = std::ranges::upper_bound(Recipes(), std::tie(recipe.label, recipe.file), {},
                                                [](const Recipe& other) { return std::tie(other.label, other.file); });
    Recipes().insert(place, std::move(recipe));
    // The value only gives the macro's static bool something to be initialised with.
    return true;
}

Ref<TextAsset> Pack::EncipheredText(const std::string& key, std::string_view text) {
    // The key is settled before the asset is made, so a failure puts no empty entry in the pack.
    const std::optional<Cipher::Key> cipher = Cipher::Derive(TableKey());
    if (!cipher)
        throw Error("The table key is not three runs of 32, 32 and 16 hexadecimal digits joined by ':'");
    const Ref<TextAsset> asset = Asset<TextAsset>(key);
    asset->bytes = Blob(Cipher::Encipher({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, *cipher));
    return asset;
}

std::string Pack::TableKey() {
    const char* path = std::getenv("QUORBEL_TABLE_KEY_FILE");
    std::string key = path && *path ? Files::Read(path, 1024).value_or("") : "";
    // A text file often ends in a newline, which is not part of the key. A file of nothing but
    // spaces ends as empty and throws below, like an unset variable or an unreadable file.
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
        key.pop_back();
    if (key.empty())
        throw Error("No table key: QUORBEL_TABLE_KEY_FILE names no file of key material");
    return key;
}

}

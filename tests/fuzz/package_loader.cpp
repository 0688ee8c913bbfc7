// Feeds the catalogue parser and the package loader. They may refuse anything with an `Error`, and do nothing worse.

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/packages/catalog.h"
#include "engine/packages/loaded_content.h"
#include "engine/packages/package.h"
#include "engine/packages/package_writer.h"
#include "engine/scene/component.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <random>

using namespace Quorbel;

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

/// The first byte of an input. Bare documents are zipped here, since mutations of an archive seldom pass its checksums.
enum Form : char { CATALOG, ARCHIVE, DOCUMENTS, FORM_COUNT };

constexpr std::string_view NEXT_DOCUMENT = "\xff\xfe\xfd";

std::string ArchiveOfDocuments(std::string_view text) {
    PackagePart part;
    for (size_t end = 0; end != text.npos && part.documents.size() < 10;) {
        end = text.find(NEXT_DOCUMENT);
        part.keys.push_back({std::to_string(part.documents.size()), static_cast<uint32_t>(part.documents.size())});
        part.documents.emplace_back(text.substr(0, end));
        if (end != text.npos)
            text.remove_prefix(end + NEXT_DOCUMENT.size());
    }
    part.blobs["b"] = "not a picture";
    return WritePackage({part});
}

/// Loads every key, and lets each template live for a moment as a game would.
void LoadAll(std::string archive) {
    Engine engine({.seed = 1, .lockstep = true});
    std::unique_ptr<Package> package = Package::OpenBytes("fuzzed", std::move(archive));
    for (const std::string& key : package->Keys()) {
        try {
            if (Ref<SceneObject> tree = package->Load(key).As<SceneObject>())
                tree->Copy();
        } catch (const Error&) {
        }
    }
    Engine::Step(2);
}

/// Puts in extreme numbers, stray references and list items: mutations of bytes seldom keep a document well-formed.
void Disturb(Value& value, const std::vector<Ref<Object>>& objects, std::minstd_rand& random) {
    constexpr int INTEGERS[] = {-1, 0, 1, 2, 7, 40, 100'000, INT_MAX, INT_MIN};
    constexpr float REALS[] = {0, -1, 1, 1e-30f, 1e9f, -1e30f, INFINITY};
    const Value integer = INTEGERS[random() % std::size(INTEGERS)], real = REALS[random() % std::size(REALS)];
    const Value reference = objects[random() % objects.size()];

    for (Value& item : value.Items())
        Disturb(item, objects, random);
    if (value.GetKind() == Value::Kind::Integer) {
        value = integer;
    } else if (value.GetKind() == Value::Kind::Real && random() % 2) {
        value = real;
    } else if (value.IsNull()) {
        value = reference;
    } else if (value.GetKind() == Value::Kind::List && value.Items().empty()) {
        Value pair = Value::EmptyList();
        pair.Items() = {real, real};
        const Value items[] = {integer, reference, pair, Value::EmptyRecord()};
        value.Items().assign(1 + random() % 4, items[random() % std::size(items)]);
    }
}

/// Sets about a third of the fields, and without asking the object whether it accepts them.
void DisturbFields(Object& object, const std::vector<Ref<Object>>& objects, std::minstd_rand& random) {
    FieldList fields;
    Types::Of(object).listFields(object, fields);
    const Value saved = fields.Save();
    for (size_t index = 0; index < saved.Items().size(); index++) {
        if (random() % 3 != 0)
            continue;
        Value before = Value::EmptyRecord();
        before.Add(saved.Names()[index], saved.Items()[index]);
        Value after = before;
        Disturb(after, objects, random);
        if (!Guard([&] { fields.Load(after); }))
            fields.Load(before);
    }
}

/// A well-formed input, with a few classes picked from all that content can name.
std::string Seed(unsigned seed) {
    LogCapture quiet;
    Engine engine;
    std::minstd_rand random(seed);
    std::vector<const TypeInfo*> types = Types::AllDeclared();
    Ref<SceneObject> root = SceneObject::CreateInert("root"), child = SceneObject::Create("child", root);
    std::map<std::string, Ref<Object>> objects = {{"0", root}};
    std::vector<Ref<Object>> made = {root, child};
    for (int count = 1; count <= 8; count++) {
        const TypeInfo& type = *types[random() % types.size()];
        if (type.create && type.isComponent) {
            made.push_back((random() % 2 ? root : child)->Add(type));
        } else if (type.create) {
            made.push_back(objects[std::to_string(count)] = Types::MakeAsset(type));
            LoadedContent::Keep({made.back()}); // So that a ring of them is freed.
        }
    }
    for (const Ref<Object>& object : made)
        DisturbFields(*object, made, random);

    PackagePart part = PackagePart::Save(objects);
    switch (random() % 8) {
    case 0:
        return char{CATALOG} + Catalog{{{"label", Sha256(""), 1, {"key"}}}}.Dump();
    case 1:
        return char{ARCHIVE} + WritePackage({part});
    }
    std::string input(1, DOCUMENTS);
    for (const std::string& document : part.documents)
        input += document + std::string(NEXT_DOCUMENT);
    return input.substr(0, input.size() - NEXT_DOCUMENT.size());
}

}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    if (seed % 3 == 0) {
        if (std::string input = Seed(seed); input.size() <= maxSize) {
            std::memcpy(data, input.data(), input.size());
            return input.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    LogCapture quiet;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        if (data[0] % FORM_COUNT == CATALOG)
            Catalog::Parse(input);
        else
            LoadAll(data[0] % FORM_COUNT == ARCHIVE ? std::string(input) : ArchiveOfDocuments(input));
    } catch (const Error&) {
    }
    return 0;
}

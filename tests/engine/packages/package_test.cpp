#include "engine/core/event.h"
#include "engine/core/packed_list.h"
#include "engine/packages/backend/zip.h"
#include "engine/packages/built_in.h"
#include "engine/packages/document.h"
#include "engine/packages/package.h"
#include "engine/scene/scenes.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

namespace Quorbel::PackageTest {

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

struct Lamp;

struct Plan : Asset {
    int64_t count = 0;
    double exact = 0;
    List<Vec2> places;
    Blob picture;
    Ref<Lamp> lamp;
    Ref<Plan> next;
    CONTENT_FIELDS(Plan, count, exact, places, picture, lamp, next)
};

struct Lamp : Component {
    Ref<Plan> plan;
    Ref<SceneObject> shade;
    Event<> onTap;
    int brightness = 0;
    CONTENT_FIELDS(Lamp, plan, shade, onTap)

    void Dim(int to) { brightness = to; }
    CONTENT_METHODS(Lamp, Dim)
};

struct Undeclared : Component {};

struct Track : Asset {
    PackedList<Vec3> points;
    PackedList<int> marks;
    CONTENT_FIELDS(Track, points, marks)
};

/// A data asset and a template that refer to each other.
Keyed LampContent() {
    auto plan = Make<Plan>();
    plan->count = std::numeric_limits<int64_t>::min();
    plan->exact = 0.1;
    plan->places = {{1.5f, -2}, {std::numeric_limits<float>::infinity(), 0}};
    plan->picture = Blob(std::string_view("a\0b", 3));

    auto room = SceneObject::CreateInert("room");
    SceneObject::Create("floor", room)->SetActive(false);
    auto lamp = SceneObject::Create("lamp", room)->Add<Lamp>();
    lamp->SetLocalPosition({1, 2, 3});
    lamp->shade = SceneObject::Create("shade", lamp->Owner());
    lamp->onTap.Bind(lamp, "Dim", 7);
    lamp->plan = plan;
    plan->lamp = lamp;
    return {{"plan", plan}, {"room", room}, {"scene:Room", room}};
}

class PackageFormat : public testing::Test {
protected:
    PackageFormat() {
        Keyed content = LampContent();
        archive = ArchiveOf(content);
        Files::Write(folder / "builtin.zip", archive);
    }

    TempDir folder;
    Engine engine{{.builtinPath = folder / "builtin.zip"}};
    std::string archive;
};

TEST_F(PackageFormat, KeepsFieldsTreesAndReferencesAndSharesThemBetweenLoads) {
    auto package = Package::OpenBytes("lamps", archive);
    auto plan = package->Load("plan").As<Plan>();
    auto room = package->Load("room").As<SceneObject>();

    EXPECT_EQ(plan->count, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(plan->exact, 0.1);
    EXPECT_EQ(plan->places[0], Vec2(1.5f, -2));
    EXPECT_TRUE(std::isinf(plan->places[1].x));
    EXPECT_EQ(plan->picture.Text(), std::string_view("a\0b", 3));
    EXPECT_TRUE(room->IsInert());
    EXPECT_FALSE(room->Child(0)->IsActiveSelf());
    EXPECT_TRUE(plan->lamp == room->Child(1)->Get<Lamp>());
    EXPECT_TRUE(plan->lamp->plan == plan);

    auto lamp = room->Copy()->GetInChildren<Lamp>();
    lamp->onTap();
    EXPECT_EQ(lamp->brightness, 7);
    EXPECT_EQ(lamp->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(lamp->shade->Path(), "room(Clone)/lamp/shade");
    EXPECT_EQ(ArchiveOf({{"plan", plan}, {"room", room}, {"scene:Room", room}}), archive);
}

TEST_F(PackageFormat, ContentInARingStaysWhileUsedAndGoesWithTheSceneAfter) {
    auto lamp = BuiltIn::Load<Plan>("plan")->lamp;
    Weak<Plan> plan = lamp->plan;
    auto changeScene = [] {
        auto builtIn = Scenes::SetSource([](const std::string&) { return SceneObject::CreateInert("empty"); });
        Scenes::Load("Empty");
        Engine::Step(2);
        Scenes::SetSource(builtIn);
    };

    changeScene();
    EXPECT_EQ(lamp->Parent()->name, "room");
    EXPECT_TRUE(lamp->plan->lamp == lamp);

    lamp = nullptr;
    changeScene();
    EXPECT_FALSE(plan);
    EXPECT_EQ(BuiltIn::Load<Plan>("plan")->lamp->Name(), "lamp");
}

TEST_F(PackageFormat, BuiltInResourcesAndScenes) {
    LogCapture log;
    EXPECT_FALSE(BuiltIn::Load<Plan>("nothing"));
    EXPECT_FALSE(BuiltIn::Load<Plan>("room"));
    EXPECT_EQ(BuiltIn::PathsUnder("scene:").Count(), 1);

    auto load = BuiltIn::LoadAsync<Plan>("plan");
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(Finish(load));

    Scenes::Load("Room");
    Engine::Step(2);
    EXPECT_TRUE(Scenes::Find("lamp/shade")->IsActive());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PackageFormat, RefusesToSaveWhatCouldNotBeLoaded) {
    auto root = SceneObject::CreateInert("root");
    root->Add<Undeclared>();
    EXPECT_THAT(ErrorOf([&] { ArchiveOf({{"a", root}}); }), HasSubstr("Undeclared has no CONTENT_FIELDS"));
    EXPECT_THAT(ErrorOf([&] { ArchiveOf({{"a", SceneObject::Create("live")}}); }), HasSubstr("\"live\""));
}

struct Breeder : Component {
    Ref<SceneObject> young;
    CONTENT_FIELDS(Breeder, young)

    void OnCreate() override {
        young->Copy();
        young->Copy();
    }
};

TEST_F(PackageFormat, ATemplateThatCopiesItselfIsAnErrorAndNoHang) {
    LogCapture log;
    auto root = SceneObject::CreateInert("rabbit");
    root->Add<Breeder>()->young = root;
    Package::OpenBytes("hutch", ArchiveOf({{"rabbit", root}}))->Load("rabbit").As<SceneObject>()->Copy();

    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("copies of \"rabbit")));
    EXPECT_LT(Scenes::Roots().Count(), 20);
    EXPECT_TRUE(SceneObject::CreateInert("other")->Copy());
}

Value RecordOf(const char* field, Value value) {
    Value record = Value::EmptyRecord();
    record.Add(field, std::move(value));
    return record;
}

TEST_F(PackageFormat, APackedListIsABlobThatEqualListsShareAndLoadsFromValuesToo) {
    auto track = Make<Track>(), same = Make<Track>();
    for (int index = 0; index < 1000; ++index)
        track->points.Add({float(index) / 7, -0.5f, index % 9 ? 1e30f : std::numeric_limits<float>::infinity()});
    track->marks = {1, -2, std::numeric_limits<int>::min()};
    same->points = track->points;
    const PackagePart part = PackagePart::Save({{"track", track}, {"same", same}});
    EXPECT_EQ(part.blobs.size(), 2u) << "the points once, the marks; no blob for none";
    EXPECT_LT(part.documents.at(0).size() + part.documents.at(1).size(), 400u);

    auto package = Package::OpenBytes("tracks", WritePackage({part}));
    const Ref<Track> loaded = package->Load("track").As<Track>(), other = package->Load("same").As<Track>();
    const auto sameBits = [](const auto& loaded, const auto& original) {
        return loaded.size() == original.size() &&
               std::memcmp(loaded.Data(), original.Data(), loaded.size() * sizeof(*loaded.Data())) == 0;
    };
    EXPECT_TRUE(sameBits(loaded->points, track->points));
    EXPECT_TRUE(sameBits(loaded->marks, track->marks));
    EXPECT_TRUE(sameBits(other->points, track->points));
    EXPECT_TRUE(other->marks.Empty());

    // A list of values, as content may hold it, loads as a list does; bytes that are no whole items are an error.
    Value point = Value::EmptyList(), points = Value::EmptyList();
    for (const double number : {1.5, 2.0, -3.0})
        point.Add(number);
    points.Add(point);
    auto plain = Make<Track>();
    Types::Load(*plain, RecordOf("points", points));
    EXPECT_TRUE((plain->points == List<Vec3>{Vec3{1.5f, 2, -3}}));
    EXPECT_THAT(ErrorOf([&] { Types::Load(*plain, RecordOf("marks", Blob(std::string_view("1234567")))); }),
                AllOf(HasSubstr("field \"marks\""), HasSubstr("7 bytes")));
}

TEST_F(PackageFormat, AMalformedDocumentIsAnErrorThatNamesTheFault) {
    const std::string plan(TypeName<Plan>()), lamp(TypeName<Lamp>()), object(TypeName<SceneObject>());
    const Value none = Value::EmptyRecord(), reference = Make<Plan>();
    Value binding = Value::EmptyList(), bindings = Value::EmptyList();
    binding.Items() = {Make<Plan>(), "Glow", {}};
    bindings.Add(binding);
    Value deep = none;
    std::vector<ObjectEntry> chain = {{object}};
    for (uint32_t level = 0; level < 200; level++) {
        deep = RecordOf("count", deep);
        chain.push_back({object, level});
    }

    const struct {
        const char* fault;
        std::vector<ObjectEntry> table;
        std::vector<Value> fields;
        ObjectAddress target;
    } CASES[] = {
        {"unknown type \"Ghost\"", {{"Ghost"}}, {none}},
        {"unknown field \"size\"", {{plan}}, {RecordOf("size", 1)}},
        {"field \"count\"", {{plan}}, {RecordOf("count", "three")}},
        {"field \"lamp\"", {{plan}}, {RecordOf("lamp", reference)}, {0, 0}},
        {"dangling reference", {{plan}}, {RecordOf("next", reference)}, {0, 1}},
        {"\"documents/0/4\" is missing", {{plan}}, {RecordOf("next", reference)}, {4, 0}},
        {"\"blobs/../lost\" is missing", {{plan}}, {RecordOf("picture", Blob(std::string_view("x")))}},
        {"no content method \"Glow\"", {{object}, {lamp}}, {none, RecordOf("onTap", bindings)}, {0, 1}},
        {"Lamp", {{lamp}}, {none}},
        {"Plan", {{object}, {plan}}, {none, none}},
        {"no scene object", {{object}, {lamp}, {object, 1}}, {none, none, none}},
        {"does not come before", {{object}, {object, 1}}, {none, none}},
        {"cut short", {{object}, {lamp}}, {none}},
        {"past its last object", {{plan}}, {none, none}},
        {"fields are too many or too deeply nested", {{plan}}, {deep}},
        {"objects are too deeply nested", chain, {}},
    };
    for (const auto& [fault, table, fields, target] : CASES) {
        DocumentWriter writer;
        writer.addressOf = [&](const Ref<Object>&) { return target; };
        writer.keepBlob = [](const Blob&) { return "../lost"; };
        writer.WriteTable(table);
        for (const Value& record : fields)
            writer.WriteValue(record);

        auto package = Package::OpenBytes("lamps", WritePackage({{{{"thing"}}, {writer.Bytes()}}}));
        EXPECT_THAT(ErrorOf([&] { package->Load("thing"); }),
                    AllOf(HasSubstr(fault), HasSubstr("\"lamps\""), HasSubstr("\"thing\"")));
        EXPECT_FALSE(package->InUse()) << fault;
    }
}

TEST_F(PackageFormat, ACutAlteredOrOversizedArchiveIsAnError) {
    auto failureOf = [](std::string bytes) {
        return ErrorOf([&] { Package::OpenBytes("lamps", bytes)->Load("plan"); });
    };
    for (size_t size = 0; size < archive.size(); size += 13)
        EXPECT_THAT(failureOf(archive.substr(0, size)), HasSubstr("\"lamps\"")) << size;

    std::string altered = archive;
    altered[altered.find("documents/0/0") + 20] ^= 1;
    EXPECT_THAT(failureOf(altered), HasSubstr("\"documents/0/0\" is damaged"));
    EXPECT_THAT(failureOf(WriteZip({{"index.json", R"({"format":2,"keys":[]})"}})), HasSubstr("index.json"));
    EXPECT_THAT(failureOf(WriteZip({{"index.json", std::string(3 << 20, ' ')}})), HasSubstr("too large"));
    EXPECT_THAT(failureOf(ArchiveWithTwinOf(LampContent())), HasSubstr("two entries named \"documents/0/0\""));
}

}

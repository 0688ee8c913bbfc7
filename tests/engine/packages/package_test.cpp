/*
 * Saves small object graphs into archives, loads them back and compares, then spoils archives in
 * many ways and checks the error texts. LampContent builds the graph that many tests use; the
 * fixture keeps its archive as bytes, for Package, and as a file, for BuiltIn. Malformed documents
 * are written by hand with DocumentWriter, since saving would not produce them. The ZIP tests find
 * header fields with NumberAt and DirectoryEntryOf and change them with SetNumber.
 */
#include "engine/core/background.h"
#include "engine/core/event.h"
#include "engine/core/packed_list.h"
#include "engine/packages/backend/zip.h"
#include "engine/packages/built_in.h"
#include "engine/packages/document.h"
#include "engine/packages/package.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_clip.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <future>

namespace Quorbel::PackageTest {

using namespace Testing;
using testing::AllOf;
using testing::HasSubstr;

// Declared ahead because Plan and Lamp refer to each other.
struct Lamp;

// Has fields of several kinds: whole and fractional numbers, a list, raw bytes, a reference to a
// component and one to an asset of its own type.
struct Plan : Asset {
    int64_t count = 0;
    double exact = 0;
    List<Vec2> places;
    Blob picture;
    Ref<Lamp> lamp;
    Ref<Plan> next;
    CONTENT_FIELDS(Plan, count, exact, places, picture, lamp, next)
};

// brightness is not among the content fields, so it is not saved, and a loaded lamp starts at 0.
// Dim is declared as a content method because a saved binding finds its method by name.
struct Lamp : Component {
    Ref<Plan> plan;
    Ref<SceneObject> shade;
    Event<> onTap;
    int brightness = 0;
    CONTENT_FIELDS(Lamp, plan, shade, onTap)

    void Dim(int to) { brightness = to; }
    CONTENT_METHODS(Lamp, Dim)
};

// Has no CONTENT_FIELDS, which makes saving an object that carries it an error.
struct Undeclared : Component {};

struct Track : Asset {
    PackedList<Vec3> points;
    PackedList<int> marks;
    CONTENT_FIELDS(Track, points, marks)
};

/// A data asset and a template that refer to each other.
Keyed LampContent() {
    // The values are ones that a careless format loses: the smallest 64-bit integer, a fraction
    // with no exact binary form, an infinity and a zero byte in the middle of the picture.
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
    // Closes a ring: the plan refers to the lamp and the lamp to the plan, so neither can be
    // loaded completely before the other.
    lamp->plan = plan;
    plan->lamp = lamp;
    // One object under two keys; the prefix "scene:" is what makes it loadable as the scene
    // "Room".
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
    // Made before the constructor's body writes the file it is given, so the built-in archive has
    // to be opened later than the engine's start.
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
    // The two loads must share their objects: the lamp reached through the plan is the very one in
    // the room, not an equal one.
    EXPECT_TRUE(plan->lamp == room->Child(1)->Get<Lamp>());
    EXPECT_TRUE(plan->lamp->plan == plan);

    // The copy's binding must call the copy's own lamp. Were it still bound to the template's,
    // this lamp's brightness would stay 0.
    auto lamp = room->Copy()->GetInChildren<Lamp>();
    lamp->onTap();
    EXPECT_EQ(lamp->brightness, 7);
    EXPECT_EQ(lamp->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(lamp->shade->Path(), "room(Clone)/lamp/shade");
    // Saving what was loaded gives the same bytes again, which also shows that working with the
    // copy did not change the template.
    EXPECT_EQ(ArchiveOf({{"plan", plan}, {"room", room}, {"scene:Room", room}}), archive);
}

TEST_F(PackageFormat, ContentInARingStaysWhileUsedAndGoesWithTheSceneAfter) {
    // Holds only the lamp; the room above it and the plan beside it have to stay alive through it.
    auto lamp = BuiltIn::Load<Plan>("plan")->lamp;
    Weak<Plan> plan = lamp->plan;
    // Replaces the source of scenes by one that gives an empty object, changes to it over two
    // frames and puts the old source back.
    auto changeScene = [] {
        auto builtIn = Scenes::SetSource([](const std::string&) { return SceneObject::CreateInert("empty"); });
        Scenes::Load("Empty");
        Engine::Step(2);
        Scenes::SetSource(builtIn);
    };

    changeScene();
    EXPECT_EQ(lamp->Parent()->name, "room");
    EXPECT_TRUE(lamp->plan->lamp == lamp);

    // With the last outside reference gone, plan and lamp still refer to each other, so counting
    // references alone would keep them. The weak reference must be empty after the next change of
    // scene, and a later load must give them anew.
    lamp = nullptr;
    changeScene();
    EXPECT_FALSE(plan);
    EXPECT_EQ(BuiltIn::Load<Plan>("plan")->lamp->Name(), "lamp");
}

TEST_F(PackageFormat, BuiltInResourcesAndScenes) {
    LogCapture log;
    EXPECT_FALSE(BuiltIn::Load<Plan>("nothing"));
    // An object of another type than the one asked for gives null, just as a missing key does, and
    // neither logs an error.
    EXPECT_FALSE(BuiltIn::Load<Plan>("room"));
    EXPECT_EQ(BuiltIn::PathsUnder("scene:").Count(), 1);

    auto load = BuiltIn::LoadAsync<Plan>("plan");
    EXPECT_FALSE(load.IsDone());
    EXPECT_TRUE(Finish(load));

    Scenes::Load("Room");
    Engine::Step(2);
    // The saved room is inert, but as a scene its objects are live.
    EXPECT_TRUE(Scenes::Find("lamp/shade")->IsActive());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PackageFormat, RefusesToSaveWhatCouldNotBeLoaded) {
    auto root = SceneObject::CreateInert("root");
    root->Add<Undeclared>();
    EXPECT_THAT(ErrorOf([&] { ArchiveOf({{"a", root}}); }), HasSubstr("Undeclared has no CONTENT_FIELDS"));
    // Only inert objects can be saved; the message names the live one.
    EXPECT_THAT(ErrorOf([&] { ArchiveOf({{"a", SceneObject::Create("live")}}); }), HasSubstr("\"live\""));
}

// Each copy makes two more as it is created, so with itself as the young the number would double
// at each level without end.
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
    // The template refers to itself, which saving and loading must keep for the copies to go on.
    root->Add<Breeder>()->young = root;
    Package::OpenBytes("hutch", ArchiveOf({{"rabbit", root}}))->Load("rabbit").As<SceneObject>()->Copy();

    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("copies of \"rabbit")));
    EXPECT_LT(Scenes::Roots().Count(), 20);
    // The limit must not stay in force once it was hit: an unrelated template can still be copied.
    EXPECT_TRUE(SceneObject::CreateInert("other")->Copy());
}

Value RecordOf(const char* field, Value value) {
    Value record = Value::EmptyRecord();
    record.Add(field, std::move(value));
    return record;
}

// Checks how packed lists are saved, how they come back and which other forms they accept.
TEST_F(PackageFormat, APackedListIsABlobThatEqualListsShareAndLoadsFromValuesToo) {
    auto track = Make<Track>(), same = Make<Track>();
    // Each ninth point has an infinite z, which a comparison of bits carries through unharmed.
    for (int index = 0; index < 1000; ++index)
        track->points.Add({float(index) / 7, -0.5f, index % 9 ? 1e30f : std::numeric_limits<float>::infinity()});
    track->marks = {1, -2, std::numeric_limits<int>::min()};
    same->points = track->points;
    // The 1000 points take 12,000 bytes, yet the two documents together stay under 400: they hold
    // only references to the blobs. Both tracks share one blob for equal points, the marks take
    // the second, and the empty list takes none.
    const PackagePart part = PackagePart::Save({{"track", track}, {"same", same}});
    EXPECT_EQ(part.blobs.size(), 2u) << "the points once, the marks; no blob for none";
    EXPECT_LT(part.documents.at(0).size() + part.documents.at(1).size(), 400u);

    auto package = Package::OpenBytes("tracks", WritePackage({part}));
    const Ref<Track> loaded = package->Load("track").As<Track>(), other = package->Load("same").As<Track>();
    // Compares the memory itself, so a number that changed in its last bit would show.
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
    // One point as a list of three numbers, which the load must turn into one Vec3.
    for (const double number : {1.5, 2.0, -3.0})
        point.Add(number);
    points.Add(point);
    auto plain = Make<Track>();
    Types::Load(*plain, RecordOf("points", points));
    EXPECT_TRUE((plain->points == List<Vec3>{Vec3{1.5f, 2, -3}}));
    // Seven bytes cannot be divided into whole ints, so they are refused rather than rounded down
    // to one.
    EXPECT_THAT(ErrorOf([&] { Types::Load(*plain, RecordOf("marks", Blob(std::string_view("1234567")))); }),
                AllOf(HasSubstr("field \"marks\""), HasSubstr("7 bytes")));
}

// Each case writes one document and names the words that its error must contain.
TEST_F(PackageFormat, AMalformedDocumentIsAnErrorThatNamesTheFault) {
    const std::string plan(TypeName<Plan>()), lamp(TypeName<Lamp>()), object(TypeName<SceneObject>());
    // The Plan only marks a place for a reference: what is written is the target that the case's
    // addressOf returns.
    const Value none = Value::EmptyRecord(), reference = Make<Plan>();
    Value binding = Value::EmptyList(), bindings = Value::EmptyList();
    binding.Items() = {Make<Plan>(), "Glow", {}};
    bindings.Add(binding);
    // Grows two structures 200 levels deep, a record within records and a chain of objects in
    // which each is the child of the one before it.
    Value deep = none;
    std::vector<ObjectEntry> chain = {{object}};
    for (uint32_t level = 0; level < 200; level++) {
        deep = RecordOf("count", deep);
        chain.push_back({object, level});
    }

    // An entry's number is the index of its parent, so {object, 1} at index 1 names itself and
    // does not come before. A target is a document and an object in it: {0, 1} points past a table
    // of one, {4, 0} to a document that is not there, and {0, 0} to a Plan where a Lamp belongs.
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
        // Becomes the name "blobs/../lost", which no entry of the archive has.
        writer.keepBlob = [](const Blob&) { return "../lost"; };
        writer.WriteTable(table);
        for (const Value& record : fields)
            writer.WriteValue(record);

        // Read by the load, and read ahead.
        for (const bool ahead : {false, true}) {
            auto package = Package::OpenBytes("lamps", WritePackage({{{{"thing"}}, {writer.Bytes()}}}));
            if (ahead)
                package->ReadAhead("thing");
            // A fault met while reading ahead is not reported there: it must come up at the load,
            // with the same text, naming both the package and the key.
            EXPECT_THAT(ErrorOf([&] { package->Load("thing"); }),
                        AllOf(HasSubstr(fault), HasSubstr("\"lamps\""), HasSubstr("\"thing\"")));
            // A failed load may not leave half-made objects that keep the package in use.
            EXPECT_FALSE(package->InUse()) << fault;
        }
    }
}

TEST_F(PackageFormat, DocumentsReadAheadLoadAsTheyWouldHaveWithTheirReferencesAndRings) {
    // Reads some keys ahead, loads one first and then the others, and saves the result. The bytes
    // must equal the archive whatever was read ahead and whichever document came first.
    const auto loaded = [&](std::vector<std::string> ahead, const std::string& first) {
        auto package = Package::OpenBytes("lamps", archive);
        for (const std::string& key : ahead)
            package->ReadAhead(key);
        Engine::Step();
        Keyed objects = {{first, package->Load(first)}};
        // emplace leaves a key that is already there, so the first object stays as loaded.
        for (const std::string& key : {"plan", "room"})
            objects.emplace(key, package->Load(key));
        // The fixture's archive has the room under both keys, so the comparison needs both.
        objects.emplace("scene:Room", objects.at("room"));
        return ArchiveOf(objects);
    };
    EXPECT_EQ(loaded({"room"}, "room"), archive);
    EXPECT_EQ(loaded({"room"}, "plan"), archive); // Taken by the load of the document that refers to it.
    EXPECT_EQ(loaded({"plan", "room"}, "plan"), archive);
    // Asking twice for a key, or for one that does not exist, must change nothing and raise no
    // error.
    EXPECT_EQ(loaded({"room", "room", "nothing"}, "room"), archive);
}

TEST_F(PackageFormat, ADocumentReadAheadAndThoseItRefersToNeedTheArchiveNoMore) {
    auto plan = Make<Plan>(), next = Make<Plan>();
    plan->count = 5;
    plan->places = {{1, 2}, {3, 4}};
    plan->next = next;
    next->count = 6;
    const std::string path = folder / "plan.zip";
    // The pass without reading ahead shows that emptying the file really takes the content away,
    // so the other pass can only succeed from memory.
    for (const bool ahead : {false, true}) {
        Files::Write(path, ArchiveOf({{"plan", plan}, {"next", next}}));
        auto package = Package::OpenFile("plans", path);
        if (ahead)
            package->ReadAhead("plan");
        // Once the work asked for before has ended.
        std::promise<void> behind;
        // Counts on background work being done in the order it was asked for: when this sets the
        // promise, the reading ahead is over.
        Background::Run([&] { behind.set_value(); });
        behind.get_future().wait();
        std::filesystem::resize_file(path, 0);
        if (!ahead) {
            EXPECT_THAT(ErrorOf([&] { package->Load("plan"); }), HasSubstr("\"plans\""));
            continue;
        }
        const Ref<Plan> read = package->Load("plan").As<Plan>();
        // Only "plan" was asked for; "next" had to be read along with it, because the plan refers
        // to it.
        ASSERT_TRUE(read && read->next);
        EXPECT_EQ(read->count, 5);
        EXPECT_EQ(read->places, plan->places);
        EXPECT_EQ(read->next->count, 6);
    }
}

TEST_F(PackageFormat, ALongChainReadAheadInPartLoadsWhole) {
    // More documents than are read ahead: the load reads the rest itself.
    constexpr int LENGTH = 1500;
    Keyed chain;
    Ref<Plan> next;
    // Built from the end, so that each plan's successor exists before it; p0 comes last.
    for (int link = LENGTH - 1; link >= 0; --link) {
        auto plan = Make<Plan>();
        plan->count = link;
        plan->next = next;
        // The assignment both passes the plan to emplace and keeps it as the successor for the
        // next round.
        chain.emplace(Format("p{}", link), next = plan);
    }
    const std::string bytes = ArchiveOf(chain);
    for (const bool ahead : {false, true}) {
        auto package = Package::OpenBytes("chain", bytes);
        if (ahead)
            package->ReadAhead("p0");
        Engine::Step();
        int links = 0;
        // Each link holds its own position, so a document that was skipped, repeated or mixed up
        // fails at once.
        for (Ref<Plan> plan = package->Load("p0").As<Plan>(); plan; plan = plan->next, ++links)
            ASSERT_EQ(plan->count, links) << ahead;
        EXPECT_EQ(links, LENGTH) << ahead;
    }
}

TEST_F(PackageFormat, ACutAlteredOrOversizedArchiveIsAnError) {
    // Opens and loads together, since a fault may be found at either step.
    auto failureOf = [](std::string bytes) {
        return ErrorOf([&] { Package::OpenBytes("lamps", bytes)->Load("plan"); });
    };
    // Cuts the archive at lengths 0, 13, 26 and so on; each must end in an error that names the
    // package, the empty one included.
    for (size_t size = 0; size < archive.size(); size += 13)
        EXPECT_THAT(failureOf(archive.substr(0, size)), HasSubstr("\"lamps\"")) << size;

    std::string altered = archive;
    // The name is 13 characters long, so this byte lies 7 past its end. Flipping one bit must be
    // noticed as damage.
    altered[altered.find("documents/0/0") + 20] ^= 1;
    EXPECT_THAT(failureOf(altered), HasSubstr("\"documents/0/0\" is damaged"));
    EXPECT_THAT(failureOf(WriteZip({{"index.json", R"({"format":2,"keys":[]})"}})), HasSubstr("index.json"));
    // Three MiB of spaces pack into very little, so it is the unpacked size that has to be
    // limited.
    EXPECT_THAT(failureOf(WriteZip({{"index.json", std::string(3 << 20, ' ')}})), HasSubstr("too large"));
    EXPECT_THAT(failureOf(ArchiveWithTwinOf(LampContent())), HasSubstr("two entries named \"documents/0/0\""));
}

/// A number of `bytes` little-endian bytes at `at`, read or written.
uint64_t NumberAt(const std::string& archive, size_t at, int bytes) {
    // Goes from the last byte to the first: the bytes 34 12 give 0x1234. The cast to uint8_t keeps
    // bytes above 0x7F from turning negative and filling the upper bits.
    uint64_t value = 0;
    for (int index = bytes; index-- > 0;)
        value = value << 8 | uint8_t(archive[at + size_t(index)]);
    return value;
}
// Writes only the lowest `bytes` bytes and drops the rest, so a sum that wrapped around, such as a
// field plus uint64_t(-1), still comes out one lower.
void SetNumber(std::string& archive, size_t at, int bytes, uint64_t value) {
    for (int index = 0; index < bytes; ++index, value >>= 8)
        archive[at + size_t(index)] = char(value & 0xFF);
}
std::string Number(int bytes, uint64_t value) {
    std::string number(size_t(bytes), '\0');
    SetNumber(number, 0, bytes, value);
    return number;
}

/// Where the directory's record of the entry `name` starts; the archive has no comment.
size_t DirectoryEntryOf(const std::string& archive, const std::string& name) {
    // The end record is the last 22 bytes when there is no comment, and the directory's place
    // stands 6 bytes before the end.
    size_t at = NumberAt(archive, archive.size() - 6, 4);
    // The length is compared too, as a name may be the start of a longer one. The search has no
    // end of its own, so the entry has to exist.
    while (archive.compare(at + 46, name.size(), name) != 0 || NumberAt(archive, at + 28, 2) != name.size())
        at += 46 + NumberAt(archive, at + 28, 2) + NumberAt(archive, at + 30, 2) + NumberAt(archive, at + 32, 2);
    return at;
}

/// The same archive as a writer of large archives lays it out: each entry's place in the extra field of 64 bits, and
/// the directory's in the end record of 64 bits.
std::string AsZip64(const std::string& archive) {
    // The number of entries stands 12 bytes before the end.
    const size_t count = NumberAt(archive, archive.size() - 12, 2),
                 directoryAt = NumberAt(archive, archive.size() - 6, 4);
    std::string directory;
    for (size_t at = directoryAt, index = 0; index < count; ++index) {
        const size_t name = NumberAt(archive, at + 28, 2), extra = NumberAt(archive, at + 30, 2),
                     comment = NumberAt(archive, at + 32, 2);
        std::string entry = archive.substr(at, 46 + name + extra);
        // The added field takes 12 bytes: two for its id, two for its length and eight for the
        // place.
        SetNumber(entry, 30, 2, extra + 12);
        // All bits set tells a reader that the real place is in the extra field. The entries' own
        // data does not move, so the old places stay right.
        SetNumber(entry, 42, 4, 0xFFFFFFFF);
        directory += entry + Number(2, 1) + Number(2, 8) + Number(8, NumberAt(archive, at + 42, 4)) +
                     archive.substr(at + 46 + name + extra, comment);
        at += 46 + name + extra + comment;
    }
    // The 64-bit end record follows the rewritten directory directly, and the locator after it has
    // to point here.
    const size_t zip64At = directoryAt + directory.size();
    // 44 is the record's length without its first 12 bytes, the signature and the length itself.
    // The old end record still comes last, with its counts, size and place all set to ones to send
    // the reader to the new one.
    return archive.substr(0, directoryAt) + directory + Number(4, 0x06064b50) + Number(8, 44) + Number(4, 45) +
           Number(8, 0) + Number(8, count) + Number(8, count) + Number(8, directory.size()) + Number(8, directoryAt) +
           Number(4, 0x07064b50) + Number(4, 0) + Number(8, zip64At) + Number(4, 1) + Number(4, 0x06054b50) +
           Number(4, 0) + Number(4, 0xFFFFFFFF) + Number(4, 0xFFFFFFFF) + Number(4, 0xFFFFFFFF) + Number(2, 0);
}

TEST_F(PackageFormat, AClipLeavesItsFileStoredUntilHeldWhereOtherFieldsHoldTheirBytesFromTheLoad) {
    Keyed content = LampContent();
    content["film"] = VideoClip::FromBytes("film", Blob(std::string_view("frames")));
    auto package = Package::OpenBytes("lamps", ArchiveOf(content));
    const auto clip = package->Load("film").As<VideoClip>();
    const auto plan = package->Load("plan").As<Plan>();

    EXPECT_FALSE(plan->picture.IsStored());
    ASSERT_TRUE(clip->File().IsStored());
    // The size is known from the archive without reading the bytes.
    EXPECT_EQ(clip->File().Size(), 6u);
    EXPECT_EQ(clip->File().Held().Text(), "frames");
    // The package may go before the clip does.
    package.reset();
    // The first Held was a temporary and has let its bytes go, so the clip itself must keep what
    // it needs to read them again.
    EXPECT_EQ(clip->File().Held().Text(), "frames");
}

TEST(StoredBlob, IsReadWhileHeldAndAgainOnceLetGoAndKeptOnceItsBytesAreAskedFor) {
    int reads = 0;
    // The reader counts its calls, so the checks can tell a new read from bytes that are shared.
    const Blob stored = Blob::Stored(3, [&] {
        ++reads;
        return std::vector<std::uint8_t>{'a', 'b', 'c'};
    });
    EXPECT_EQ(stored.Size(), 3u);
    EXPECT_EQ(reads, 0);
    {
        const Blob held = stored.Held();
        // A copy of the blob shares what is being held, so two holders at once cost one read.
        const Blob again = Blob(stored).Held();
        EXPECT_FALSE(held.IsStored());
        EXPECT_EQ(again.Data(), held.Data());
        EXPECT_EQ(reads, 1);
    }
    // Both holders are gone, so this reads a second time and lets go again at the end of the
    // statement.
    EXPECT_EQ(stored.Held().Text(), "abc");
    EXPECT_EQ(reads, 2);
    // Asking the blob itself for its bytes reads a third time but keeps them, so the Held below
    // gives the same memory without a fourth read.
    EXPECT_EQ(stored.Text(), "abc");
    EXPECT_EQ(stored.Held().Data(), stored.Data());
    EXPECT_EQ(reads, 3);

    // The reader must give exactly the length promised, as Size has already told it to callers.
    const Blob shorter = Blob::Stored(4, [] { return std::vector<std::uint8_t>{'a'}; });
    EXPECT_THAT(ErrorOf([&] { shorter.Held(); }), HasSubstr("1 long where 4 were stored"));
    const Blob lost = Blob::Stored(1, []() -> std::vector<std::uint8_t> { throw Error("the disk is gone"); });
    EXPECT_THAT(ErrorOf([&] { lost.Held(); }), HasSubstr("the disk is gone"));
}

TEST(ZipArchive, ReadsEachEntryWholeAndRefusesOneThatIsNotWhatTheDirectorySays) {
    // Bytes that deflate to more than the piece read from a file at a time, and a picture, which is stored as it is.
    std::string large(300'000, '\0');
    for (size_t index = 0; index < large.size(); ++index)
        large[index] = char((index * 2654435761u) >> 13);
    const std::string picture = "\x89PNG not really a picture", empty;
    const std::string archive = WriteZip({{"large", large}, {"picture", picture}, {"empty", empty}});
    // Where the entry's own header starts, as the directory gives it.
    const auto local = [&](const std::string& name) {
        return size_t(NumberAt(archive, DirectoryEntryOf(archive, name) + 42, 4));
    };

    TempDir folder;
    // Reads the same bytes from a file and from memory and expects the same message from both.
    // ErrorOf gives "no error" when nothing was thrown.
    const auto failure = [&](const std::string& bytes, const std::string& name, int64_t maxBytes = 1 << 20) {
        Files::Write(folder / "archive.zip", bytes);
        std::string fromFile = ErrorOf([&] { ZipReader::OpenFile(folder / "archive.zip")->Read(name, maxBytes); });
        std::string fromBytes = ErrorOf([&] { ZipReader::OpenBytes(bytes)->Read(name, maxBytes); });
        EXPECT_EQ(fromFile, fromBytes) << name;
        return fromBytes;
    };
    // Both layouts of the directory must lead to the same contents and the same errors.
    for (const std::string& whole : {archive, AsZip64(archive)}) {
        auto reader = ZipReader::OpenBytes(whole);
        EXPECT_EQ(reader->Read("large", 1 << 20), large);
        EXPECT_EQ(reader->Read("picture", 100), picture);
        // A limit of 0 is enough for an entry of no bytes: the limit itself is still allowed.
        EXPECT_EQ(reader->Read("empty", 0), empty);
        Files::Write(folder / "archive.zip", whole);
        EXPECT_EQ(ZipReader::OpenFile(folder / "archive.zip")->Read("large", 1 << 20), large);
        EXPECT_EQ(failure(whole, "lamp"), "the entry \"lamp\" is missing");
        EXPECT_EQ(failure(whole, "large", 1000), "the entry \"large\" is too large");
    }

    struct Fault {
        const char* what;
        std::string entry;
        std::function<void(std::string&)> make;
        const char* error;
    };
    // Makes a change that adds `by` to one field of an entry's directory record. The position and
    // old value come from the unaltered archive, so the changes do not depend on one another.
    const auto directory = [&](const std::string& name, size_t field, int bytes, int64_t by) {
        return [=, &archive](std::string& altered) {
            const size_t at = DirectoryEntryOf(archive, name) + field;
            SetNumber(altered, at, bytes, NumberAt(archive, at, bytes) + uint64_t(by));
        };
    };
    // The numbers are places in the directory record: 8 the flags, whose lowest bit means
    // encrypted, 10 the compression, 16 the checksum, 20 the packed size, 24 the unpacked size and
    // 42 the place of the entry's own header.
    const Fault FAULTS[] = {
        {"a packed byte changed", "large", [&](std::string& a) { a[local("large") + 5000] ^= 0x20; }, "damaged"},
        {"a stored byte changed", "picture", [&](std::string& a) { a[a.find("not really")] ^= 1; }, "damaged"},
        {"longer than it says", "large", directory("large", 24, 4, -1), "damaged"},
        {"shorter than it says", "large", directory("large", 24, 4, 1), "damaged"},
        {"stored, shorter than it says", "picture", directory("picture", 24, 4, 1), "damaged"},
        {"its checksum wrong", "empty", directory("empty", 16, 4, 1), "damaged"},
        {"packed bytes beyond the end", "large", directory("large", 20, 4, 1 << 20), "damaged"},
        {"its header elsewhere", "large", directory("large", 42, 4, 1), "damaged"},
        {"an unknown compression", "large", directory("large", 10, 2, 1), "can't be opened"},
        {"encrypted", "picture", directory("picture", 8, 2, 1), "can't be opened"},
    };
    for (const Fault& fault : FAULTS) {
        std::string altered = archive;
        fault.make(altered);
        EXPECT_THAT(failure(altered, fault.entry), AllOf(HasSubstr("\"" + fault.entry + "\""), HasSubstr(fault.error)))
            << fault.what;
        // The harm must stay with its entry: another one in the same archive still reads without
        // an error.
        EXPECT_EQ(failure(altered, "picture" == fault.entry ? "empty" : "picture"), "no error") << fault.what;
    }
    // What the directory says of its entries together is checked as it is opened.
    std::string beyond = archive;
    // Adds 512 MiB to one entry's unpacked size, which must be refused on opening, before anything
    // is unpacked.
    directory("large", 24, 4, 512 << 20)(beyond);
    EXPECT_THAT(ErrorOf([&] { ZipReader::OpenBytes(beyond); }), HasSubstr("too large when unpacked"));
    std::string cut = archive;
    // Both counts in the end record, at 14 and 12 bytes from the end, now say 4 while the
    // directory holds 3 entries.
    SetNumber(cut, cut.size() - 14, 2, 4);
    SetNumber(cut, cut.size() - 12, 2, 4);
    EXPECT_THAT(ErrorOf([&] { ZipReader::OpenBytes(cut); }), HasSubstr("damaged"));
}

}

#include "content/builder/content_builder.h"
#include "engine/packages/package.h"
#include "engine/scene/scene_object.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

#include <csignal>

namespace Quorbel::Builder {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Job Making(std::string label, std::string key, std::string name = "thing") {
    return {label, "maker of " + key + " " + name, [=] { return Keyed{{key, SceneObject::CreateInert(name)}}; }};
}

class ContentBuilder : public testing::Test {
protected:
    std::vector<std::string> Build(std::vector<Job> jobs) {
        return BuildContent(std::move(jobs), {folder / "content", folder / "builtin.zip", 2});
    }
    std::string CatalogText() { return Files::Read(folder / "content/catalog.json").value_or(""); }
    std::string ArchivePath(int place) {
        return folder / ("content/" + Catalog::Parse(CatalogText()).entries.at(place).Path());
    }

    TempDir folder;
};

TEST_F(ContentBuilder, JoinsRecipesByLabelAndRewritesOnlyWhatChanged) {
    Job a1 = Making("lb_a", "a1"), a2 = Making("lb_a", "a2", "second"), b = Making("lb_b", "b");
    Job x = Making("builtin", "x"), y = Making("builtin", "y");
    ASSERT_THAT(Build({a1, a2, b, x, y}), IsEmpty());
    {
        Engine engine;
        EXPECT_EQ(Package::OpenFile("a", ArchivePath(0))->Load("a2").As<SceneObject>()->name, "second");
        EXPECT_THAT(Package::OpenFile("builtin", folder / "builtin.zip")->Keys(), ElementsAre("x", "y"));
    }

    std::string catalog = CatalogText(), oldB = ArchivePath(1);
    std::filesystem::remove_all(folder / "content");
    ASSERT_THAT(Build({y, b, a2, x, a1}), IsEmpty());
    EXPECT_EQ(CatalogText(), catalog);

    auto written = std::filesystem::last_write_time(ArchivePath(0));
    ASSERT_THAT(Build({a1, a2, Making("lb_b", "b", "changed")}), IsEmpty());
    EXPECT_EQ(std::filesystem::last_write_time(ArchivePath(0)), written);
    EXPECT_TRUE(Files::IsFile(ArchivePath(1)));
    EXPECT_FALSE(Files::IsFile(oldB));
}

TEST_F(ContentBuilder, NamesWhatFailsAndKeepsTheLastGoodContent) {
    ASSERT_THAT(Build({Making("lb_a", "a")}), IsEmpty());
    std::string catalog = CatalogText();

    const std::pair<Job, const char*> CASES[] = {
        {{"lb_b", "culprit", []() -> Keyed { throw Error("no such picture"); }}, "no such picture"},
        {{"lb_b", "culprit", [] { return Log::Error("a complaint"), Keyed(); }}, "a complaint"},
        {{"lb_b", "culprit", [] { return std::raise(SIGKILL), Keyed(); }}, "crashed"},
        {{"lb_a", "culprit", Making("lb_a", "a").make}, "make \"a\""},
    };
    for (const auto& [job, reason] : CASES) {
        EXPECT_THAT(Build({Making("lb_a", "a", "changed"), job}),
                    ElementsAre(AllOf(HasSubstr("culprit"), HasSubstr(reason))));
        EXPECT_EQ(CatalogText(), catalog);
        EXPECT_TRUE(Files::IsFile(ArchivePath(0)));
    }
}

}
}

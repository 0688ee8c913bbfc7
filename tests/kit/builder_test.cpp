#include "content/builder/code_digests.h"
#include "content/builder/content_builder.h"
#include "engine/packages/package.h"
#include "engine/scene/scene_object.h"
#include "tests/support/kit_cache.h"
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

/// The jobs' results are kept in a cache of the test's own.
class ReusingBuilder : public ContentBuilder {
protected:
    static Job Coded(Job job, std::string code = "code") { return job.code = code, job; }
    static Job Failing(Job job) {
        job.make = []() -> Keyed { throw Error("it ran again"); };
        return job;
    }

private:
    OwnKitCache m_cache;
};

TEST_F(ReusingBuilder, TakesWhatTheSameCodeGaveAndRunsWhatChanged) {
    // Two recipes of one file have the same name.
    Job a = Coded(Making("lb_a", "a")), x = Coded(Making("builtin", "x"));
    Job y = Coded({"builtin", x.name, [] { return Keyed{{"y", SceneObject::CreateInert("thing")}}; }});
    ASSERT_THAT(Build({a, x, y}), IsEmpty());
    std::string catalog = CatalogText();

    EXPECT_THAT(Build({Failing(a), Failing(x), Failing(y)}), IsEmpty());
    EXPECT_EQ(CatalogText(), catalog);
    {
        Engine engine;
        EXPECT_THAT(Package::OpenFile("builtin", folder / "builtin.zip")->Keys(), ElementsAre("x", "y"));
    }

    const Job CHANGED[] = {Coded(Failing(a), "new code"), Failing(Making("lb_a", "a")),
                           Coded(Failing(Making("lb_a", "a", "other")))};
    for (const Job& job : CHANGED)
        EXPECT_THAT(Build({job, x, y}), ElementsAre(HasSubstr("it ran again")));

    // An archive that is gone is made again.
    std::filesystem::remove(ArchivePath(0));
    EXPECT_THAT(Build({Failing(a), x, y}), ElementsAre(HasSubstr("it ran again")));
    ASSERT_THAT(Build({a, x, y}), IsEmpty());
    EXPECT_EQ(CatalogText(), catalog);
}

TEST(CodeDigests, ARecipeHangsOnTheSharedCodeAndItsFamilysAlone) {
    TempDir folder;
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        ASSERT_TRUE(Files::Write(folder / name, bytes));
    };
    write("shared.o", "1");
    write("a.cpp.o", "2");
    write("content/fa/recipe.cpp.o", "3");
    write("content/fb/recipe.cpp.o", "4");
    write("content/shared/recipe.cpp.o", "5");
    write("list", Format("- {0}/shared.o\nfa {0}/a.cpp.o\nfa {0}/content/fa/recipe.cpp.o\n"
                         "fb {0}/content/fb/recipe.cpp.o\n- {0}/content/shared/recipe.cpp.o\n",
                         folder.Path()));
    const char* FILES[] = {"content/fa/recipe.cpp", "content/fb/recipe.cpp", "content/shared/recipe.cpp",
                           "content/fc/recipe.cpp"};
    auto digests = [&] {
        CodeDigests code(folder / "list");
        std::vector<std::string> all;
        for (const char* file : FILES)
            all.push_back(code.Of(file));
        return all;
    };

    const std::vector<std::string> before = digests();
    EXPECT_EQ(digests(), before);
    write("a.cpp.o", "changed");
    const std::vector<std::string> afterA = digests();
    EXPECT_NE(afterA[0], before[0]);
    EXPECT_EQ(afterA[1], before[1]);
    EXPECT_EQ(afterA[2], before[2]);
    EXPECT_NE(afterA[3], before[3]); // one whose object is not listed hangs on all of them
    write("shared.o", "changed");
    const std::vector<std::string> afterShared = digests();
    for (size_t file = 0; file < afterShared.size(); ++file)
        EXPECT_NE(afterShared[file], afterA[file]) << FILES[file];

    EXPECT_THROW(CodeDigests(folder / "list", std::filesystem::file_time_type::min()), Error);
    std::filesystem::remove(folder / "shared.o");
    EXPECT_THROW(CodeDigests(folder / "list"), Error);
}

}
}

/*
 * Checks that jobs become archives by label with a catalog of them, and that digests of object
 * files tell which recipes a change of code touches. The builder tests run the same jobs again
 * with something altered and compare the catalog's text and the archives on disk with those of the
 * build before. The digest tests write tiny object files and a list of them, then read both afresh
 * after each change. Each test works in a temporary folder of its own.
 */
#include "content/builder/code_digests.h"
#include "content/builder/content_builder.h"
#include "engine/packages/package.h"
#include "engine/scene/scene_object.h"
#include "tests/support/kit_cache.h"
#include "tests/support/paths.h"
#include "tests/support/test_content.h"

#include <gmock/gmock.h>

#include <elf.h>

#include <csignal>
#include <cstring>

namespace Quorbel::Builder {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The job's name carries both the key and the object's name, so another object name makes a job of
// another name too.
Job Making(std::string label, std::string key, std::string name = "thing") {
    return {label, "maker of " + key + " " + name, [=] { return Keyed{{key, SceneObject::CreateInert(name)}}; }};
}

class ContentBuilder : public testing::Test {
protected:
    // Gives back the complaints of the build, so an empty list means that it succeeded. The jobs
    // labelled builtin end up in builtin.zip, the others in archives under content.
    std::vector<std::string> Build(std::vector<Job> jobs) {
        return BuildContent(std::move(jobs), {folder / "content", folder / "builtin.zip", 2});
    }
    std::string CatalogText() { return Files::Read(folder / "content/catalog.json").value_or(""); }
    // Looks the path up in the catalog as it is now: after a build that changed an archive, the
    // same place gives another path.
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
    // With the folder gone everything is made anew, and the jobs come in another order: the
    // catalog must still be the same text.
    std::filesystem::remove_all(folder / "content");
    ASSERT_THAT(Build({y, b, a2, x, a1}), IsEmpty());
    EXPECT_EQ(CatalogText(), catalog);

    // Only lb_b changes below: the archive of lb_a must not even be rewritten, and the old one of
    // lb_b must be gone.
    auto written = std::filesystem::last_write_time(ArchivePath(0));
    ASSERT_THAT(Build({a1, a2, Making("lb_b", "b", "changed")}), IsEmpty());
    EXPECT_EQ(std::filesystem::last_write_time(ArchivePath(0)), written);
    EXPECT_TRUE(Files::IsFile(ArchivePath(1)));
    EXPECT_FALSE(Files::IsFile(oldB));
}

TEST_F(ContentBuilder, NamesWhatFailsAndKeepsTheLastGoodContent) {
    ASSERT_THAT(Build({Making("lb_a", "a")}), IsEmpty());
    std::string catalog = CatalogText();

    // A job fails by throwing, by logging an error, by dying or by making a key that its label
    // already has. The killed one shows that jobs do not run in the test's own process, which
    // SIGKILL would end.
    const std::pair<Job, const char*> CASES[] = {
        {{"lb_b", "culprit", []() -> Keyed { throw Error("no such picture"); }}, "no such picture"},
        {{"lb_b", "culprit", [] { return Log::Error("a complaint"), Keyed(); }}, "a complaint"},
        {{"lb_b", "culprit", [] { return std::raise(SIGKILL), Keyed(); }}, "crashed"},
        {{"lb_a", "culprit", Making("lb_a", "a").make}, "make \"a\""},
    };
    for (const auto& [job, reason] : CASES) {
        // The first job alone would have changed the archive of lb_a, but one failure holds back
        // the whole build: there is one complaint, naming the job and the reason, and the catalog
        // stays.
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
    // Replaces only what the job does, not its label, name or code, so a build with it succeeds
    // only where the kept result is taken.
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
    // Has the label, name and code of x but makes another key: the two results must not be taken
    // for one another.
    Job y = Coded({"builtin", x.name, [] { return Keyed{{"y", SceneObject::CreateInert("thing")}}; }});
    ASSERT_THAT(Build({a, x, y}), IsEmpty());
    std::string catalog = CatalogText();

    EXPECT_THAT(Build({Failing(a), Failing(x), Failing(y)}), IsEmpty());
    EXPECT_EQ(CatalogText(), catalog);
    {
        Engine engine;
        EXPECT_THAT(Package::OpenFile("builtin", folder / "builtin.zip")->Keys(), ElementsAre("x", "y"));
    }

    // One has other code, one has no code set and one has another name; each must run again.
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

/// A relocatable object that defines some symbols and takes others.
std::string ObjectFile(const std::vector<std::string>& defined, const std::vector<std::string>& used = {}) {
    // Offset 0 of a string table is the empty name and symbol 0 is reserved, so both tables start
    // with a blank entry.
    std::string names(1, '\0');
    std::vector<Elf64_Sym> symbols(1);
    // A symbol's name is the offset where its text will start, so it must be noted before the text
    // is added. For an object that defines fa and takes a and shared, the offsets are 1, 4 and 6.
    auto add = [&](const std::string& name, Elf64_Section section) {
        symbols.push_back(
            {.st_name = Elf64_Word(names.size()), .st_info = ELF64_ST_INFO(STB_GLOBAL, STT_FUNC), .st_shndx = section});
        names += name + '\0';
    };
    for (const std::string& name : defined)
        add(name, 1);
    for (const std::string& name : used)
        add(name, SHN_UNDEF);

    auto bytesOf = [](const auto& value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    std::string table;
    for (const Elf64_Sym& symbol : symbols)
        table += bytesOf(symbol);
    // The section headers come last, after the header, names and symbols. For one symbol called a,
    // that is at 64 + 3 + 48 = 115.
    Elf64_Ehdr header{.e_type = ET_REL,
                      .e_machine = EM_X86_64,
                      .e_version = EV_CURRENT,
                      .e_shoff = sizeof(Elf64_Ehdr) + names.size() + table.size(),
                      .e_ehsize = sizeof(Elf64_Ehdr),
                      .e_shentsize = sizeof(Elf64_Shdr),
                      .e_shnum = 3};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    // Section 0 is reserved; the symbol table's link gives section 1, where its names are.
    const Elf64_Shdr sections[] = {
        {},
        {.sh_type = SHT_STRTAB, .sh_offset = sizeof(Elf64_Ehdr), .sh_size = names.size()},
        {.sh_type = SHT_SYMTAB,
         .sh_offset = sizeof(Elf64_Ehdr) + names.size(),
         .sh_size = table.size(),
         .sh_link = 1,
         .sh_entsize = sizeof(Elf64_Sym)},
    };
    std::string file = bytesOf(header) + names + table;
    for (const Elf64_Shdr& section : sections)
        file += bytesOf(section);
    return file;
}

class CodeDigestsOf : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        ASSERT_TRUE(Files::Write(folder / name, bytes));
    }
    /// The list names each object by its family.
    void List(const std::vector<std::pair<std::string, std::string>>& objects) {
        // A line is a family, a space and a path; the family - stands for shared code.
        std::string list;
        for (const auto& [family, name] : objects)
            list += Format("{} {}\n", family, folder / name);
        Write("list", list);
    }

    TempDir folder;
};

TEST_F(CodeDigestsOf, ARecipeHangsOnTheSharedCodeAndItsFamilysAlone) {
    Write("shared.o", ObjectFile({"shared"}));
    Write("a.cpp.o", ObjectFile({"a"}));
    Write("content/fa/recipe.cpp.o", ObjectFile({"fa"}, {"a", "shared"}));
    Write("content/fb/recipe.cpp.o", ObjectFile({"fb"}, {"shared"}));
    Write("content/shared/recipe.cpp.o", ObjectFile({"recipe"}));
    List({{"-", "shared.o"},
          {"fa", "a.cpp.o"},
          {"fa", "content/fa/recipe.cpp.o"},
          {"fb", "content/fb/recipe.cpp.o"},
          {"-", "content/shared/recipe.cpp.o"}});
    const char* FILES[] = {"content/fa/recipe.cpp", "content/fb/recipe.cpp", "content/shared/recipe.cpp",
                           "content/fc/recipe.cpp"};
    auto digests = [&] {
        // Made anew at each call, so that the objects are read again as they are on disk now.
        CodeDigests code(folder / "list");
        std::vector<std::string> all;
        for (const char* file : FILES)
            all.push_back(code.Of(file));
        return all;
    };

    const std::vector<std::string> before = digests();
    EXPECT_EQ(digests(), before);
    Write("a.cpp.o", ObjectFile({"a", "changed"}));
    const std::vector<std::string> afterA = digests();
    EXPECT_NE(afterA[0], before[0]);
    EXPECT_EQ(afterA[1], before[1]);
    EXPECT_EQ(afterA[2], before[2]);
    EXPECT_NE(afterA[3], before[3]); // one whose object is not listed hangs on all of them
    Write("shared.o", ObjectFile({"shared", "changed"}));
    const std::vector<std::string> afterShared = digests();
    for (size_t file = 0; file < afterShared.size(); ++file)
        EXPECT_NE(afterShared[file], afterA[file]) << FILES[file];

    // Every object is younger than this time, and that is refused.
    EXPECT_THROW(CodeDigests(folder / "list", std::filesystem::file_time_type::min()), Error);
    Write("shared.o", "not an object");
    EXPECT_THAT([&] { CodeDigests{folder / "list"}; },
                testing::ThrowsMessage<Error>(HasSubstr("shared.o is not an object")));
    std::filesystem::remove(folder / "shared.o");
    EXPECT_THROW(CodeDigests(folder / "list"), Error);
}

TEST_F(CodeDigestsOf, AFamilyThatTakesAnothersCodeIsRefused) {
    // A symbol that the shared code defines too, as an inline function of its headers, may be taken from anywhere.
    Write("shared.o", ObjectFile({"_Z6sharedv", "_Z6inlinev"}));
    Write("fa.o", ObjectFile({"_Z2fav", "_Z6inlinev", "_Z4bothv", "_Z5threev"}));
    Write("fb2.o", ObjectFile({"_Z4bothv"}));
    Write("fc.o", ObjectFile({"_Z5threev"}));
    // The symbols inline and both are each defined in two places, one of which fb may use; three
    // is defined by two families as well, but neither is fb, so it is refused. The refusals give
    // the mangled names in their readable form.
    const std::pair<std::vector<std::string>, std::string> CASES[] = {
        {{"_Z6sharedv", "_Z6inlinev", "_Z4bothv"}, ""}, // where two families define one, each takes its own
        {{"_Z2fav"}, "fb.o (fb) uses fa() of"},
        {{"_Z6sharedv", "_Z5threev"}, "fb.o (fb) uses three() of"},
    };
    for (const auto& [used, refusal] : CASES) {
        Write("fb.o", ObjectFile({"_Z2fbv"}, used));
        List({{"-", "shared.o"}, {"fa", "fa.o"}, {"fb", "fb.o"}, {"fb", "fb2.o"}, {"fc", "fc.o"}});
        if (refusal.empty())
            EXPECT_NO_THROW(CodeDigests{folder / "list"});
        else
            EXPECT_THAT([&] { CodeDigests{folder / "list"}; }, testing::ThrowsMessage<Error>(HasSubstr(refusal)));
    }

    // Nor may the shared code take a family's.
    Write("shared.o", ObjectFile({"_Z6sharedv"}, {"_Z2fbv"}));
    // Written again without the symbols of the last case, so that what shared.o takes is the only
    // thing to refuse.
    Write("fb.o", ObjectFile({"_Z2fbv"}));
    EXPECT_THAT([&] { CodeDigests{folder / "list"}; },
                testing::ThrowsMessage<Error>(HasSubstr("shared.o (shared) uses fb() of")));
}

}
}

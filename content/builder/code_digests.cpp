/*
 * Gives each recipe a digest that changes when code it can reach changes. The constructor hashes
 * the bytes of each listed object into its family's run and notes the object's global symbols,
 * which then show whether the families keep apart; the split into digests rests on that. Only
 * after this check are the shared, the per-family and the overall digest made, the latter two on
 * top of the shared one. `Of` then finds the recipe's object in the list and picks among them.
 */
#include "content/builder/code_digests.h"

#include "content/kit/cache.h"
#include "content/kit/pack.h"
#include "engine/core/log.h"
#include "engine/packages/backend/sha256.h"
#include "engine/store/files.h"

#include <cxxabi.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unordered_map>

namespace Quorbel::Builder {
namespace {

std::string TableKey() {
    try {
        return Kit::Pack::TableKey();
    } catch (const Error&) {
        return "";
    }
}

/// A listed object: its family, and the symbols that it defines for others and those that it takes from them.
struct Object {
    std::string family;
    std::string path;
    // Hashes by `HashOf`, not names: the check only compares them, and `NameIn` reads the object
    // again for the one name that an error needs.
    std::vector<std::uint64_t> defined;
    std::vector<std::uint64_t> used;
};

// `std::hash` need only agree with itself within one run of the program, so these values may be
// compared here but must not go into a digest that is compared between runs.
std::uint64_t HashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

template <class T>
bool ReadAt(std::string_view bytes, std::uint64_t at, T& value) {
    // The first test keeps the subtraction from wrapping. Of 100 bytes, a 16-byte value at 84 just
    // fits; at 90 only 10 are left, so it is refused.
    if (at > bytes.size() || bytes.size() - at < sizeof(T))
        return false;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return true;
}

/// Calls `each(name, defined)` for each global symbol of a relocatable ELF object; false where it is none.
template <class Each>
bool ReadSymbols(std::string_view bytes, const Each& each) {
    Elf64_Ehdr header;
    if (!ReadAt(bytes, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_shentsize != sizeof(Elf64_Shdr))
        return false;
    auto section = [&](std::uint64_t index, Elf64_Shdr& found) {
        return ReadAt(bytes, header.e_shoff + index * sizeof(Elf64_Shdr), found);
    };
    Elf64_Shdr first;
    if (!section(0, first))
        return false;
    // With very many sections the count is kept in the first.
    const std::uint64_t count = header.e_shnum ? header.e_shnum : first.sh_size;
    for (std::uint64_t index = 0; index < count; ++index) {
        Elf64_Shdr table, names;
        if (!section(index, table))
            return false;
        if (table.sh_type != SHT_SYMTAB)
            continue;
        if (!section(table.sh_link, names) || names.sh_offset > bytes.size() ||
            bytes.size() - names.sh_offset < names.sh_size)
            return false;
        const std::string_view text = bytes.substr(names.sh_offset, names.sh_size);
        // Entry 0 of an ELF symbol table is a reserved blank, so reading starts one entry in.
        for (std::uint64_t at = sizeof(Elf64_Sym); at < table.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            if (!ReadAt(bytes, table.sh_offset + at, symbol) || symbol.st_name >= text.size())
                return false;
            // Another object can't take a local symbol, so those have no say in whether families
            // keep apart.
            const int binding = ELF64_ST_BIND(symbol.st_info);
            if (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE)
                continue;
            const std::string_view name = text.substr(symbol.st_name, text.find('\0', symbol.st_name) - symbol.st_name);
            if (!name.empty())
                each(name, symbol.st_shndx != SHN_UNDEF);
        }
    }
    return true;
}

std::string Readable(std::string_view name) {
    const std::string mangled(name);
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`, and gives null for a name that
    // isn't mangled, such as a C function's.
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr), &std::free);
    return plain ? plain.get() : mangled;
}

/// The name in `object` that has this hash.
std::string NameIn(const std::string& object, std::uint64_t hash) {
    std::string found;
    ReadSymbols(Files::Read(object).value_or(""), [&](std::string_view name, bool) {
        if (HashOf(name) == hash)
            found = name;
    });
    return Readable(found);
}

/// A recipe's digest holds its family's objects and the shared ones alone, so a family's code that takes code from
/// another family's objects, or shared code that takes a family's, would leave results made with the old code of the
/// other. Throws `Error`, naming both, where one does.
void CheckThatFamiliesKeepApart(const std::vector<Object>& objects) {
    constexpr int SHARED = -1, SEVERAL = -2;
    std::unordered_map<std::uint64_t, int> definer; // an object's place, SHARED or SEVERAL
    for (int place = 0; place < std::ssize(objects); ++place) {
        const Object& object = objects[place];
        for (std::uint64_t symbol : object.defined) {
            // Inline functions and templates can be defined in many objects. With object 0 of
            // family a and object 1 of family b, a symbol that both define goes from 0 to SEVERAL;
            // if a shared object defines it too, it ends as SHARED, whichever of them comes first.
            auto [found, isNew] = definer.emplace(symbol, object.family == "-" ? SHARED : place);
            if (isNew || found->second == SHARED)
                continue;
            if (object.family == "-")
                found->second = SHARED;
            else if (found->second == SEVERAL || objects[found->second].family != object.family)
                found->second = SEVERAL;
        }
    }
    for (const Object& object : objects) {
        for (std::uint64_t symbol : object.used) {
            const auto found = definer.find(symbol);
            if (found == definer.end() || found->second == SHARED)
                continue;
            // Among several families, the user's own definition is the one it may take.
            const Object* other = nullptr;
            // Only this case searches the objects, as the map no longer says who the definers are.
            // A definition in the user's own family clears `other` and ends the search; failing
            // that, the first definer in the list is named.
            if (found->second == SEVERAL) {
                for (const Object& candidate : objects) {
                    if (std::ranges::find(candidate.defined, symbol) == candidate.defined.end())
                        continue;
                    if (candidate.family == object.family) {
                        other = nullptr;
                        break;
                    }
                    other = other ? other : &candidate;
                }
            } else if (objects[found->second].family != object.family) {
                other = &objects[found->second];
            }
            if (other)
                throw Error(Format("{} ({}) uses {} of {} ({}): a family's recipes are made again only when its own "
                                   "code or the shared code changes, so code that two families use belongs to the "
                                   "shared code",
                                   object.path, object.family == "-" ? "shared" : object.family,
                                   NameIn(object.path, symbol), other->path, other->family));
        }
    }
}

}

CodeDigests::CodeDigests(const std::string& listPath, std::filesystem::file_time_type programTime) {
    std::optional<std::string> list = Files::Read(listPath);
    if (!list)
        throw Error(Format("{} can't be read", listPath));

    std::map<std::string, std::string> digests; // the digests of each family's objects, one after another
    std::vector<Object> objects;
    std::istringstream lines(*list);
    for (std::string family, path; lines >> family >> path;) {
        std::optional<std::string> bytes = Files::Read(path);
        if (!bytes)
            throw Error(Format("{} can't be read", path));
        std::error_code error;
        if (std::filesystem::last_write_time(path, error) > programTime)
            throw Error(Format("{} is newer than the program, which has to be linked again", path));
        Object& object = objects.emplace_back(family, path);
        if (!ReadSymbols(*bytes, [&](std::string_view name, bool defined) {
                (defined ? object.defined : object.used).push_back(HashOf(name));
            }))
            throw Error(Format("{} is not an object whose symbols can be read", path));
        // Added in the order of the list, so reordering a family's objects changes its digest,
        // while their paths don't enter it.
        digests[family] += Sha256(*bytes);
        m_familyOfObject.emplace_back(family, path);
    }
    // Needs the whole list, since a symbol's definer may come after its user.
    CheckThatFamiliesKeepApart(objects);

    const std::string around = Sha256(Kit::LibrariesInUse() + TableKey());
    m_shared = Sha256(digests["-"] + around);
    std::string all = m_shared;
    // The map goes by family name, so the order of families in the list doesn't matter to `m_all`.
    // With families a and b, a changed object of a alters a's digest and `m_all` but leaves b's; a
    // changed shared object alters them all.
    for (const auto& [family, digest] : digests) {
        if (family != "-") {
            m_families[family] = Sha256(m_shared + Sha256(digest));
            all += family + Sha256(digest);
        }
    }
    m_all = Sha256(all);
}

std::string CodeDigests::Of(std::string_view recipeFile) const {
    // The slash keeps a recipe `cat` from matching `lib/bobcat.o`, as the path has to end in
    // `/cat.o`.
    const std::string object = Format("/{}.o", recipeFile);
    for (const auto& [family, path] : m_familyOfObject) {
        if (path.ends_with(object))
            return family == "-" ? m_shared : m_families.at(family);
    }
    // Without an object of its own in the list, the recipe gets the digest that a change to any
    // listed object alters.
    return m_all;
}

}

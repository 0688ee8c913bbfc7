#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbel::Builder {

/// What a recipe's results hang on, as digests: the objects of the program that the recipe can reach, the libraries
/// that the program stands on (`Kit::LibrariesInUse`) and the table key. The objects come from a list of lines
/// "FAMILY OBJECT", with "-" for those that every recipe reaches. A recipe reaches those and its family's, where its
/// own object is of a family; a recipe whose object is not in the list, all of them. That holds only while no family's
/// object takes a symbol that only another family defines, nor a shared object one that only a family defines, which
/// is checked.
class CodeDigests {
public:
    /// Throws `Error` when the list or an object that it names can't be read, when an object is newer than
    /// `programTime`, the program's own, which then is not of those objects, or when one family's code takes
    /// another's.
    explicit CodeDigests(const std::string& listPath,
                         std::filesystem::file_time_type programTime = std::filesystem::file_time_type::max());

    std::string Of(std::string_view recipeFile) const;

private:
    std::string m_shared;
    std::string m_all;
    std::map<std::string, std::string> m_families;
    std::vector<std::pair<std::string, std::string>> m_familyOfObject;
};

}

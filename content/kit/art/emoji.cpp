/*
 * Finds emoji pictures by name in one large JSON file. The file is read once, on first use, into a
 * map of views, and an entry is parsed only when it is drawn. Constructing an Art from a name goes
 * through Emoji, which follows entries that refer to a parent. An unknown name ends in an error
 * that suggests near ones, ranked from the list that FindEmoji gives.
 */
#include "content/kit/art/emoji.h"

#include "content/kit/art/markup.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <numeric>

namespace Quorbel::Kit {
namespace {

/// The emoji file, indexed but not parsed: parsing all nine megabytes would cost more than most recipes.
struct EmojiSet {
    // The keys and values of `entries` point into this string, so it must not change once they are
    // filled, and a copied EmojiSet would still point into the first one's text.
    std::string text;
    std::map<std::string_view, std::string_view> entries;

    EmojiSet() {
        // Opened at its end, so that tellg gives the size at once.
        std::ifstream file(QUORBEL_EMOJI_JSON, std::ios::binary | std::ios::ate);
        if (!file)
            throw Error("The emoji set is missing; run tools/setup: " QUORBEL_EMOJI_JSON);
        text.resize(size_t(file.tellg()));
        file.seekg(0).read(text.data(), std::streamsize(text.size()));

        // The pinned file has one entry a block, opened and closed on lines indented by two tabs.
        std::string_view all = text;
        constexpr std::string_view OPEN = "\n\t\t\"", CLOSE = "\n\t\t}";
        // Each search resumes at the close of the last block, so deeper lines are passed over. If
        // no close is found, `at` is npos, and searching from there ends the loop.
        for (size_t at = all.find(OPEN); at != all.npos; at = all.find(OPEN, at)) {
            size_t name = at + OPEN.size(), body = all.find('{', name);
            at = all.find(CLOSE, body);
            if (at != all.npos)
                entries[all.substr(name, all.find('"', name) - name)] = all.substr(body, at + CLOSE.size() - body);
        }
    }
};

// Built on the first call. If the constructor throws, the next call tries again.
const EmojiSet& Set() {
    static const EmojiSet set;
    return set;
}

// The ending alone does not decide: the name without it must exist too, so a name that merely ends
// in "-dark" stays listed. "x-medium-light" counts if "x-medium" is there.
bool IsSkinTone(std::string_view name) {
    for (std::string_view tone : {"-light", "-medium", "-dark"})
        if (name.ends_with(tone) && Set().entries.contains(name.substr(0, name.size() - tone.size())))
            return true;
    return false;
}

// Levenshtein distance in a single row: row[i] is the cost of turning the letters of `a` read so
// far into the first i of `b`. "cat" to "cart" gives 1.
int EditDistance(std::string_view a, std::string_view b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : a) {
        int diagonal = row[0]++;
        // The minimum is worked out before exchange stores it, so row[i] is still the previous
        // row's value while row[i - 1] is already new. The old row[i] then becomes the next
        // diagonal.
        for (size_t i = 1; i <= b.size(); ++i)
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])}));
    }
    return row.back();
}

std::vector<std::string> NearNames(const std::string& wanted) {
    std::vector<std::pair<int, std::string>> ranked;
    for (const std::string& name : FindEmoji("")) {
        // The lowest score is nearest. For "cats", the contained name "cat" scores 4, while an
        // unrelated name one edit away scores 9. Names of one or two letters do not count as
        // contained, since they turn up in too many words.
        bool related = name.find(wanted) != name.npos || (name.size() > 2 && wanted.find(name) != wanted.npos);
        ranked.emplace_back(related ? 1 + int(name.size()) : 9 * EditDistance(wanted, name), name);
    }
    std::ranges::sort(ranked);
    std::vector<std::string> names;
    for (size_t i = 0; i < 6 && i < ranked.size(); ++i)
        names.push_back(ranked[i].second);
    return names;
}

Art Emoji(const std::string& name) {
    auto found = Set().entries.find(name);
    if (found == Set().entries.end())
        throw Error(fmt::format("No emoji is called \"{}\"; near it: {}", name, fmt::join(NearNames(name), ", ")));
    const Json entry = Json::Parse(found->second);
    // An entry with a parent borrows its picture, mirrored if hFlip is set. The parent may have a
    // parent in turn.
    if (entry.Has("parent")) {
        Art parent = Emoji(entry["parent"].AsText());
        return entry.Has("hFlip") && entry["hFlip"].AsBool() ? parent.FlippedX() : parent;
    }
    const float height = entry.Has("height") ? float(entry["height"].AsNumber()) : 32.0f;
    return Art::Svg(32, height, entry["body"].AsText()).Sized(1);
}

}

Art::Art(const std::string& emoji) : Art(Emoji(emoji)) {}

bool IsEmoji(const std::string& name) {
    return Set().entries.contains(name);
}

// An empty text matches every name, which NearNames relies on.
std::vector<std::string> FindEmoji(const std::string& text) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Set().entries)
        if (name.find(text) != name.npos && !IsSkinTone(name))
            names.emplace_back(name);
    return names;
}

}

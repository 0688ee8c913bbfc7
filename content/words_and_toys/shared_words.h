#pragma once

#include "content/kit/art/art.h"
#include "engine/core/list.h"

namespace Quorbel::Kit {

constexpr int LETTER_COUNT = 26;

/// An English word that a small child knows, in lower case, and the emoji that shows it.
struct PictureWord {
    std::string word;
    std::string emoji;

    Art Picture() const { return emoji; }
};

/// All of them, from a to z. No two share a picture.
const List<PictureWord>& PictureWords();
/// At least two that begin with that letter (0 is a), the plainest first.
List<PictureWord> WordsOfLetter(int letter);
/// Throws for a word that is not in the table.
const PictureWord& WordNamed(const std::string& word);

/// "a" for 0.
std::string SmallLetter(int letter);
std::string CapitalLetter(int letter);
/// The letter's name, spelt so that a voice says it right in any sentence.
std::string SpokenLetter(int letter);

}

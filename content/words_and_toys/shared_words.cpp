/*
 * Holds the table that pairs simple words with the names of their pictures, and the lookups on it
 * by first letter or by exact word. Letters are passed as numbers counted from 0 for "a", and the
 * last three functions turn such a number into text to show or to speak. None of them checks the
 * range, so callers must keep to 0 through 25.
 */
#include "content/words_and_toys/shared_words.h"

#include "engine/core/log.h"

namespace Quorbel::Kit {

// The list is built on the first call and lives until the program ends, so references into it stay
// valid. The word and its picture often differ, as with "nut" and "chestnut". Each word must start
// with a small letter, or WordsOfLetter won't find it.
const List<PictureWord>& PictureWords() {
    // clang-format off
    static const List<PictureWord> WORDS = {
        {"apple", "red-apple"}, {"ant", "ant"}, {"airplane", "airplane"}, {"avocado", "avocado"},
        {"ball", "soccer-ball"}, {"bear", "bear"}, {"banana", "banana"}, {"bee", "honeybee"},
        {"bus", "bus"}, {"book", "open-book"},
        {"cat", "cat"}, {"car", "automobile"}, {"cow", "cow"}, {"cake", "birthday-cake"},
        {"carrot", "carrot"}, {"crab", "crab"},
        {"dog", "dog"}, {"duck", "duck"}, {"drum", "drum"}, {"dolphin", "dolphin"},
        {"door", "door"},
        {"egg", "egg"}, {"elephant", "elephant"}, {"eagle", "eagle"}, {"ear", "ear"},
        {"fish", "fish"}, {"frog", "frog"}, {"fox", "fox"}, {"flower", "tulip"},
        {"fire", "fire"},
        {"goat", "goat"}, {"grapes", "grapes"}, {"giraffe", "giraffe"}, {"gift", "wrapped-gift"},
        {"guitar", "guitar"},
        {"hat", "top-hat"}, {"horse", "horse"}, {"house", "house"}, {"heart", "red-heart"},
        {"hand", "raised-hand"},
        {"ice cream", "soft-ice-cream"}, {"ice", "ice"}, {"island", "desert-island"}, {"insect", "beetle"},
        {"juice", "beverage-box"}, {"jar", "jar"}, {"jellyfish", "jellyfish"}, {"jeans", "jeans"},
        {"key", "key"}, {"kite", "kite"}, {"koala", "koala"}, {"kangaroo", "kangaroo"},
        {"lion", "lion"}, {"lemon", "lemon"}, {"leaf", "leaf-fluttering-in-wind"}, {"ladder", "ladder"},
        {"moon", "crescent-moon"}, {"monkey", "monkey"}, {"milk", "glass-of-milk"}, {"mouse", "mouse"},
        {"nose", "nose"}, {"nest", "nest-with-eggs"}, {"nut", "chestnut"}, {"notebook", "notebook"},
        {"owl", "owl"}, {"octopus", "octopus"}, {"orange", "tangerine"}, {"onion", "onion"},
        {"pig", "pig"}, {"panda", "panda"}, {"pizza", "pizza"}, {"penguin", "penguin"},
        {"pear", "pear"},
        {"queen", "princess"}, {"question", "red-question-mark"},
        {"rabbit", "rabbit"}, {"robot", "robot"}, {"rainbow", "rainbow"}, {"rocket", "rocket"},
        {"ring", "ring"},
        {"sun", "sun"}, {"star", "star"}, {"snake", "snake"}, {"sheep", "ewe"},
        {"socks", "socks"},
        {"tiger", "tiger"}, {"train", "locomotive"}, {"tree", "deciduous-tree"}, {"turtle", "turtle"},
        {"tomato", "tomato"},
        {"umbrella", "umbrella"}, {"unicorn", "unicorn"}, {"up", "up-arrow"},
        {"van", "minibus"}, {"violin", "violin"}, {"volcano", "volcano"}, {"vest", "safety-vest"},
        {"whale", "spouting-whale"}, {"watch", "watch"}, {"watermelon", "watermelon"}, {"wolf", "wolf"},
        {"x-ray", "x-ray"}, {"xmas tree", "christmas-tree"},
        {"yo-yo", "yo-yo"}, {"yarn", "yarn"}, {"yacht", "sailboat"},
        {"zebra", "zebra"}, {"zero", "keycap-0"}, {"zigzag", "high-voltage"},
    };
    // clang-format on
    return WORDS;
}

// For 3 this compares with 'd' and gives dog, duck, drum, dolphin and door. "q" and "x" have just
// two words each, which matters to a caller that wants more.
List<PictureWord> WordsOfLetter(int letter) {
    return PictureWords().Where([&](const PictureWord& entry) { return entry.word[0] == 'a' + letter; });
}

// Matches the whole word exactly, capitals included, and not the picture's name: "nut" is found,
// "chestnut" throws.
const PictureWord& WordNamed(const std::string& word) {
    const int index = PictureWords().FindIndex([&](const PictureWord& entry) { return entry.word == word; });
    if (index < 0)
        throw Error(Format("there is no picture for the word \"{}\"", word));
    return PictureWords()[index];
}

// The braces make a string of one character, so 2 gives "c". The cast is required, as an int isn't
// narrowed to char inside braces.
std::string SmallLetter(int letter) {
    return {static_cast<char>('a' + letter)};
}

std::string CapitalLetter(int letter) {
    return {static_cast<char>('A' + letter)};
}

// For speech only, not for display: 0 gives "eigh", while 1 gives a plain "B".
std::string SpokenLetter(int letter) {
    // Within a sentence, a lone "A" is read as the article.
    return letter == 0 ? "eigh" : CapitalLetter(letter);
}

}

/*
 * Walks the line once, character by character, gathering a word until a blank, a comment or the
 * end closes it.
 */
#include "app/ScriptLine.h"

std::optional<std::vector<std::string>> splitScriptLine(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // inWord is kept apart from word being empty, so "" yields an empty argument; a"b c"d yields
    // the one word ab cd.
    bool inWord = false, quoted = false;
    for (char ch : line) {
        if (quoted) {
            if (ch == '"') quoted = false;
            else word += ch;
        } else if (ch == '"') {
            quoted = inWord = true;
        } else if (ch == '#') {
            break;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

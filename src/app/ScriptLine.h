#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits a driver script line into words: '#' starts a comment, a word in double quotes may hold
// spaces. nullopt when a quote is left open.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line);

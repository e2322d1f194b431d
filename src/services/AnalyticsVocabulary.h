/*
 * Defines the enums used in analytics events and one name() overload for each, which turns a value
 * into its text. The overloads use the enumerator's number as an index into an array, so each
 * array must keep the order and length of its enum.
 */
#pragma once
#include <array>
#include <string_view>

// The words the analytics events are made of; each is sent as its name.
enum class Scenes { SplashLoading, MainSelection };
enum class selection { FreeMode, MultiPlayermode };
enum class levelState { LevelStart, LevelComplete, Levelleaved, LevelFailed };
enum class privacystate { Accept, vistWebsite, adsPersonalize, NonpersonalizeAds };

namespace analytics_words {

inline std::string_view name(Scenes v) {
    static constexpr std::array<std::string_view, 2> names{"SplashLoading", "MainSelection"};
    // MainSelection is 1 and gives names[1]. The index is not range-checked, so v must be a
    // declared enumerator.
    return names[static_cast<std::size_t>(v)];
}
inline std::string_view name(selection v) {
    static constexpr std::array<std::string_view, 2> names{"FreeMode", "MultiPlayermode"};
    return names[static_cast<std::size_t>(v)];
}
inline std::string_view name(levelState v) {
    static constexpr std::array<std::string_view, 4> names{"LevelStart", "LevelComplete", "Levelleaved", "LevelFailed"};
    // Inserting a state in the middle of levelState shifts the later numbers, so its name must go
    // in at the same position.
    return names[static_cast<std::size_t>(v)];
}
inline std::string_view name(privacystate v) {
    static constexpr std::array<std::string_view, 4> names{"Accept", "vistWebsite", "adsPersonalize", "NonpersonalizeAds"};
    return names[static_cast<std::size_t>(v)];
}

} // namespace analytics_words

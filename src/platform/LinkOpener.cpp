/*
 * Decides which addresses may leave the game and passes those to xdg-open through the launcher it
 * was given. openUrl asks isWebAddress first; a refused address is only logged, cleaned by
 * printable. Either way the request then goes on to the base class.
 */
#include "platform/LinkOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"

namespace platform {

namespace {

constexpr std::size_t kLongestAddress = 2048;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    // Only `text` is lowered, so `prefix` must be given in lower case.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == wanted;
           });
}

// A refused address is shown as text on one line, however it was made.
std::string printable(std::string_view url) {
    std::string shown(url.substr(0, 200));
    std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }, '?');
    return url.size() > shown.size() ? shown + "..." : shown;
}

} // namespace

bool isWebAddress(std::string_view url) {
    if (url.size() > kLongestAddress) return false;
    // The cast matters where char is signed: bytes of 0x80 and up would be negative and count as
    // control characters.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return false;
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    // A host comes first: "https:///etc" or "http://?x" names none.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

DesktopDevice::DesktopDevice(Launcher launch) : launch_(std::move(launch)) {}

void DesktopDevice::openUrl(std::string url) {
    if (!isWebAddress(url)) {
        engine::log().write("Links: not opening \"" + printable(url) + "\": only http and https addresses open");
    } else if (!launch_({"xdg-open", url})) {
        engine::log().write("Links: xdg-open could not be started to open " + url);
    }
    // Comes last because it moves `url` away, which the check and the messages above still read.
    engine::Device::openUrl(std::move(url));
}

} // namespace platform

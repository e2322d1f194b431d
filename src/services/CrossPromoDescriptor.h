#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;
};

// The catalogue of the developer's other apps, as downloaded.
struct CrossPromoDescriptor {
    int Version = 0;
    int AppsCount = 0; // entries in the received list, before any is left out
    std::vector<AppItem> Items;
};

// A store package id: dot-separated segments of letters, digits and underscores. Only such ids
// reach a store address or a file name.
bool isPackageName(std::string_view id);

// Leaves out the running app and every entry whose id is no package name (logged); none and a
// logged reason when the text is no descriptor.
std::optional<CrossPromoDescriptor> parseResponse(std::string_view json, std::string_view ownAppId);

} // namespace services

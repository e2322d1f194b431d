#include "platform/web/WebDevice.h"

#include <emscripten.h>

#include "engine/Log.h"

namespace {

// The browser's own parser decides what the address is, so no other scheme slips through.
EM_JS(int, fs_open_link, (const char* address), {
    let url;
    try {
        url = new URL(UTF8ToString(address));
    } catch (error) {
        return 0;
    }
    if (url.protocol !== 'http:' && url.protocol !== 'https:') return 0;
    window.open(url.href, '_blank', 'noopener,noreferrer');
    return 1;
});

} // namespace

namespace platform {

void WebDevice::openUrl(std::string url) {
    if (!fs_open_link(url.c_str())) engine::log().write("Device: not opening \"" + url + "\": only web addresses open");
    Device::openUrl(std::move(url));
}

} // namespace platform

#pragma once
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Reflection.h"

namespace services {

// What the game knows of the phone it runs on: the screen in pixels and the system memory. The
// desktop fills them from the machine; the script driver's `screen` and `memory` set them.
class DeviceProfile final : public engine::Behaviour<DeviceProfile>, public engine::Published<DeviceProfile> {
public:
    static constexpr std::string_view kTypeName = "DeviceProfile";
    int screenWidth = 1080;
    int screenHeight = 1920;
    int systemMemoryMB = 4096;

    // The first instance created holds the place until it is destroyed.
    void awake() override { publishIfFirst(); }

    static engine::FieldTable fieldTable() {
        return {engine::field("screenWidth", &DeviceProfile::screenWidth),
                engine::field("screenHeight", &DeviceProfile::screenHeight),
                engine::field("systemMemoryMB", &DeviceProfile::systemMemoryMB)};
    }
};

} // namespace services

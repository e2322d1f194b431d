#pragma once
#include "platform/Display.h"

namespace platform {

// The display of a run without a window: the player's input comes from the script driver or
// the demo straight into the engine, nothing is shown, and the player never leaves. Photos and
// screenshots draw their own frame at the full canvas.
class HeadlessDisplay final : public Display {
public:
    bool pollEvents(engine::Input&) override { return true; }
    bool shows() const override { return false; }
    ScreenRect viewport() const override { return {}; }
    void present(const engine::Texture&, std::span<const engine::PixelRect>) override {}
    bool needsRepaint() const override { return false; }
    bool active() const override { return true; }
    bool takeCameBack() override { return false; }
};

} // namespace platform

/*
 * Shows the device's toast list one entry at a time and builds the bar it is shown in. The list is
 * only read: next_ moves forward through it, so entries must stay in place once added.
 */
#include "services/ToastOverlay.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"

namespace services {

namespace {

// A white pill with soft edges, tinted by the bar's colour: stretched evenly it stays round.
engine::Sprite pill(int width, int height) {
    auto texture = std::make_shared<engine::Texture>(width, height);
    texture->name = "ui/toast";
    float radius = height / 2.f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance is measured to the nearest point of the pill's centre line. At 300 by 40
            // the radius is 20 and that line runs from x = 20 to 280, so the corner pixel, about
            // 27.6 away, is transparent. The width must not be less than the height, or the
            // clamp's bounds cross.
            float cx = std::clamp(x + 0.5f, radius, width - radius);
            float distance = std::hypot(x + 0.5f - cx, y + 0.5f - radius);
            float alpha = std::clamp(radius - distance + 0.5f, 0.f, 1.f);
            texture->setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return texture;
}

} // namespace

void ToastOverlay::update() {
    double now = engine().time().unscaledTime;
    // A hidden bar skips the wait, so a toast arriving after a pause appears on the next update.
    if (bar_->activeSelf() && now - shownAt_ < kShowSeconds) return;
    auto& toasts = engine().device().toasts;
    if (next_ < toasts.size()) {
        text_->text = toasts[next_++];
        shownAt_ = now;
        bar_->setActive(true);
    } else {
        bar_->setActive(false);
    }
}

void buildToastOverlay(engine::GameObject& root) {
    auto& bar = root.addChild("Toast");
    bar.localPosition = {0, -640, 0};
    bar.size = {900, 120};
    bar.setActive(false);
    auto& image = bar.addComponent<engine::Image>();
    // 300 by 40 grows to 900 by 120, three times each way, which keeps the ends round.
    image.sprite = pill(300, 40);
    image.color = engine::Color::rgb(0x202020, 0.88f);
    image.raycastTarget = false;

    auto& line = bar.addChild("ToastText");
    line.size = {840, 100};
    auto& text = line.addComponent<engine::Text>();
    text.fontSize = 44;

    // Sits on the root, not on the bar that update() switches off.
    root.addComponent<ToastOverlay>(&bar, &text);
}

} // namespace services

/*
 * Fits the canvas into the drawable once, in the constructor; toCanvas then reuses that viewport
 * to turn window points into canvas points.
 */
#include "platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox::Letterbox(Size canvas, Size window, Size drawable) : canvas_(canvas) {
    // The smaller ratio fits both ways: 1080 x 1920 in a 1920 x 1080 drawable scales by 0.5625,
    // giving 608 x 1080 at x 656.
    double scale = std::min(static_cast<double>(drawable.width) / canvas.width,
                            static_cast<double>(drawable.height) / canvas.height);
    // At least one pixel, so a minimised window still maps points to somewhere finite.
    viewport_.width = std::max(1, static_cast<int>(std::lround(canvas.width * scale)));
    viewport_.height = std::max(1, static_cast<int>(std::lround(canvas.height * scale)));
    viewport_.x = (drawable.width - viewport_.width) / 2;
    viewport_.y = (drawable.height - viewport_.height) / 2;
    // A window without width or height would divide by zero, so it counts one to one.
    drawablePerWindowX_ = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1.f;
    drawablePerWindowY_ = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1.f;
}

engine::Vec2 Letterbox::toCanvas(engine::Vec2 windowPoint) const {
    float w = static_cast<float>(canvas_.width), h = static_cast<float>(canvas_.height);
    float u = (windowPoint.x * drawablePerWindowX_ - viewport_.x) * w / viewport_.width;
    float v = (windowPoint.y * drawablePerWindowY_ - viewport_.y) * h / viewport_.height;
    return {std::clamp(u, 0.f, w) - w / 2, h / 2 - std::clamp(v, 0.f, h)};
}

} // namespace platform

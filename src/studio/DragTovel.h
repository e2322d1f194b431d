#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ActionList.h"

namespace engine {
class AudioSource;
}
namespace studio {
struct PaintTool;
}

// A make-up tool in the player's hand: picked up from the drawing layer, carried 150 units above
// the finger so the finger does not hide the tip, tilted once painting has begun, put back when
// the finger lifts. Touching the face wears its make-up.
class DragTovel final : public engine::Behaviour<DragTovel>,
                        public engine::PointerDownHandler,
                        public engine::DragHandler,
                        public engine::PointerUpHandler {
public:
    static constexpr std::string_view kTypeName = "DragTovel";

    engine::Ref<engine::AudioSource> toolSelected;
    // Run after the tool's own response; the studio binds none.
    engine::ActionList OnPress, OnMove, OnRelease;

    void onPointerDown(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void update() override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onTriggerEnter(engine::BoxCollider2D& other) override;

private:
    // The make-up kind by the tool's name; null for any other object.
    const studio::PaintTool* kind() const;
    void showHint(bool shown) const;
    void tiltTo(float degrees);

    engine::Vec3 offset_; // from the finger to the tool, kept while dragging
    bool held_ = false;
};

#pragma once
#include <array>
#include <vector>

#include "core/GameSession.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "studio/StudioPart.h"

class DressUpTovel;
class DrawingSettings;
namespace engine {
class BoxCollider2D;
}
namespace studio {
struct PaintTool;
}

// Face painting: the drag tools, the face layers they paint, the colour buttons and what choosing
// a colour brings up (the six tools' table is studio/PaintTools.h).
class Painting final : public StudioPart {
public:
    explicit Painting(DressUpTovel& studio) : studio_(studio) {}
    DressUpTovel& studio() const { return studio_; }

    bool pointer = false; // some drag tool has painted; held tools tilt from then on

    // Make-up drag tools and the layer they wait on.
    engine::Ref<engine::GameObject> LipstickTool;
    engine::Ref<engine::GameObject> BlushTool;
    engine::Ref<engine::GameObject> EyelashesTool;
    engine::Ref<engine::GameObject> EyeBrowTool;
    engine::Ref<engine::GameObject> EyeShadTool;
    engine::Ref<engine::GameObject> eyeLinerTool;
    engine::Ref<engine::GameObject> DrwingObj;

    // Colour buttons of the painted make-up; a chosen colour is untappable until another is.
    std::vector<engine::Ref<engine::GameObject>> eyeLinersBtn;
    std::vector<engine::Ref<engine::GameObject>> eyeShadsBtn;
    std::vector<engine::Ref<engine::GameObject>> eyelayshesBtn;
    std::vector<engine::Ref<engine::GameObject>> eyeBrowBtn;
    std::vector<engine::Ref<engine::GameObject>> blushBtn;
    std::vector<engine::Ref<engine::GameObject>> lipsticBtn;

    engine::Ref<engine::GameObject> DressUpObj; // holds the tool while the finger is down
    engine::Ref<DrawingSettings> drawingSetting;
    // The lips layer is the one being painted: paint only on the lips.
    static bool& isLips() { return GameSession::current().studio.isLips; }
    engine::Ref<engine::GameObject> BlushPaint, Lipspainted, EyeBrowPaint, EyeLashesPaint, EyeShadePaint,
        EyeLinerpanit; // face layers
    // Tool picture per colour button; the eyelashes' tool keeps its own.
    std::vector<engine::Sprite> BlushToolImages, LipstickToolImages, eyebrowToolImages, eyeShadToolImages,
        EyeLinerToolImages;
    engine::Ref<engine::GameObject> BlushsHint, lipsDotedHint, eyeBrowHint, eyeLashsHint; // shown while held
    engine::Ref<engine::GameObject> BlushToolTeturial, LipstickTeturial, EyeBrowTeturial, eyelashesTeturial,
        eyeShadeTeturial, eyeLinerTeturial; // tutorial hands
    // Shown while a tool is on the face, each playing its sound or effect.
    engine::Ref<engine::GameObject> lipsPaintSound, EyeBrowCuttingSound, EyeBrowPaintParticle, EyeShadParticles,
        BlushPaintParticles;

    void publish(engine::HandlerTable& handlers, engine::FieldTable& fields) override;
    void start() override;

    // A colour button of a make-up kind brings up its tool.
    void BlushOnPaint(int n);
    void LipsPaintFunt(int n);
    void EyebowFun(int n);
    void Eyelashesfun(int n);
    void EyeShadWithPaintfun(int n);
    void Eyelinersfun(int n);
    void HandTools();
    // The player took a tool: every hand goes, and that tool's hand has taught its lesson.
    void toolTaken(const studio::PaintTool& tool);
    void PlayParticles(engine::BoxCollider2D& collider);
    void StopParticles();

    // One hand at a time, for the kind chosen last, and only until its tool has been taken.
    void pointTheWay(const studio::PaintTool& chosen);

private:
    DressUpTovel& studio_;
    std::array<bool, 6> taken_{}; // by make-up kind, this visit
    const studio::PaintTool* pointedAt_ = nullptr;
};

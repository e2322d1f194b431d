#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "engine/Reflection.h"
#include "engine/Texture.h"

// The player-versus-opponent banner: both names and faces, filled in each time it appears.
class TowSidedBg final : public engine::Behaviour<TowSidedBg> {
public:
    static constexpr std::string_view kTypeName = "TowSidedBg";

    engine::Text* PlayerID = nullptr;
    engine::Text* OpenentID = nullptr;
    engine::Image* PlayerFace = nullptr;
    engine::Image* OponentFace = nullptr;
    std::vector<engine::Sprite> MyIamge; // avatar n at n - 1
    engine::ParticleSystem* VsParticle1 = nullptr;
    engine::ParticleSystem* VsParticle2 = nullptr;

    void onEnable() override;
    void ShowParticle();

    static engine::HandlerTable handlerTable() { return {engine::handler("ShowParticle", &TowSidedBg::ShowParticle)}; }
};

#pragma once
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

// The avatar picker: the first "profileNo" pictures are open, the chosen one carries a tick and
// shows large and on the hub's top bar.
class PictureSelectionTovel final : public engine::Behaviour<PictureSelectionTovel> {
public:
    static constexpr std::string_view kTypeName = "PictureSelectionTovel";

    std::vector<engine::Ref<engine::GameObject>> Ticks; // one per picture
    std::vector<engine::Ref<engine::GameObject>> locks; // each a child of its picture's button
    engine::Ref<engine::Image> MyPic;                   // the large preview
    std::vector<engine::Sprite> Photos;                 // picture n at n - 1
    engine::Ref<engine::Image> ProfilePhotoOnBar;       // the hub's

    void onEnable() override;

    void SelectPic(int number);

    static engine::HandlerTable handlerTable() {
        return {engine::handler("SelectPic", &PictureSelectionTovel::SelectPic)};
    }

private:
    void tick(int number);
    void show(int number);
};

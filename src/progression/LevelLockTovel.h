#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "progression/Economy.h"

// A coin lock over an item's button. A tap previews the item and opens the screen's coin offer;
// paying stores 1 under the lock's own name and opens every lock of that name. The stored key is
// all the state there is: a new visit builds the lock again from it.
class LevelLockTovel final : public engine::Behaviour<LevelLockTovel> {
public:
    static constexpr std::string_view kTypeName = "LevelLockTovel";

    int CoinToUnlock = economy::kDefaultItemPrice;
    engine::Ref<engine::Text> CoinsText;
    engine::Ref<engine::GameObject> ClickedObject;
    bool chackUpdate = false;

    void start() override;

    void OnClick_Lock();
    void OnClick_Lock1();
    void SetLock();

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void openAllOfName();
};

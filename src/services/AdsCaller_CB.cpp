#include "services/AdsCaller_CB.h"

#include "engine/Engine.h"
#include "services/AdFailures.h"
#include "services/AssignAdIds_CB.h"

namespace {

void showInterstitial() {
    auto* facade = AssignAdIds_CB::instance;
    if (!facade) return;
    if (auto* network = facade->firstLoaded(services::AdKind::Interstitial)) network->show(services::AdKind::Interstitial);
}

} // namespace

void AdsCaller_CB::CallingAdsThroughAssignIds(Adspref adspref, bool) {
    services::guarded([&] {
        AdsType = adspref;
        auto* facade = AssignAdIds_CB::instance;
        if (!facade || !engine().device().internetReachable()) return;
        // The check's answer and the placement will choose between the networks once the placement
        // rules exist; until then the first network with an interstitial serves.
        facade->connectivity->CheckInternetConnection([](bool, int) { services::guarded(showInterstitial); });
    });
}

engine::HandlerTable AdsCaller_CB::handlerTable() {
    return {placementHandler("CallingAdsThroughAssignIds", &AdsCaller_CB::CallingAdsThroughAssignIds)};
}

engine::FieldTable AdsCaller_CB::fieldTable() {
    // The placement reads and writes as its number.
    auto get = [](const void* self) { return std::to_string(static_cast<int>(static_cast<const AdsCaller_CB*>(self)->AdsType)); };
    auto set = [](void* self, std::string_view text) {
        int placement;
        if (!engine::FieldCodec<int>::read(text, placement)) return false;
        if (placement < static_cast<int>(Adspref::Menu) || placement > static_cast<int>(Adspref::Ingame)) return false;
        static_cast<AdsCaller_CB*>(self)->AdsType = static_cast<Adspref>(placement);
        return true;
    };
    return {{"AdsType", get, set}};
}

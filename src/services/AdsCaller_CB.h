#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "services/Adspref.h"

// Asks for an interstitial for a placement: the facade's dispatcher is one of these, and a panel
// carrying one asks for its configured placement whenever it is shown.
class AdsCaller_CB final : public engine::Behaviour<AdsCaller_CB> {
public:
    static constexpr std::string_view kTypeName = "AdsCaller_CB";

    // The placement of the last or configured request.
    Adspref AdsType = Adspref::Menu;
    // Never asks on being shown.
    bool isSplash = false;

    // Fire and forget. Offline, the request is dropped; online, it waits for the connectivity
    // check, which picks the network. tempOneToOne is ignored.
    void CallingAdsThroughAssignIds(Adspref adspref, bool tempOneToOne);

    void onEnable() override;

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();

private:
    void checkThenShow();
    void showInterstitial(bool ok, int ping);
};

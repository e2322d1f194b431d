#pragma once
#include "engine/Component.h"
#include "engine/Reflection.h"
#include "services/Adspref.h"

// Asks for an interstitial for a placement: the facade's dispatcher is one of these.
class AdsCaller_CB final : public engine::Behaviour<AdsCaller_CB> {
public:
    static constexpr std::string_view kTypeName = "AdsCaller_CB";

    // The placement of the last request.
    Adspref AdsType = Adspref::Menu;

    // Fire and forget. Offline, the request is dropped; online, it waits for the connectivity
    // check and shows an interstitial from the first network that has one. tempOneToOne is ignored.
    void CallingAdsThroughAssignIds(Adspref adspref, bool tempOneToOne);

    static engine::HandlerTable handlerTable();
    static engine::FieldTable fieldTable();
};

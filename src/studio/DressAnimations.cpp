/*
 * Switches the chest object off on ChestReset and on again on ChestShow, doing nothing when the
 * scene set no chest. The other marks are bound to empty methods, so their names still resolve in
 * the handler table.
 */
#include "studio/DressAnimations.h"

engine::HandlerTable DressAnimations::handlerTable() {
    using engine::handler;
    using D = DressAnimations;
    return {
        handler("ChestReset", &D::ChestReset),         handler("ChestShow", &D::ChestShow),
        handler("DressAnimComplete", &D::DressAnimComplete), handler("Dress13Active", &D::Dress13Active),
        handler("Mexi6Active", &D::Mexi6Active),       handler("LahngaDupataShow", &D::LahngaDupataShow),
        handler("SuitArmShow", &D::SuitArmShow),       handler("ShowSuitAnim12", &D::ShowSuitAnim12),
        handler("MexiAnimComplete", &D::MexiAnimComplete),
    };
}

void DressAnimations::ChestReset() {
    if (Chest) Chest->setActive(false);
}

void DressAnimations::ChestShow() {
    if (Chest) Chest->setActive(true);
}

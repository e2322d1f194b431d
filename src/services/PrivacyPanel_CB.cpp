/*
 * Gates OnAcceptPolicy behind a stored consent: a value of 1 runs the actions at once, while a
 * different or absent one opens the panel.
 */
#include "services/PrivacyPanel_CB.h"

#include "engine/Engine.h"
#include "services/AdFacade.h"

void PrivacyPanel_CB::ShowPolicy() {
    if (engine().prefs().getInt("PrivacyPolicy") == 1) OnAcceptPolicy.invoke();
    else if (auto* panel = PPPanel.get()) panel->setActive(true);
}

void PrivacyPanel_CB::AcceptOurPrivacyPolicy() {
    // The actions run before the consent is stored, so one that reads the preference still finds
    // the earlier value.
    OnAcceptPolicy.invoke();
    engine().prefs().setInt("PrivacyPolicy", 1);
    if (auto* panel = PPPanel.get()) panel->setActive(false);
}

void PrivacyPanel_CB::VisitWebsite() { ad_facade::openPrivacyPolicy(engine()); }

engine::HandlerTable PrivacyPanel_CB::handlerTable() {
    using P = PrivacyPanel_CB;
    return {engine::handler("ShowPolicy", &P::ShowPolicy), engine::handler("AcceptOurPrivacyPolicy", &P::AcceptOurPrivacyPolicy),
            engine::handler("VisitWebsite", &P::VisitWebsite)};
}

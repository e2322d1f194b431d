/*
 * Both animation events end in the same call, which searches the scene only when no filler is
 * registered.
 */
#include "menus/SplashAnmation.h"

#include "engine/Engine.h"
#include "menus/Splashoading.h"

void SplashAnmation::AnimationEnd() { StartLoading(); }

void SplashAnmation::StartLoading() {
    Splashoading* filler = Splashoading::intance;
    if (!filler) filler = engine().findComponent<Splashoading>();
    if (filler) filler->LoadingFill();
}

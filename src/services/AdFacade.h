#pragma once

namespace engine {
class Engine;
}

// What the menus ask of the app-wide ad facade. Without a live facade each call does nothing.
namespace ad_facade {

void showBanner();
// The loader's continue step shows the banner again only where the facade's banner mode says so.
void showBannerIfSet();
// The store page for rating, the developer's store page and the privacy page.
void openStorePage(engine::Engine& engine);
void openMoreGames(engine::Engine& engine);
void openPrivacyPolicy(engine::Engine& engine);

} // namespace ad_facade

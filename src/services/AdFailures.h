#pragma once
#include <exception>
#include <string_view>

namespace services {

// Passes a failure inside the ad package to the app-wide reporter.
void reportAdFailure(std::string_view message);

// Runs one step of the ad package: whatever it throws is reported and the game carries on.
template <class Step>
void guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        reportAdFailure(e.what());
    } catch (...) {
        reportAdFailure("unknown failure");
    }
}

} // namespace services

#pragma once
#include <string>

#include "engine/Published.h"

namespace services {

// The app-wide reporter the ad package hands every failure it catches. The capture-and-share
// service provides it; until one is published, failures go nowhere.
class ErrorReporter : public engine::Published<ErrorReporter> {
public:
    virtual void SendExceptionEmail(const std::string& exception, const std::string& function) = 0;

protected:
    ~ErrorReporter() = default;
};

} // namespace services

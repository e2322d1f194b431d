#include "services/AdFailures.h"

#include <string>

#include "services/ErrorReporter.h"

namespace services {

void reportAdFailure(std::string_view message) {
    // The ad package never says which of its operations failed.
    if (auto* reporter = ErrorReporter::instance) reporter->SendExceptionEmail(std::string(message), "function not set");
}

} // namespace services

#pragma once
#include <string_view>
#include <vector>

#include "engine/PrefStore.h"

namespace testing_support {

// A store in memory that keeps what each save held, to show which changes one action saves together.
class CommitLogStore final : public engine::PrefStore {
public:
    std::vector<Entries> commits;

    // The first save that held `key`; null when none did.
    const Entries* firstSaveOf(std::string_view key) const {
        for (const auto& commit : commits)
            if (commit.find(key) != commit.end()) return &commit;
        return nullptr;
    }

protected:
    bool persist(const Entries& changes, std::string&) override {
        commits.push_back(changes);
        return true;
    }
};

} // namespace testing_support

#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random generator; seeded by scripts for repeatable runs.
class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}
    void seed(std::uint64_t seed) { generator_.seed(seed); }

    // A whole number from low to high, both included.
    int range(int low, int high) {
        if (high < low) std::swap(low, high);
        return std::uniform_int_distribution<int>(low, high)(generator_);
    }
    // A real number from low to high, both included.
    float range(float low, float high) {
        if (high < low) std::swap(low, high);
        return low + (high - low) * value();
    }
    // A real number from 0 to 1, both included.
    float value() {
        return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1);
    }

private:
    std::mt19937_64 generator_;
};

} // namespace engine

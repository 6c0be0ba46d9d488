#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace qw {

// The random numbers of the effects that scatter or generate. The editor seeds
// it from the clock; tests and the command line give a seed and get the same
// picture every time.
class EffectRandom {
public:
    explicit EffectRandom(std::uint32_t seed) : engine_(seed) {}

    // An integer drawn uniformly from 0 .. n - 1; 0 when n is 0 or less.
    int random(int n)
    {
        if (n <= 0)
            return 0;
        return static_cast<int>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::mt19937 engine_;
};

// The seed of an effect run that no one chose: the editor's effects, like
// the command line without --seed, differ from run to run.
inline std::uint32_t ClockSeed()
{
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace qw

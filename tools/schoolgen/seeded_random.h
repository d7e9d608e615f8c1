#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// A small random-number stream (SplitMix64) that gives the same numbers for
// the same seed on every compiler and library, which the standard
// distributions do not promise. The sample files depend on that.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 to n - 1; 0 when n is 1 or less.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // lo to hi inclusive.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    // True with the given chance in percent.
    bool Chance(int percent) { return Below(100) < percent; }

    template <class T>
    void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
    }

private:
    std::uint64_t state_;
};

#pragma once

#include <type_traits>

// A small set of flags of one enumeration whose values are distinct bits,
// as Windows keeps its shift states and the grid its options.
template <class Flag>
class TFlagSet {
public:
    using Bits = std::underlying_type_t<Flag>;

    constexpr TFlagSet() = default;
    constexpr TFlagSet(Flag flag) : bits_(static_cast<Bits>(flag)) {}

    constexpr bool Contains(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr Bits Value() const { return bits_; }

    constexpr TFlagSet& operator<<(Flag flag)
    {
        bits_ = static_cast<Bits>(bits_ | static_cast<Bits>(flag));
        return *this;
    }
    constexpr TFlagSet& operator>>(Flag flag)
    {
        bits_ = static_cast<Bits>(bits_ & ~static_cast<Bits>(flag));
        return *this;
    }
    constexpr TFlagSet operator|(TFlagSet other) const { return FromBits(static_cast<Bits>(bits_ | other.bits_)); }
    constexpr bool operator==(const TFlagSet&) const = default;

    static constexpr TFlagSet FromBits(Bits bits)
    {
        TFlagSet set;
        set.bits_ = bits;
        return set;
    }

private:
    Bits bits_ = 0;
};

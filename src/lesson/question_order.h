#pragma once

#include "lesson/question_bank.h"

#include <array>
#include <cstdint>

namespace lesson {

// Question numbers by position: order[i] is the question asked at position i + 1.
using QuestionOrder = std::array<int, kBankSize>;

// How many random swaps make one shuffle.
inline constexpr int kShuffleSwaps = 1'000'000;

// A small, fast 64-bit generator: a Weyl sequence folded by one 64 × 64 → 128-bit multiply
// (the wyrand construction). Two million draws per page change must cost well under a
// millisecond, and a single multiply a draw keeps the loop short.
class FastRandom {
public:
    explicit constexpr FastRandom(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next()
    {
        state_ += 0xa0761d6478bd642fu;
        const auto product =
            static_cast<unsigned __int128>(state_) * (state_ ^ 0xe7037ed1a0b428dbu);
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }

private:
    std::uint64_t state_;
};

// Two independent indices, each exactly uniform over 0 … kBankSize - 1.
struct IndexPair {
    int a;
    int b;
};

// Each index comes from one 32-bit half of a 64-bit draw, mapped by multiply-shift. Of the
// 2^32 values of a half, 2^32 mod 40 = 16 would make some indices more likely than others;
// a pair with either half in that sliver is drawn again, so every index is equally likely
// and the two stay independent.
constexpr IndexPair drawIndexPair(FastRandom& random)
{
    constexpr std::uint64_t range = kBankSize;
    constexpr std::uint32_t biased = (std::uint64_t{1} << 32) % range;
    for (;;) {
        const std::uint64_t word = random.next();
        const std::uint64_t a = (word >> 32) * range;
        const std::uint64_t b = (word & 0xffffffffu) * range;
        if (static_cast<std::uint32_t>(a) >= biased && static_cast<std::uint32_t>(b) >= biased)
            return {static_cast<int>(a >> 32), static_cast<int>(b >> 32)};
    }
}

// The identity order followed by kShuffleSwaps swaps of two uniformly drawn positions.
inline void shuffleOrder(QuestionOrder& order, std::uint64_t seed)
{
    for (int i = 0; i < kBankSize; ++i)
        order[i] = i + 1;
    FastRandom random(seed);
    for (int swap = 0; swap < kShuffleSwaps; ++swap) {
        const auto [a, b] = drawIndexPair(random);
        const int question = order[a];
        order[a] = order[b];
        order[b] = question;
    }
}

// A seed from the clock, mixed with a count of the calls so that two restarts within the
// same clock tick still get different seeds.
std::uint64_t clockSeed();

} // namespace lesson

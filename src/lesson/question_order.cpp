#include "lesson/question_order.h"

#include <atomic>
#include <chrono>

namespace lesson {
namespace {

// A bijection on 64-bit words that spreads every input bit over the whole output.
std::uint64_t mixBits(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t clockSeed()
{
    static std::atomic<std::uint64_t> calls{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // mixBits() is a bijection: within one tick, different counts always give different seeds.
    return mixBits(ticks + mixBits(++calls));
}

} // namespace lesson

#include "quiz/question_order.h"

#include <atomic>
#include <chrono>

namespace quiz {

std::uint64_t clockSeed()
{
    static std::atomic<std::uint64_t> calls{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // mix() is a bijection: within one tick, different counts always give different seeds.
    return FastRandom::mix(ticks + FastRandom::mix(++calls));
}

} // namespace quiz

/*
 * Accepts the ten texts only if one of the two answers fits every link.
 */
#include "lesson/wavelength_check.h"

namespace lesson {
namespace {

bool matches(const WavelengthTexts& texts, bool swapped)
{
    // Link 2 is read from texts[4] and texts[5].
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        const Link& link = kLinks[i];
        const char* receive = swapped ? link.transmit : link.receive;
        const char* transmit = swapped ? link.receive : link.transmit;
        if (texts[2 * i] != QLatin1StringView(receive) ||
            texts[2 * i + 1] != QLatin1StringView(transmit))
            return false;
    }
    return true;
}

} // namespace

bool judgeWavelengths(const WavelengthTexts& texts)
{
    // The swap covers all links at once, so mixing the two answers fails.
    return matches(texts, false) || matches(texts, true);
}

} // namespace lesson

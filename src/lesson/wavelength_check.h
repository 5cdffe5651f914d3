#pragma once

#include <QString>

#include <array>

namespace lesson {

// One link of the ring with the wavelengths (µm, decimal comma) of the first accepted answer.
struct Link {
    const char* direction;
    const char* receive;
    const char* transmit;
};

// clang-format off
inline constexpr std::array<Link, 5> kLinks{{
    {"А-Б", "1,3", "1,5"},
    {"В-Б", "1,5", "1,3"},
    {"В-Г", "1,3", "1,5"},
    {"Д-Г", "1,5", "1,3"},
    {"Д-А", "1,3", "1,5"},
}};
// clang-format on

// The texts of Edit1 … Edit10: receive and transmit of each link, link by link.
using WavelengthTexts = std::array<QString, 2 * kLinks.size()>;

// True when the ten texts are exactly the first answer, or exactly the second one (receive
// and transmit swapped on every link). Texts are compared whole, case-sensitively, untrimmed.
bool judgeWavelengths(const WavelengthTexts& texts);

inline const QString kWavelengthsRight = QStringLiteral(
    "                           Правильно !\r\r         Переходите к следующему пункту!  ");
inline const QString kWavelengthsWrong =
    QStringLiteral("               Неправильно !\r\r         Попробуйте ещё раз!  ");

} // namespace lesson

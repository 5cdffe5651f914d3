#pragma once

#include <array>
#include <cstdint>

namespace lesson {

// One question of the bank: three answers, exactly one of them right.
struct ttst {
    const char* question;
    const char* answer[3];
    std::int32_t rightAnswer; // 1, 2 or 3
    const char* extra = "";   // empty in every question; nothing shows it
};

// How many questions the bank holds.
inline constexpr int kBankSize = 40;

// The forty questions, numbered 1 to 40 in the order of the array. Texts are UTF-8, shown
// exactly as written.
extern const std::array<ttst, kBankSize> kQuestionBank;

// Question `number` (1 … 40).
inline const ttst& bankQuestion(int number)
{
    return kQuestionBank[number - 1];
}

} // namespace lesson

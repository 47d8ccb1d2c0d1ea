#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace ludra {

// A Russian noun in the forms a number chooses between, all nominative:
// "1 столбец", "2 столбца", "5 столбцов", and the plain plural of a list, "столбцы 2 и 5".
struct Noun {
    const char* one;
    const char* few;
    const char* many;
    const char* plural;
};

inline constexpr Noun kColumn{"столбец", "столбца", "столбцов", "столбцы"};
inline constexpr Noun kRow{"строка", "строки", "строк", "строки"};
inline constexpr Noun kStep{"шаг", "шага", "шагов", "шаги"};
inline constexpr Noun kPass{"проход", "прохода", "проходов", "проходы"};
inline constexpr Noun kElement{"элемент", "элемента", "элементов", "элементы"};
inline constexpr Noun kPosition{"позиция", "позиции", "позиций", "позиции"};
inline constexpr Noun kOccurrence{"вхождение", "вхождения", "вхождений", "вхождения"};
inline constexpr Noun kOne{"единица", "единицы", "единиц", "единицы"};
inline constexpr Noun kZero{"нуль", "нуля", "нулей", "нули"};

// The form that agrees with n: 1, 21, 101 take `one`; 2-4, 22-24 take `few`;
// 0, 5-20, 25-30, 111-114 take `many`. The sign does not matter.
inline const char* NounFor(long long n, const Noun& noun)
{
    const unsigned long long a = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const unsigned long long lastTwo = a % 100;
    const unsigned long long last = a % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return noun.many;
    if (last == 1)
        return noun.one;
    if (last >= 2 && last <= 4)
        return noun.few;
    return noun.many;
}

// "1 столбец", "3 строки", "11 шагов".
inline std::string Counted(long long n, const Noun& noun) { return std::to_string(n) + " " + NounFor(n, noun); }

// One word for one thing, another for several: "может"/"могут", "покрыт"/"покрыты".
inline const char* ForCount(std::size_t count, const char* single, const char* several)
{
    return count == 1 ? single : several;
}

// "4", "2 и 5", "1, 3 и 6"; empty for none.
inline std::string NumberList(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k > 0)
            text += k + 1 == numbers.size() ? " и " : ", ";
        text += std::to_string(numbers[k]);
    }
    return text;
}

// The noun named with its numbers: "строка 4", "строки 2 и 5"; empty for none, so the
// caller says what none means.
inline std::string Listed(const std::vector<int>& numbers, const Noun& noun)
{
    if (numbers.empty())
        return {};
    return std::string(numbers.size() == 1 ? noun.one : noun.plural) + " " + NumberList(numbers);
}

}  // namespace ludra

/*
 * Checks the Russian word forms that go with numbers: a count with its noun, a list of row or
 * column numbers with its noun, and a plain choice between two words. Tables pair the input with
 * the exact text expected.
 */
#include "ludra/Plural.h"

#include <gtest/gtest.h>

namespace {

TEST(Plural, NumbersChooseTheirForm)
{
    struct Case {
        long long n;
        const char* column;
        const char* row;
    };
    // The last digit chooses the form, except that 11, 12, 14, 111 and 112 go with 5: 21 takes the
    // singular, 111 does not. A negative number takes the form of its absolute value.
    const Case cases[] = {
        {0, "0 столбцов", "0 строк"},          {1, "1 столбец", "1 строка"},       {2, "2 столбца", "2 строки"},
        {4, "4 столбца", "4 строки"},          {5, "5 столбцов", "5 строк"},       {11, "11 столбцов", "11 строк"},
        {12, "12 столбцов", "12 строк"},       {14, "14 столбцов", "14 строк"},    {20, "20 столбцов", "20 строк"},
        {21, "21 столбец", "21 строка"},       {22, "22 столбца", "22 строки"},    {25, "25 столбцов", "25 строк"},
        {101, "101 столбец", "101 строка"},    {111, "111 столбцов", "111 строк"}, {112, "112 столбцов", "112 строк"},
        {1001, "1001 столбец", "1001 строка"}, {-1, "-1 столбец", "-1 строка"},    {-3, "-3 столбца", "-3 строки"},
    };
    for (const Case& c : cases) {
        // Names the number when a check fails.
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ludra::Counted(c.n, ludra::kColumn), c.column);
        EXPECT_EQ(ludra::Counted(c.n, ludra::kRow), c.row);
    }
}

TEST(Plural, ListsNameOneThingInTheSingular)
{
    struct Case {
        std::vector<int> numbers;
        const char* rows;
        const char* columns;
    };
    // The length of the list decides here, not the numbers in it, so the single number 11 takes
    // the singular. An empty list gives no noun either.
    const Case cases[] = {
        {{}, "", ""},
        {{4}, "строка 4", "столбец 4"},
        {{2, 5}, "строки 2 и 5", "столбцы 2 и 5"},
        {{1, 3, 6}, "строки 1, 3 и 6", "столбцы 1, 3 и 6"},
        {{11}, "строка 11", "столбец 11"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ludra::Listed(c.numbers, ludra::kRow), c.rows);
        EXPECT_EQ(ludra::Listed(c.numbers, ludra::kColumn), c.columns);
    }
    // Compares the characters; EXPECT_EQ on C strings would compare their addresses.
    EXPECT_STREQ(ludra::ForCount(1, "может", "могут"), "может");
    EXPECT_STREQ(ludra::ForCount(2, "может", "могут"), "могут");
}

}  // namespace

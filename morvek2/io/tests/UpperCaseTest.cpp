/*
 * Tests UpperCaseText, which raises letters in UTF-8 text and passes on bytes that are not valid
 * UTF-8 unchanged.
 */
#include <gtest/gtest.h>

#include "morvek2/io/UpperCase.h"

using namespace morvek2;

namespace {

TEST(UpperCaseTest, UpperCasesLatinCyrillicAndGreekLetters)
{
    // ß stays because its usual capital form is two letters; × and ÷ sit among the accented
    // letters in Unicode but have no case.
    const std::pair<const char*, const char*> cases[] = {
        {"scene.bit (20x30)", "SCENE.BIT (20X30)"},
        {"кадр_ёж.bit", "КАДР_ЁЖ.BIT"},
        {"Съёмка щит і ї ґ ў", "СЪЁМКА ЩИТ І Ї Ґ Ў"},
        {"façade über ÿ œ ł", "FAÇADE ÜBER Ÿ Œ Ł"},
        {"αβγ ς ώ", "ΑΒΓ Σ Ώ"},
        {"ß 10 × 7 ÷", "ß 10 × 7 ÷"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(UpperCaseText(in), out) << in;
}

TEST(UpperCaseTest, KeepsBytesThatAreNotUtf8)
{
    const std::string latin1 = "a\xe9z";  // a file name from an older system
    EXPECT_EQ(UpperCaseText(latin1), "A\xe9Z");
    EXPECT_EQ(UpperCaseText("x\xd0"), "X\xd0");  // cut in the middle of a letter
    EXPECT_EQ(UpperCaseText("\xed\xa0\x80q"), "\xed\xa0\x80Q");  // surrogate
}

}  // namespace

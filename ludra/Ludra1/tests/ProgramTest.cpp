/*
 * Hands the program at LUDRA1_PATH to shared checks of its termination and display-free answers.
 */
#include "support/DemoProgramChecks.h"

namespace {

// QStringLiteral needs LUDRA1_PATH to expand to a string literal.
TEST(Ludra1Program, EndsCleanlyOnTerminate) { ludratest::ExpectEndsCleanlyOnTerminate(QStringLiteral(LUDRA1_PATH)); }

TEST(Ludra1Program, AnswersHelpAndVersionWithoutADisplay)
{
    ludratest::ExpectAnswersWithoutDisplay(QStringLiteral(LUDRA1_PATH), QStringLiteral("Ludra1"));
}

}  // namespace

// The checks every demonstration program passes as a process, built once per program
// by ludra_add_demo() with LUDRA_DEMO_PATH, LUDRA_DEMO_NAME and its own LUDRA_DEMO_SUITE.
#include "support/DemoProgramChecks.h"

namespace {

TEST(LUDRA_DEMO_SUITE, AnswersHelpAndVersionWithoutADisplay)
{
    ludra::test::ExpectAnswersWithoutDisplay(QStringLiteral(LUDRA_DEMO_PATH), QStringLiteral(LUDRA_DEMO_NAME));
}

TEST(LUDRA_DEMO_SUITE, EndsCleanlyOnTerminate)
{
#ifdef _WIN32
    GTEST_SKIP() << "the laboratory program ends it with SIGTERM only where signals exist";
#else
    ludra::test::ExpectEndsCleanlyOnTerminate(QStringLiteral(LUDRA_DEMO_PATH));
#endif
}

}  // namespace

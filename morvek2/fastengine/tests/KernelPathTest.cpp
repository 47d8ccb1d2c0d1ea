#include <gtest/gtest.h>

#include "MatchKernel.h"

// This suite is meant to run the engine on its portable kernels: a build that
// picked the wide ones would leave that path untested.
TEST(PortableKernel, RunsOnSixteenByteVectors) { EXPECT_EQ(morvek2::fast::KernelVectorBytes(), 16); }

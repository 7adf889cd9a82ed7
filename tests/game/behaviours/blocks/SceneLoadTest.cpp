// The scenes of the blocks: each loads and plays a while without a complaint.

#include <gmock/gmock.h>

#include "BlocksTestSupport.h"

namespace game_test {

class BlockScenes : public BlocksFixture, public testing::WithParamInterface<int> {};

TEST_P(BlockScenes, PlayWithoutAComplaint)
{
    start(GetParam());
    step(100);
    EXPECT_THAT(complaints(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, BlockScenes, testing::Values(3500, 3501, 3502, 53));

} // namespace game_test

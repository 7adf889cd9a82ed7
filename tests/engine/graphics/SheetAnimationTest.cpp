// Sheet animations: frame timing, looping and one-shot ends, the shared
// clock, duration changes, drawing settings and frame copies.

#include <gtest/gtest.h>

#include "../io/GameDataFixture.h"
#include "engine/graphics/SheetAnimation.h"
#include "engine/models/Animation.h"
#include "framework/display/BitmapData.h"
#include "framework/display/Graphics.h"
#include "framework/display/Tilesheet.h"

using namespace brisane;

namespace {

std::shared_ptr<SheetAnimation> sheet(std::vector<int> durations, bool looping,
                                      std::shared_ptr<Animation> model = nullptr)
{
    const int frames = int(durations.size());
    auto image = std::make_shared<fw::BitmapData>(8 * std::max(frames, 1), 8, true, 0xFF000000);
    auto anim = std::make_shared<SheetAnimation>(SheetAnimation::makeSheet(image, frames, frames, 8, 8),
                                                 std::move(durations), 8, 8, looping, std::move(model));
    anim->framesAcross = std::max(frames, 1);
    return anim;
}

// The frame after each of `steps` updates of 10 ms, from the first update.
std::vector<int> framesOver(SheetAnimation& a, int steps)
{
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        a.update(10);
        out.push_back(a.getCurrentFrame());
    }
    return out;
}

} // namespace

TEST(SheetAnimation, LoopingAndOneShotTiming)
{
    auto loop = sheet({100, 100}, true);
    auto frames = framesOver(*loop, 21);
    EXPECT_EQ(frames[9], 0);
    EXPECT_EQ(frames[10], 1); // the 11th update: 110 > 100, 10 carried
    EXPECT_TRUE(loop->needsBitmapUpdate());
    EXPECT_EQ(frames[19], 1);
    EXPECT_EQ(frames[20], 0); // the 21st
    EXPECT_FALSE(loop->isFinished());

    auto once = sheet({100, 100}, false);
    framesOver(*once, 40);
    EXPECT_TRUE(once->isFinished());
    EXPECT_EQ(once->getCurrentFrame(), 1);

    auto single = sheet({30}, false);
    EXPECT_EQ(framesOver(*single, 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(single->isFinished()); // 40 > 30
    single->reset();
    EXPECT_FALSE(single->isFinished());
    EXPECT_TRUE(single->needsBitmapUpdate());
}

TEST(SheetAnimation, SetFrameAndDurations)
{
    auto a = sheet({100, 100, 100}, true);
    a->setFrame(2);
    EXPECT_EQ(a->getCurrentFrame(), 2);
    for (int bad : {-1, 3}) {
        a->setFrame(bad);
        EXPECT_EQ(a->getCurrentFrame(), 0) << bad;
    }
    a->setFrameDuration(5, 50); // out of range: individual, but unchanged
    EXPECT_TRUE(a->individualDurations);
    EXPECT_EQ(a->getFrameDurations(), (std::vector<int>{100, 100, 100}));
    a->setFrameDuration(1, 20);
    a->setFrameDurations(40);
    EXPECT_EQ(a->getFrameDurations(), (std::vector<int>{40, 40, 40}));
}

// Frames run left to right, then down; their places are worked out in a
// wide type, so frames far along a sheet do not wrap around.
TEST(SheetAnimation, FramesAreCutInRowsFarAlongTheSheet)
{
    auto sheet = SheetAnimation::makeSheet(std::make_shared<fw::BitmapData>(4, 4), 7, 3, 1200000000, 1000000000);
    ASSERT_EQ(sheet->tileCount(), 7);
    const fw::Rect last = sheet->getTileRect(5); // column 2, row 1
    EXPECT_EQ(last.x, 2400000000.0);
    EXPECT_EQ(last.y, 1000000000.0);
    EXPECT_EQ(sheet->getTileRect(6).y, 2000000000.0);
}

class SheetAnimationClock : public brisane::test::GameDataTest {};

TEST_F(SheetAnimationClock, SynchronisedAnimationsFollowTheResourceClock)
{
    useModel(brisane::test::kGameXml);
    auto model = std::make_shared<Animation>(1, "A", 9, std::map<int, std::shared_ptr<Hitbox>>{},
                                             std::map<int, B2FixtureDef>{}, true, true, 24, 8, 0, 0,
                                             std::vector<int>{10, 10, 10}, 3, 3, 1, 0);
    // Own durations are ignored while following the clock.
    auto a = sheet({1000, 1000, 1000}, true, model);
    auto b = sheet({1000, 1000, 1000}, true, model);
    Animation::updateAll(10);
    Animation::updateAll(10);
    a->update(10);
    EXPECT_EQ(a->getCurrentFrame(), 1);
    EXPECT_DOUBLE_EQ(a->timer, model->sharedTimer);
    // Setting the frame of one moves every follower.
    a->setFrame(2);
    b->update(10);
    EXPECT_EQ(b->getCurrentFrame(), 2);

    // A one-shot animation with a model runs on its own clock.
    auto own = sheet({10, 10}, false, model);
    own->update(15);
    EXPECT_EQ(own->getCurrentFrame(), 1);
}

TEST(SheetAnimation, TintWinsOverBlendAndFramesAreCopied)
{
    auto a = sheet({10, 10}, true);
    a->blendName = "ADD";
    a->updateBitmap();
    ASSERT_EQ(a->graphics.batches().size(), 1u);
    EXPECT_EQ(a->graphics.batches()[0].blend, fw::BlendMode::ADD);
    a->tint = true;
    a->redValue = 1;
    a->greenValue = 0;
    a->blueValue = 0;
    a->updateBitmap();
    ASSERT_EQ(a->graphics.batches().size(), 1u);
    EXPECT_EQ(a->graphics.batches()[0].blend, fw::BlendMode::NORMAL);
    EXPECT_EQ(a->graphics.batches()[0].vertices[0].color & 0xFFFFFFu, 0xFF0000u);

    // The current frame as a picture of its own: column frame mod across.
    a->getBitmap()->setPixel32(9, 1, 0x80123456);
    a->setFrame(1);
    auto frame = a->getCurrentImage();
    ASSERT_EQ(frame->width(), 8);
    EXPECT_EQ(frame->getPixel32(1, 1), 0x80123456u);
    EXPECT_NE(a->getCurrentImage(), frame);
}

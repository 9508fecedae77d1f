// The tile grid through the core's apply road: every cell's effect goes
// through the core's dispatcher and the mosaic becomes the next step.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace Orvane;
using PhotoCore::TileSettings;
using Testing::CoreFixture;
using Testing::TestFrames;

namespace {

/// A colour byte of the frame's pixels, past the alpha of the formats that
/// begin with it.
uint32_t GreyChannel(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return frame->GetPixFmt() == PIX_FMT_ARGB || frame->GetPixFmt() == PIX_FMT_ABGR ? 1 : 0;
}

class PhotoCoreTile : public CoreFixture
{
protected:
    /// The blur paints the tile it gets and records its size.
    void ScriptCells()
    {
        Script([this](Frames& frames, const Proc::Settings&) {
            const Conf::FrameInfo info = frames[0]->GetFrameInfo();
            std::lock_guard<std::mutex> lock(m_mutex);
            sizes.push_back({info.width, info.height});
            const uint8_t grey = static_cast<uint8_t>(60 * sizes.size());
            frames[0]->Fill(Proc::Color(grey, grey, grey));
        });
    }

    boost::intrusive_ptr<TileSettings> Grid(uint64_t columns, uint64_t rows)
    {
        boost::intrusive_ptr<TileSettings> tile = TileSettings::Create(columns, rows);
        for (uint64_t row = 0; row < rows; ++row)
            for (uint64_t column = 0; column < columns; ++column)
                tile->Effect(column, row).push_back(Effect());
        return tile;
    }

    std::vector<std::pair<uint32_t, uint32_t>> sizes;

private:
    std::mutex m_mutex;
};

TEST_F(PhotoCoreTile, AGridOfThreeByTwoMakesAStepOfTheImagesSize)
{
    ScriptCells();
    Open(TestFrames::Make(factories, PIX_FMT_RGB24, 1000, 500, &TestFrames::Pattern));

    core->ApplyEffect(Request(Grid(3, 2), true), {});

    const auto events = frames.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().status, 0);
    EXPECT_TRUE(failures.Names().empty());
    ASSERT_EQ(sizes.size(), 6u);
    for (const auto& size : sizes) {
        EXPECT_EQ(size.first, 1000u);
        EXPECT_EQ(size.second, 500u);
    }
    ASSERT_EQ(undo->GetStepCount(), 2u);
    const boost::intrusive_ptr<Proc::IDataVideo> step = undo->GetStepFrame(undo->GetCurrentStep());
    EXPECT_EQ(step->GetFrameInfo().width, 1000u);
    EXPECT_EQ(step->GetFrameInfo().height, 500u);
    // Each tile in its own sixth of the image, row by row.
    const uint32_t channel = GreyChannel(step);
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t column = 0; column < 3; ++column)
            EXPECT_EQ(TestFrames::At(step, 333 * column + 166, 250 * row + 125, channel),
                      static_cast<uint8_t>(60 * (3 * row + column + 1)))
                << column << ", " << row;
}

TEST_F(PhotoCoreTile, ACellMayHoldAnotherGrid)
{
    ScriptCells();
    Open(TestFrames::Make(factories, PIX_FMT_RGB24, 80, 40, &TestFrames::Pattern));
    // The left cell splits its tile again into two; the right one is blurred.
    const boost::intrusive_ptr<TileSettings> outer = TileSettings::Create(2, 1);
    outer->Effect(0, 0).push_back(Grid(2, 1));
    outer->Effect(1, 0).push_back(Effect());

    core->ApplyEffect(Request(outer, true), {});

    EXPECT_TRUE(failures.Names().empty());
    // Below the mosaic limit every tile keeps the size of what it copies.
    EXPECT_EQ(sizes, (std::vector<std::pair<uint32_t, uint32_t>>(3, {80u, 40u})));
    ASSERT_EQ(undo->GetStepCount(), 2u);
    const boost::intrusive_ptr<Proc::IDataVideo> step = undo->GetStepFrame(undo->GetCurrentStep());
    EXPECT_EQ(step->GetFrameInfo().width, 80u);
    EXPECT_EQ(step->GetFrameInfo().height, 40u);
    // The inner grid fills the left half with its two tiles.
    const uint32_t channel = GreyChannel(step);
    EXPECT_EQ(TestFrames::At(step, 10, 20, channel), 60);
    EXPECT_EQ(TestFrames::At(step, 30, 20, channel), 120);
    EXPECT_EQ(TestFrames::At(step, 60, 20, channel), 180);
}

TEST_F(PhotoCoreTile, AGridWithoutColumnsEndsTheApplyWithoutAStep)
{
    ScriptCells();
    Open();

    core->ApplyEffect(Request(TileSettings::Create(0, 2), true), {});

    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(undo->GetStepCount(), 1u);
    const auto events = frames.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().file, Testing::FrameEvents::THREADS_SOURCE);
}

} // namespace

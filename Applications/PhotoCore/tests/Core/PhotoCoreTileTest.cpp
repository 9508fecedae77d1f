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
    // Each tile in its own sixth of the image, row by row; greys are read
    // from a colour byte, past the alpha of formats that begin with it.
    const uint32_t channel = step->GetPixFmt() == PIX_FMT_ARGB || step->GetPixFmt() == PIX_FMT_ABGR ? 1 : 0;
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t column = 0; column < 3; ++column)
            EXPECT_EQ(TestFrames::At(step, 333 * column + 166, 250 * row + 125, channel),
                      static_cast<uint8_t>(60 * (3 * row + column + 1)))
                << column << ", " << row;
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

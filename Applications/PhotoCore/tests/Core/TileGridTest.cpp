// The tile operation: the mosaic's geometry, and whole runs on generated
// frames with the framework's resizer and converter, the core's dispatcher
// played by a recorder that paints each tile its own colour.
#include "Applications/PhotoCore/Core/Details/TileGrid.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/NegateVideoSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::TileSettings;
using PhotoCore::Details::TileGrid;
using Testing::TestFrames;
using Frame = boost::intrusive_ptr<Proc::IDataVideo>;

namespace {

// --- Geometry ---------------------------------------------------------------

struct LayoutRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    uint64_t columns;
    uint64_t rows;
    std::optional<TileGrid::Layout> layout;
};

class TileGridLayout : public testing::TestWithParam<LayoutRow>
{};

TEST_P(TileGridLayout, FitsTheMosaicIntoTheLimitKeepingItsProportions)
{
    const LayoutRow& row = GetParam();
    const std::optional<TileGrid::Layout> layout = TileGrid::MakeLayout(row.width, row.height, row.columns, row.rows);
    ASSERT_EQ(layout.has_value(), row.layout.has_value());
    if (!layout)
        return;
    EXPECT_EQ(layout->mosaicWidth, row.layout->mosaicWidth);
    EXPECT_EQ(layout->mosaicHeight, row.layout->mosaicHeight);
    EXPECT_EQ(layout->tileWidth, row.layout->tileWidth);
    EXPECT_EQ(layout->tileHeight, row.layout->tileHeight);
    EXPECT_EQ(layout->shrinkFirst, row.layout->shrinkFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, TileGridLayout,
    testing::Values(LayoutRow{"BelowTheLimit", 1000, 500, 3, 2, TileGrid::Layout{3000, 1000, 1000, 500, false}},
                    // 16000 x 12000, not taller than wide: (8192, 12000 x 8192 / 16000).
                    LayoutRow{"WideLimited", 4000, 3000, 4, 4, TileGrid::Layout{8192, 6144, 2048, 1536, false}},
                    // Fewer pixels than the image: the image is shrunk before the pre
                    // effects.
                    LayoutRow{"ShrinksFirst", 10000, 10000, 2, 1, TileGrid::Layout{8192, 4096, 4096, 4096, true}},
                    LayoutRow{"TallLimited", 3000, 8000, 1, 2, TileGrid::Layout{1536, 8192, 1536, 4096, true}},
                    LayoutRow{"ExactlyTheLimit", 4096, 100, 2, 1, TileGrid::Layout{8192, 100, 4096, 100, false}},
                    // 15000 x 300 limited to 8192 x 163; 8192 / 3 drops 2 pixels.
                    LayoutRow{"RemainderDropped", 5000, 100, 3, 3, TileGrid::Layout{8192, 163, 2730, 54, false}},
                    // 65535 x 8192 overflows 32 bits.
                    LayoutRow{"LargeProducts", 65535, 65535, 8192, 8192, TileGrid::Layout{8192, 8192, 1, 1, true}},
                    LayoutRow{"NoColumns", 1000, 500, 0, 2, std::nullopt},
                    LayoutRow{"NoRows", 1000, 500, 2, 0, std::nullopt},
                    LayoutRow{"MoreColumnsThanTheLimit", 1000, 500, 8193, 1, std::nullopt},
                    // 5000000 x 1 leaves the limited mosaic no row.
                    LayoutRow{"TilesOfNoPixels", 1000, 1, 5000, 1, std::nullopt}),
    Testing::RowName());

// --- Runs -------------------------------------------------------------------

using EffectList = TileGrid::EffectList;

/// Plays the core's dispatcher: records each effect with the size of the
/// frame it got, paints the tiles, and answers false at the call chosen.
class Dispatcher
{
public:
    struct Call
    {
        std::string label;
        uint32_t width;
        uint32_t height;
    };

    /// A new effect that the dispatcher knows by the label; a cell's label is
    /// "cell c,r" and paints the tile grey 40 c + 100 r.
    boost::intrusive_ptr<PhotoCore::IEffectSettings> Effect(const std::string& label)
    {
        boost::intrusive_ptr<PhotoCore::IEffectSettings> effect = PhotoCore::NegateVideoSettings::CreateBase();
        m_labels[effect.get()] = label;
        return effect;
    }

    TileGrid::ApplyOne Apply()
    {
        return [this](EffectList::const_iterator effect, TileGrid::Frames& frames) {
            const std::string& label = m_labels.at(effect->get());
            const Conf::FrameInfo info = frames[0]->GetFrameInfo();
            calls.push_back({label, info.width, info.height});
            if (calls.size() == failAt)
                return false;
            unsigned column = 0;
            unsigned row = 0;
            if (std::sscanf(label.c_str(), "cell %u,%u", &column, &row) == 2) {
                const uint8_t grey = static_cast<uint8_t>(40 * column + 100 * row);
                frames[0]->Fill(Proc::Color(grey, grey, grey));
            }
            if (label == "pre to rgb")
                frames[0] = TestFrames::Make(PIX_FMT_RGB24, info.width, info.height, Proc::Color(9, 9, 9));
            return true;
        };
    }

    std::vector<std::string> Labels() const
    {
        std::vector<std::string> labels;
        for (const Call& call : calls)
            labels.push_back(call.label);
        return labels;
    }

    std::vector<Call> calls;
    size_t failAt = 0;

private:
    std::map<const PhotoCore::IEffectSettings*, std::string> m_labels;
};

class TileGridRun : public testing::Test
{
protected:
    boost::intrusive_ptr<TileSettings> Grid(uint64_t columns, uint64_t rows)
    {
        boost::intrusive_ptr<TileSettings> tile = TileSettings::Create(columns, rows);
        tile->Pre().push_back(dispatcher.Effect("pre"));
        tile->Post().push_back(dispatcher.Effect("post"));
        for (uint64_t row = 0; row < rows; ++row)
            for (uint64_t column = 0; column < columns; ++column)
                tile->Effect(column, row)
                    .push_back(dispatcher.Effect("cell " + std::to_string(column) + "," + std::to_string(row)));
        return tile;
    }

    Testing::TestCoreFactories factories;
    Dispatcher dispatcher;
};

TEST_F(TileGridRun, AThreeByTwoGridOfAWideImageKeepsTheImageSize)
{
    const boost::intrusive_ptr<TileSettings> tile = Grid(3, 2);
    TileGrid::Frames frames{TestFrames::Make(PIX_FMT_ARGB, 1000, 500, Proc::Color(1, 2, 3)), nullptr};
    ASSERT_TRUE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));

    // The mosaic of 3000 x 1000 is made of tiles of the image's own size, and
    // comes back as 1000 x 500.
    ASSERT_EQ(dispatcher.calls.size(), 8u);
    EXPECT_EQ(dispatcher.Labels(), (std::vector<std::string>{"pre", "cell 0,0", "cell 1,0", "cell 2,0", "cell 0,1",
                                                             "cell 1,1", "cell 2,1", "post"}));
    for (const Dispatcher::Call& call : dispatcher.calls) {
        EXPECT_EQ(call.width, 1000u) << call.label;
        EXPECT_EQ(call.height, 500u) << call.label;
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_EQ(frames[0]->GetFrameInfo().width, 1000u);
    EXPECT_EQ(frames[0]->GetFrameInfo().height, 500u);
    // Each tile shows in its own third of a row; ARGB keeps red in byte 1.
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t column = 0; column < 3; ++column)
            EXPECT_EQ(TestFrames::At(frames[0], 333 * column + 166, 250 * row + 125, 1), 40 * column + 100 * row)
                << column << ", " << row;
}

TEST_F(TileGridRun, ALargeImageIsCutIntoTilesOfTheLimitedMosaic)
{
    const boost::intrusive_ptr<TileSettings> tile = Grid(4, 4);
    TileGrid::Frames frames{TestFrames::Make(PIX_FMT_GRAY8, 4000, 3000, Proc::Color(7, 7, 7))};
    ASSERT_TRUE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));

    ASSERT_EQ(dispatcher.calls.size(), 18u);
    EXPECT_EQ(dispatcher.calls.front().width, 4000u);
    for (size_t i = 1; i + 1 < dispatcher.calls.size(); ++i) {
        EXPECT_EQ(dispatcher.calls[i].width, 2048u) << dispatcher.calls[i].label;
        EXPECT_EQ(dispatcher.calls[i].height, 1536u) << dispatcher.calls[i].label;
    }
    EXPECT_EQ(dispatcher.calls.back().width, 4000u);
    EXPECT_EQ(dispatcher.calls.back().height, 3000u);
    EXPECT_EQ(frames[0]->GetFrameInfo().width, 4000u);
    EXPECT_EQ(frames[0]->GetFrameInfo().height, 3000u);
    EXPECT_EQ(TestFrames::At(frames[0], 3 * 1000 + 500, 3 * 750 + 375, 0), uint8_t(40 * 3 + 100 * 3));
}

TEST_F(TileGridRun, TheImageIsShrunkToTheMosaicBeforeThePreEffects)
{
    // 18000 x 100 is limited to 8192 x 45, fewer pixels than 6000 x 100.
    const boost::intrusive_ptr<TileSettings> tile = Grid(3, 1);
    TileGrid::Frames frames{TestFrames::Make(PIX_FMT_GRAY8, 6000, 100)};
    ASSERT_TRUE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));
    ASSERT_EQ(dispatcher.calls.size(), 5u);
    EXPECT_EQ(dispatcher.calls[0].width, 8192u);
    EXPECT_EQ(dispatcher.calls[0].height, 45u);
    EXPECT_EQ(dispatcher.calls[1].width, 2730u);
    EXPECT_EQ(dispatcher.calls[1].height, 45u);
    EXPECT_EQ(frames[0]->GetFrameInfo().width, 6000u);
    EXPECT_EQ(frames[0]->GetFrameInfo().height, 100u);
}

TEST_F(TileGridRun, AGridWithoutColumnsChangesNothing)
{
    const boost::intrusive_ptr<TileSettings> tile = TileSettings::Create(0, 2);
    tile->Pre().push_back(dispatcher.Effect("pre"));
    const Frame image = TestFrames::Make(PIX_FMT_ARGB, 20, 10);
    TileGrid::Frames frames{image};
    EXPECT_FALSE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));
    EXPECT_EQ(frames[0], image);
    EXPECT_TRUE(dispatcher.calls.empty());
}

TEST_F(TileGridRun, AnEffectThatFailsInTheThirdTileStopsTheRest)
{
    const boost::intrusive_ptr<TileSettings> tile = Grid(3, 2);
    dispatcher.failAt = 4; // pre, two tiles, then the third
    const Frame image = TestFrames::Make(PIX_FMT_ARGB, 30, 20);
    TileGrid::Frames frames{image};
    EXPECT_FALSE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));
    EXPECT_EQ(dispatcher.Labels(), (std::vector<std::string>{"pre", "cell 0,0", "cell 1,0", "cell 2,0"}));
    EXPECT_EQ(frames[0], image);
}

TEST_F(TileGridRun, APreEffectThatChangesTheFormatLeavesTheImageInItsOwn)
{
    boost::intrusive_ptr<TileSettings> tile = TileSettings::Create(2, 1);
    tile->Pre().push_back(dispatcher.Effect("pre to rgb"));
    TileGrid::Frames frames{TestFrames::Make(PIX_FMT_ARGB, 30, 20)};
    ASSERT_TRUE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));
    EXPECT_EQ(frames[0]->GetPixFmt(), PIX_FMT_ARGB);
    EXPECT_EQ(frames[0]->GetFrameInfo().width, 30u);
    EXPECT_EQ(TestFrames::At(frames[0], 5, 5, 1), 9);
}

TEST_F(TileGridRun, EmptyListsMakeAMosaicOfPlainCopies)
{
    // Red on the left, blue on the right: a 2 x 2 mosaic of it shows red,
    // blue, red, blue across each row at the image's size.
    const boost::intrusive_ptr<TileSettings> tile = TileSettings::Create(2, 2);
    const Frame image = TestFrames::Make(PIX_FMT_RGB24, 40, 20, Proc::Color(0, 0, 255));
    TestFrames::PaintRect(image, 0, 0, 20, 20, Proc::Color(255, 0, 0));
    TileGrid::Frames frames{image};
    ASSERT_TRUE(TileGrid::Apply(&factories, *tile, frames, dispatcher.Apply()));
    ASSERT_NE(frames[0], image);
    EXPECT_EQ(frames[0]->GetFrameInfo().width, 40u);
    EXPECT_EQ(frames[0]->GetFrameInfo().height, 20u);
    for (uint32_t y : {4u, 15u}) {
        for (uint32_t x : {3u, 13u, 23u, 33u}) {
            const bool red = (x / 10) % 2 == 0;
            EXPECT_EQ(TestFrames::At(frames[0], x, y, 0), red ? 255 : 0) << x << ", " << y;
            EXPECT_EQ(TestFrames::At(frames[0], x, y, 2), red ? 0 : 255) << x << ", " << y;
        }
    }
    EXPECT_EQ(TestFrames::At(image, 33, 4, 2), 255);
}

} // namespace

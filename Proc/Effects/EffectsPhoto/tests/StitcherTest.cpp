#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectPad.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> FrameList;

class StitcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const boost::intrusive_ptr<Proc::IEffectFactory>& effects = m_factories.GetEffectFactory();
        m_cutter = effects->CreateVarInputEffect(Proc::SettingsEffectCutter::CLASS_ID, Proc::ImplNames::DEFAULT);
        m_stitcher = effects->CreateVarInputEffect(Proc::SettingsEffectStitcher::CLASS_ID, Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(m_cutter);
        ASSERT_TRUE(m_stitcher);
    }

    FrameList Cut(const boost::intrusive_ptr<Proc::IDataVideo>& source, int patch, int overlap)
    {
        m_cutter->SetSettings(Proc::SettingsEffectCutter(patch, patch, overlap, overlap));
        FrameList frames{source};
        m_cutter->Process(frames);
        return frames;
    }

    /// A row-major grid of uniform tiles, `value(column, row)` each.
    FrameList Grid(uint32_t columns, uint32_t rows, uint32_t size,
                   const std::function<uint8_t(uint32_t, uint32_t)>& value)
    {
        FrameList frames;
        for (uint32_t row = 0; row < rows; ++row)
            for (uint32_t column = 0; column < columns; ++column)
                frames.push_back(TestFrames::Uniform(m_factories, PIX_FMT_RGB24, size, size, value(column, row)));
        return frames;
    }

    ModuleCoreFactories m_factories;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> m_cutter;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> m_stitcher;
};

struct RoundTripCase
{
    const char* name;
    PixFmt format;
    uint32_t width, height;
    int patch, overlap;
};

void PrintTo(const RoundTripCase& value, std::ostream* out)
{
    *out << value.name;
}

class StitcherRoundTripTest : public StitcherTest, public ::testing::WithParamInterface<RoundTripCase>
{};

TEST_P(StitcherRoundTripTest, CutterAndStitcherGiveTheFrameBack)
{
    const RoundTripCase& trip = GetParam();
    // Blended tiles carry the blend mask as their alpha, so an alpha format
    // comes back exactly only when opaque.
    const bool alpha = trip.format == PIX_FMT_BGRA;
    const boost::intrusive_ptr<Proc::IDataVideo> source = TestFrames::Make(
        m_factories, trip.format, trip.width, trip.height, [alpha](uint32_t x, uint32_t y, uint32_t c) {
            return alpha && c == 3 ? uint8_t(255) : TestFrames::Pattern(x, y, c);
        });
    source->SetTime(1234);
    source->SetDuration(5678);
    FrameList tiles = Cut(source, trip.patch, trip.overlap);
    FrameList copies;
    for (const auto& tile : tiles)
        copies.push_back(tile->Copy(Proc::IDataVideo::COPY_MODE_DEEP));

    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(trip.width, trip.height, trip.overlap, trip.overlap));
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(tiles);

    ASSERT_TRUE(result);
    EXPECT_TRUE(TestFrames::SamePicture(result, source));
    EXPECT_EQ(result->GetTime(), 1234);
    EXPECT_EQ(result->GetDuration(), 5678);
    // The tiles are only read.
    ASSERT_EQ(tiles.size(), copies.size());
    for (size_t i = 0; i < tiles.size(); ++i)
        EXPECT_TRUE(TestFrames::SamePicture(tiles[i], copies[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, StitcherRoundTripTest,
                         ::testing::Values(RoundTripCase{"Rgb", PIX_FMT_RGB24, 300, 200, 64, 16},
                                           RoundTripCase{"Bgr", PIX_FMT_BGR24, 129, 77, 32, 8},
                                           RoundTripCase{"BgraThroughTheAlphaInserter", PIX_FMT_BGRA, 150, 100, 64, 16},
                                           RoundTripCase{"NoOverlap", PIX_FMT_RGB24, 100, 60, 32, 0},
                                           RoundTripCase{"OneTile", PIX_FMT_RGB24, 40, 30, 64, 16}),
                         Testing::RowName());

// The neural fragmentor's way: the source padded by the crop margins, cut with
// the margins added to the overlap, stitched with the crop information, and the
// margins cut off the result.
TEST_F(StitcherTest, CropMarginsRoundTrip)
{
    const uint32_t width = 200;
    const uint32_t height = 120;
    const int margin = 4;
    const int overlap = 8;
    const boost::intrusive_ptr<Proc::IDataVideo> source =
        TestFrames::Make(m_factories, PIX_FMT_RGB24, width, height, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> padded = source;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> pad = m_factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectPad::CLASS_ID, Proc::ImplNames::DEFAULT);
    pad->SetSettings(Proc::SettingsEffectPad(Proc::CropInfo(margin, margin, margin, margin),
                                             static_cast<Proc::SettingsEffectPad::Mode>(2)));
    pad->Process(padded);
    FrameList tiles = Cut(padded, 64, overlap + 2 * margin);

    Proc::SettingsEffectStitcher settings(width + 2 * margin, height + 2 * margin, overlap, overlap);
    settings.SetCropInfo(Proc::CropInfo(margin, margin, margin, margin));
    m_stitcher->SetSettings(settings);
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(tiles);

    ASSERT_TRUE(result);
    ASSERT_EQ(result->GetFrameInfo().width, width + 2 * margin);
    result->Crop(margin, margin, width, height);
    EXPECT_TRUE(TestFrames::SamePicture(result, source));
}

TEST_F(StitcherTest, OneTileIsCopiedAtItsMargins)
{
    const boost::intrusive_ptr<Proc::IDataVideo> tile =
        TestFrames::Make(m_factories, PIX_FMT_RGB24, 16, 16, &TestFrames::Pattern);
    Proc::SettingsEffectStitcher settings(12, 10, 0, 0);
    settings.SetCropInfo(Proc::CropInfo(2, 2, 2, 2));
    m_stitcher->SetSettings(settings);
    FrameList frames{tile};
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(frames);

    ASSERT_TRUE(result);
    EXPECT_EQ(result->GetFrameInfo().width, 12u);
    EXPECT_EQ(result->GetFrameInfo().height, 10u);
    // The black fill stays in the strips of the margins.
    EXPECT_EQ(TestFrames::At(result, 0, 0, 0), 0);
    EXPECT_EQ(TestFrames::At(result, 1, 5, 1), 0);
    EXPECT_EQ(TestFrames::At(result, 5, 1, 2), 0);
    EXPECT_EQ(TestFrames::At(result, 2, 2, 0), TestFrames::Pattern(2, 2, 0));
    EXPECT_EQ(TestFrames::At(result, 11, 9, 2), TestFrames::Pattern(11, 9, 2));
}

// Black tiles placed first and white tiles blended over them show the blend
// mask itself.
TEST_F(StitcherTest, LeftBandRampsOverTheOverlap)
{
    struct RampCase
    {
        int overlap;
        std::vector<uint8_t> ramp;
    };
    for (const RampCase& ramp : {RampCase{4, {63, 93, 159, 225}}, RampCase{8, {31, 40, 66, 101, 143, 184, 220, 245}}}) {
        SCOPED_TRACE(ramp.overlap);
        const uint32_t size = 32;
        const uint32_t step = size - ramp.overlap;
        FrameList frames = Grid(2, 1, size, [](uint32_t column, uint32_t) { return column == 0 ? 0 : 255; });
        m_stitcher->SetSettings(Proc::SettingsEffectStitcher(size + step, size, ramp.overlap, 0));
        const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(frames);
        ASSERT_TRUE(result);
        for (uint32_t j = 0; j < ramp.ramp.size(); ++j)
            EXPECT_EQ(TestFrames::At(result, step + j, 0, 0), ramp.ramp[j]) << j;
        EXPECT_EQ(TestFrames::At(result, step + ramp.overlap, 0, 0), 255);
    }
}

TEST_F(StitcherTest, BandsFadeTowardsTheNeighboursStillToCome)
{
    // Two rows, overlap 4 between them only: the tile at the start of the
    // second row has a top band that fades out over its last four columns.
    const uint32_t size = 16;
    FrameList frames = Grid(2, 2, size, [](uint32_t, uint32_t row) { return row == 0 ? 0 : 255; });
    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(2 * size, 2 * size - 4, 0, 4));
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(frames);
    ASSERT_TRUE(result);

    const std::vector<std::vector<uint8_t>> fade{{56, 40, 22, 6}, {78, 46, 14}, {117, 41}, {112}};
    const std::vector<uint8_t> ramp{63, 93, 159, 225};
    const uint32_t top = size - 4;
    for (uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const uint32_t fadeStart = size - 4 + i;
        EXPECT_EQ(TestFrames::At(result, 0, top + i, 0), ramp[i]);
        EXPECT_EQ(TestFrames::At(result, fadeStart - 1, top + i, 0), ramp[i]);
        for (uint32_t k = 0; k < fade[i].size(); ++k)
            EXPECT_EQ(TestFrames::At(result, fadeStart + k, top + i, 0), fade[i][k]) << k;
    }
}

TEST_F(StitcherTest, TheInnerCornerIsAQuarterCircle)
{
    const uint32_t size = 16;
    FrameList frames =
        Grid(2, 2, size, [](uint32_t column, uint32_t row) { return column == 1 && row == 1 ? 255 : 0; });
    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(2 * size - 4, 2 * size - 4, 4, 4));
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_stitcher->Process(frames);
    ASSERT_TRUE(result);

    const uint8_t corner[4][4] = {{0, 0, 0, 0}, {0, 0, 68, 84}, {0, 68, 102, 142}, {0, 84, 142, 199}};
    for (uint32_t i = 0; i < 4; ++i)
        for (uint32_t j = 0; j < 4; ++j)
            EXPECT_EQ(TestFrames::At(result, size - 4 + j, size - 4 + i, 1), corner[i][j]) << i << "," << j;
}

TEST_F(StitcherTest, EmptySettingsGiveNoFrame)
{
    FrameList frames = Grid(1, 1, 16, [](uint32_t, uint32_t) { return 9; });
    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(0, 16, 0, 0));
    EXPECT_FALSE(m_stitcher->Process(frames));
}

TEST_F(StitcherTest, RefusesTilesOutsideItsContract)
{
    FrameList none;
    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(40, 16, 4, 0));
    EXPECT_THROW(m_stitcher->Process(none), Proc::EffectException);

    // Three columns are needed, two are given.
    FrameList twoTiles = Grid(2, 1, 16, [](uint32_t, uint32_t) { return 1; });
    EXPECT_THROW(m_stitcher->Process(twoTiles), Proc::EffectException);

    FrameList mixed = Grid(3, 1, 16, [](uint32_t, uint32_t) { return 1; });
    mixed[2] = TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 15, 16, 1);
    EXPECT_THROW(m_stitcher->Process(mixed), Proc::EffectException);

    // The gap would be the whole tile.
    FrameList tiles = Grid(3, 1, 16, [](uint32_t, uint32_t) { return 1; });
    Proc::SettingsEffectStitcher wide(40, 16, 8, 0);
    wide.SetCropInfo(Proc::CropInfo(4, 4, 0, 0));
    m_stitcher->SetSettings(wide);
    EXPECT_THROW(m_stitcher->Process(tiles), Proc::EffectException);

    // Tiles narrower than the vertical overlap: the fades would leave the mask.
    FrameList narrow{TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 16, 64, 1),
                     TestFrames::Uniform(m_factories, PIX_FMT_RGB24, 16, 64, 1)};
    m_stitcher->SetSettings(Proc::SettingsEffectStitcher(16, 100, 0, 20));
    EXPECT_THROW(m_stitcher->Process(narrow), Proc::EffectException);
}

} // namespace

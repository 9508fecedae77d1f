#include "DibFixture.h"

#include "PhotoUtil/QtImageUtil/Clipboard/DibParser.h"

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

using namespace Orvane;
using PhotoUtil::DibParser;

namespace {

const Proc::IFactoryDataVideo& Factory()
{
    return *Proc::DataVideoFF::GetFactory();
}

boost::intrusive_ptr<Proc::IDataVideo> Parse(const std::vector<uint8_t>& block,
                                             DibParser::Kind kind = DibParser::Kind::Dib)
{
    return DibParser::Parse(block.data(), block.size(), kind, Factory());
}

std::vector<uint8_t> Row(std::initializer_list<int> bytes)
{
    std::vector<uint8_t> row;
    for (int b : bytes)
        row.push_back(static_cast<uint8_t>(b));
    return row;
}

std::vector<uint8_t> DecodedRow(const Proc::IDataVideo& frame, uint32_t y)
{
    const auto plane = frame.GetPlane(0);
    return std::vector<uint8_t>(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
}

std::vector<uint8_t> PaletteEntry(const Proc::IDataVideo& frame, uint32_t index)
{
    const auto plane = frame.GetPlane(1);
    return std::vector<uint8_t>(plane.GetOffsetPtr(4 * index, 0), plane.GetOffsetPtr(4 * index + 4, 0));
}

/// A 24-bit image three pixels wide and two high: rows of 9 bytes stored 12
/// bytes apart.
Testing::DibFixture::Layout ThreeByTwo24()
{
    Testing::DibFixture::Layout layout;
    layout.width = 3;
    layout.height = 2;
    layout.bitCount = 24;
    layout.rows = {Row({1, 2, 3, 4, 5, 6, 7, 8, 9}), Row({11, 12, 13, 14, 15, 16, 17, 18, 19})};
    return layout;
}

TEST(DibParser, BottomUpRowsLandUpsideDown)
{
    const std::vector<uint8_t> block = Testing::DibFixture::Make(ThreeByTwo24());
    ASSERT_EQ(block.size(), 40u + 2 * 12);
    const auto frame = Parse(block);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(3, 2, 1, 1));
    EXPECT_EQ(DecodedRow(*frame, 1), Row({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(DecodedRow(*frame, 0), Row({11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(DibParser, NegativeHeightComesOutTheSameWayUp)
{
    Testing::DibFixture::Layout topDown = ThreeByTwo24();
    topDown.height = -2;
    std::swap(topDown.rows[0], topDown.rows[1]);
    const auto bottomUp = Parse(Testing::DibFixture::Make(ThreeByTwo24()));
    const auto frame = Parse(Testing::DibFixture::Make(topDown));
    ASSERT_TRUE(frame && bottomUp);
    EXPECT_EQ(frame->GetFrameInfo(), bottomUp->GetFrameInfo());
    for (uint32_t y = 0; y < 2; ++y)
        EXPECT_EQ(DecodedRow(*frame, y), DecodedRow(*bottomUp, y)) << y;
}

TEST(DibParser, LastRowNeedsNoPadding)
{
    Testing::DibFixture::Layout layout = ThreeByTwo24();
    layout.unpaddedLastRow = true;
    const auto frame = Parse(Testing::DibFixture::Make(layout));
    ASSERT_TRUE(frame);
    EXPECT_EQ(DecodedRow(*frame, 0), Row({11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

Testing::DibFixture::Layout EightBit(uint32_t coloursUsed, uint32_t paletteEntries, uint8_t fourthByte)
{
    Testing::DibFixture::Layout layout;
    layout.width = 2;
    layout.height = -1;
    layout.bitCount = 8;
    layout.coloursUsed = coloursUsed;
    for (uint32_t i = 0; i < paletteEntries; ++i) {
        const uint8_t level = static_cast<uint8_t>(i);
        layout.palette.insert(layout.palette.end(),
                              {level, static_cast<uint8_t>(level + 1), static_cast<uint8_t>(level + 2), fourthByte});
    }
    layout.rows = {Row({5, 200})};
    return layout;
}

TEST(DibParser, EightBitWithoutColourCountHasFullPalette)
{
    const std::vector<uint8_t> block = Testing::DibFixture::Make(EightBit(0, 256, 0));
    ASSERT_EQ(block.size(), 40u + 1024 + 4); // the pixel row begins 1024 bytes after the header
    const auto frame = Parse(block);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_PAL8);
    EXPECT_EQ(DecodedRow(*frame, 0), Row({5, 200}));
    EXPECT_EQ(PaletteEntry(*frame, 5), Row({5, 6, 7, 255}));
    EXPECT_EQ(PaletteEntry(*frame, 255), Row({255, 0, 1, 255}));
}

TEST(DibParser, PaletteWithAlphaKeepsItsEntries)
{
    Testing::DibFixture::Layout layout = EightBit(4, 4, 0);
    layout.palette[4 * 2 + 3] = 77;
    const auto frame = Parse(Testing::DibFixture::Make(layout));
    ASSERT_TRUE(frame);
    EXPECT_EQ(PaletteEntry(*frame, 0), Row({0, 1, 2, 0}));
    EXPECT_EQ(PaletteEntry(*frame, 2), Row({2, 3, 4, 77}));
}

TEST(DibParser, ShortPaletteWithoutAlphaBecomesOpaque)
{
    const auto frame = Parse(Testing::DibFixture::Make(EightBit(4, 4, 0)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(PaletteEntry(*frame, 3), Row({3, 4, 5, 255}));
    EXPECT_EQ(DecodedRow(*frame, 0), Row({5, 200}));
}

TEST(DibParser, MoreThan256ColoursAreBoundedAndRowsFollowAllOfThem)
{
    // 300 declared entries: 256 reach the frame, the row follows all 300.
    const auto frame = Parse(Testing::DibFixture::Make(EightBit(300, 300, 0)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(PaletteEntry(*frame, 255), Row({255, 0, 1, 255}));
    EXPECT_EQ(DecodedRow(*frame, 0), Row({5, 200}));
}

TEST(DibParser, ColourCountBeyondTheBlockIsRefused)
{
    EXPECT_FALSE(Parse(Testing::DibFixture::Make(EightBit(300, 256, 0))));
    EXPECT_FALSE(Parse(Testing::DibFixture::Make(EightBit(0xFFFFFFFFu, 4, 0))));
}

TEST(DibParser, ThirtyTwoBitKeepsTheStoredFourthByteAsAlpha)
{
    Testing::DibFixture::Layout layout;
    layout.width = 1;
    layout.height = 1;
    layout.bitCount = 32;
    layout.rows = {Row({10, 20, 30, 0})};
    const auto frame = Parse(Testing::DibFixture::Make(layout));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(DecodedRow(*frame, 0), Row({10, 20, 30, 0}));
}

struct BitfieldsCase
{
    const char* name;
    uint16_t bitCount;
    uint32_t redMask;
    PixFmt expected;
};

class DibBitfields : public ::testing::TestWithParam<BitfieldsCase>
{};

TEST_P(DibBitfields, RedMaskChoosesTheByteOrder)
{
    const BitfieldsCase& c = GetParam();
    Testing::DibFixture::Layout layout;
    layout.width = 1;
    layout.height = 1;
    layout.bitCount = c.bitCount;
    layout.compression = 3;
    layout.maskWords = {c.redMask, 0xFF00, 0xFF ^ c.redMask};
    layout.rows = {std::vector<uint8_t>(c.bitCount / 8, 9)};
    const auto frame = Parse(Testing::DibFixture::Make(layout));
    if (c.expected == PIX_FMT_NONE) {
        EXPECT_FALSE(frame);
        return;
    }
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), c.expected);
    EXPECT_EQ(DecodedRow(*frame, 0), std::vector<uint8_t>(c.bitCount / 8, 9)); // rows start after the masks
}

INSTANTIATE_TEST_SUITE_P(Masks, DibBitfields,
                         ::testing::Values(BitfieldsCase{"Rgb24", 24, 0xFF, PIX_FMT_RGB24},
                                           BitfieldsCase{"Bgr24", 24, 0xFF0000, PIX_FMT_BGR24},
                                           BitfieldsCase{"GreenRed24", 24, 0xFF00, PIX_FMT_NONE},
                                           BitfieldsCase{"Rgba32", 32, 0xFF, PIX_FMT_RGBA},
                                           BitfieldsCase{"Bgra32", 32, 0xFF0000, PIX_FMT_BGRA}),
                         Testing::RowName());

struct RefusedCase
{
    const char* name;
    uint16_t bitCount;
    uint32_t compression;
};

class DibRefused : public ::testing::TestWithParam<RefusedCase>
{};

TEST_P(DibRefused, GivesNoFrame)
{
    Testing::DibFixture::Layout layout;
    layout.width = 4;
    layout.height = 1;
    layout.bitCount = GetParam().bitCount;
    layout.compression = GetParam().compression;
    layout.rows = {std::vector<uint8_t>(16, 1)};
    EXPECT_FALSE(Parse(Testing::DibFixture::Make(layout)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DibRefused,
                         ::testing::Values(RefusedCase{"OneBit", 1, 0}, RefusedCase{"FourBit", 4, 0},
                                           RefusedCase{"SixteenBit", 16, 0}, RefusedCase{"SixteenBitFields", 16, 3},
                                           RefusedCase{"Rle8", 8, 1}, RefusedCase{"Rle4", 4, 2},
                                           RefusedCase{"Jpeg", 24, 4}, RefusedCase{"Png", 32, 5}),
                         Testing::RowName());

Testing::DibFixture::Layout V5(uint32_t alphaMask)
{
    Testing::DibFixture::Layout layout;
    layout.headerSize = 124;
    layout.width = 1;
    layout.height = 1;
    layout.bitCount = 32;
    layout.compression = 3;
    layout.headerMasks = {0xFF0000, 0xFF00, 0xFF, alphaMask};
    return layout;
}

TEST(DibParser, V5WithoutAlphaMaskHasMaskWordsAfterTheHeader)
{
    Testing::DibFixture::Layout layout = V5(0);
    layout.maskWords = {0xFF0000, 0xFF00, 0xFF};
    layout.rows = {Row({1, 2, 3, 4})};
    const auto frame = Parse(Testing::DibFixture::Make(layout), DibParser::Kind::DibV5);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(DecodedRow(*frame, 0), Row({1, 2, 3, 4}));
}

TEST(DibParser, V5WithAlphaMaskHasRowsRightAfterTheHeader)
{
    Testing::DibFixture::Layout layout = V5(0xFF000000);
    layout.rows = {Row({1, 2, 3, 4})};
    const auto frame = Parse(Testing::DibFixture::Make(layout), DibParser::Kind::DibV5);
    ASSERT_TRUE(frame);
    EXPECT_EQ(DecodedRow(*frame, 0), Row({1, 2, 3, 4}));
}

struct MalformedCase
{
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
};

class DibMalformed : public ::testing::TestWithParam<MalformedCase>
{};

void Put32(std::vector<uint8_t>& block, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST_P(DibMalformed, GivesNoFrameAndReadsNothingOutside)
{
    std::vector<uint8_t> block = Testing::DibFixture::Make(ThreeByTwo24());
    GetParam().damage(block);
    // A copy of exactly the damaged size, so that AddressSanitizer sees any
    // read past its end.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[block.size()]);
    std::copy(block.begin(), block.end(), exact.get());
    EXPECT_FALSE(DibParser::Parse(exact.get(), block.size(), DibParser::Kind::Dib, Factory()));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DibMalformed,
    ::testing::Values(
        MalformedCase{"LastRowShort", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }},
        MalformedCase{"OnlyPartOfTheHeader", [](std::vector<uint8_t>& b) { b.resize(39); }},
        MalformedCase{"HeaderSizeBeyondBlock", [](std::vector<uint8_t>& b) { Put32(b, 0, 4096); }},
        MalformedCase{"HeaderSizeTooSmall", [](std::vector<uint8_t>& b) { Put32(b, 0, 12); }},
        MalformedCase{"ZeroWidth", [](std::vector<uint8_t>& b) { Put32(b, 4, 0); }},
        MalformedCase{"NegativeWidth", [](std::vector<uint8_t>& b) { Put32(b, 4, 0xFFFFFFFDu); }},
        MalformedCase{"ZeroHeight", [](std::vector<uint8_t>& b) { Put32(b, 8, 0); }},
        MalformedCase{"LowestHeight", [](std::vector<uint8_t>& b) { Put32(b, 8, 0x80000000u); }},
        MalformedCase{"HugeWidth", [](std::vector<uint8_t>& b) { Put32(b, 4, 0x7FFFFFFFu); }},
        MalformedCase{"HugeHeight", [](std::vector<uint8_t>& b) { Put32(b, 8, 0x7FFFFFFFu); }},
        MalformedCase{"BitfieldsWithoutMasks",
                      [](std::vector<uint8_t>& b) {
                          Put32(b, 16, 3);
                          b.resize(42);
                      }}),
    Testing::RowName());

TEST(DibParser, SizeBeyondTheFrameFactoryGivesNoFrame)
{
    // One row of 70000 pixels is a valid block, but wider than the
    // framework makes frames.
    Testing::DibFixture::Layout layout;
    layout.width = 70000;
    layout.height = 1;
    layout.bitCount = 8;
    layout.palette.assign(1024, 0);
    layout.rows = {std::vector<uint8_t>(70000, 0)};
    EXPECT_FALSE(Parse(Testing::DibFixture::Make(layout)));
}

TEST(DibParser, NullBlockGivesNoFrame)
{
    EXPECT_FALSE(DibParser::Parse(nullptr, 100, DibParser::Kind::Dib, Factory()));
}

} // namespace

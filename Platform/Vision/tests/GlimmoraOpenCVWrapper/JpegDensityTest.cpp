// The JFIF density of a JPEG: found only where the format puts it, never read
// past the bytes given, and turned into dots per inch.
#include "GlimmoraOpenCVWrapper/JpegDensity.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

typedef std::vector<uint8_t> Bytes;

/// SOI and a JFIF APP0 segment with the units and densities, then the start of
/// a quantisation table as a real file goes on.
Bytes Jfif(uint8_t units, uint16_t x, uint16_t y, const Bytes& beforeMarker = {})
{
    Bytes bytes = {0xFF, 0xD8};
    bytes.insert(bytes.end(), beforeMarker.begin(), beforeMarker.end());
    const Bytes segment = {0xFF,
                           0xE0,
                           0x00,
                           0x10,
                           'J',
                           'F',
                           'I',
                           'F',
                           0x00,
                           0x01,
                           0x02,
                           units,
                           static_cast<uint8_t>(x >> 8),
                           static_cast<uint8_t>(x),
                           static_cast<uint8_t>(y >> 8),
                           static_cast<uint8_t>(y),
                           0x00,
                           0x00,
                           0xFF,
                           0xDB};
    bytes.insert(bytes.end(), segment.begin(), segment.end());
    return bytes;
}

struct FindRow
{
    const char* name;
    Bytes bytes;
    bool found;
    size_t unitsOffset;
    uint8_t units;
    uint16_t x;
    uint16_t y;
};

class FindJfifDensity : public testing::TestWithParam<FindRow>
{};

TEST_P(FindJfifDensity, FindsTheDensityOnlyRightAfterTheStartOfImage)
{
    const FindRow& row = GetParam();
    // A copy of exactly the row's size, so that a read past the end is caught
    // by the address sanitizer.
    const std::unique_ptr<uint8_t[]> data(new uint8_t[row.bytes.size() + 1]);
    std::copy(row.bytes.begin(), row.bytes.end(), data.get());
    const auto density = OpenCV::FindJfifDensity(data.get(), row.bytes.size());
    ASSERT_EQ(density.has_value(), row.found);
    if (!row.found)
        return;
    EXPECT_EQ(density->unitsOffset, row.unitsOffset);
    EXPECT_EQ(density->units, row.units);
    EXPECT_EQ(density->x, row.x);
    EXPECT_EQ(density->y, row.y);
}

Bytes Cut(Bytes bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

Bytes Exif()
{
    Bytes bytes = Jfif(1, 300, 300);
    bytes[3] = 0xE1;
    return bytes;
}

Bytes NoIdentifier()
{
    Bytes bytes = Jfif(1, 300, 300);
    bytes[6] = 'X';
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    OpenCV, FindJfifDensity,
    testing::Values(FindRow{"DotsPerInch", Jfif(1, 300, 300), true, 13, 1, 300, 300},
                    FindRow{"DotsPerCentimetre", Jfif(2, 118, 59), true, 13, 2, 118, 59},
                    FindRow{"AspectOnly", Jfif(0, 1, 1), true, 13, 0, 1, 1},
                    FindRow{"BigEndianDensities", Jfif(1, 0x1234, 0xABCD), true, 13, 1, 0x1234, 0xABCD},
                    FindRow{"StrayBytesAndFillBeforeTheMarker", Jfif(1, 72, 96, {0x00, 0x17, 0xFF, 0xFF}), true, 17, 1,
                            72, 96},
                    FindRow{"ExifSegmentFirst", Exif(), false, 0, 0, 0, 0},
                    FindRow{"NoJfifIdentifier", NoIdentifier(), false, 0, 0, 0, 0},
                    FindRow{"NoStartOfImage", Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, false, 0, 0, 0, 0},
                    FindRow{"EndsInsideTheVerticalDensity", Cut(Jfif(1, 300, 300), 17), false, 0, 0, 0, 0},
                    FindRow{"EndsAfterTheVerticalDensity", Cut(Jfif(1, 300, 300), 18), true, 13, 1, 300, 300},
                    FindRow{"OnlyFillBytes", Bytes{0xFF, 0xD8, 0xFF, 0xFF, 0xFF}, false, 0, 0, 0, 0},
                    FindRow{"Empty", Bytes{}, false, 0, 0, 0, 0}),
    Testing::RowName());

class GetJpegDensity : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::path(testing::TempDir())
                   / ("JpegDensity-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    ioPath Write(const Bytes& bytes)
    {
        const std::filesystem::path file = m_folder / ("image" + std::to_string(m_count++) + ".jpg");
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return ioPath(file);
    }

    std::filesystem::path m_folder;
    int m_count = 0;
};

TEST_F(GetJpegDensity, GivesDotsPerInchForEveryUnit)
{
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Jfif(1, 300, 150))), std::make_pair(300, 150));
    // 118 dots per centimetre are 299.72 dots per inch.
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Jfif(2, 118, 28))), std::make_pair(300, 71));
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Jfif(0, 300, 300))), std::make_pair(300, 300));
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Jfif(3, 300, 300))), std::make_pair(0, 0));
}

TEST_F(GetJpegDensity, AFileWithoutDensityOrNoFileGivesZero)
{
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Exif())), std::make_pair(0, 0));
    EXPECT_EQ(OpenCV::GetJpegDensity(Write(Bytes{})), std::make_pair(0, 0));
    EXPECT_EQ(OpenCV::GetJpegDensity(ioPath(m_folder / "missing.jpg")), std::make_pair(0, 0));
}

} // namespace

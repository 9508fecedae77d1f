// The print resolution in BMP and JPEG headers: read from files, written into
// encoded bytes, and never a failure of opening or saving.
#include "Applications/PhotoCore/Helpers/FormatHelper.h"
#include "Applications/PhotoCore/Helpers/Details/FormatHelperCreators.h"
#include "Applications/PhotoCore/tests/Helpers/TestBitmaps.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/IBlob.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/MakeBlob.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Orvane;
using PhotoCore::Helpers::FormatHelper;
using Video = Conf::IFormatCodecVideo;

namespace {

typedef std::vector<uint8_t> ByteBlock;
using Testing::Bitmap;
using Testing::GetLittle32;
typedef FormatHelper::Resolution Resolution;

/// A bitmap array: its own file header, then the first bitmap.
ByteBlock BitmapArray(uint32_t ppm)
{
    ByteBlock bytes = {'B', 'A'};
    bytes.resize(14, 0);
    const ByteBlock inner = Bitmap(ppm, ppm);
    bytes.insert(bytes.end(), inner.begin(), inner.end());
    return bytes;
}

ByteBlock Cut(ByteBlock bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

ByteBlock ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return ByteBlock(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class Files
{
public:
    std::string Write(const ByteBlock& bytes, const std::string& name)
    {
        const std::string path = m_folder.filePath(QString::fromStdString(name)).toStdString();
        Testing::WriteFile(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_folder;
};

struct BmpFileRow
{
    const char* name;
    ByteBlock bytes;
    Resolution resolution;
    /// Empty: nothing is logged.
    std::string warning;
};

class BmpFile : public testing::TestWithParam<BmpFileRow>
{};

TEST_P(BmpFile, ReadsTheResolutionOrFallsBackWithAWarning)
{
    Files files;
    const std::string path = files.Write(GetParam().bytes, "image.bmp");
    Testing::LogCapture log(google::GLOG_WARNING);
    const auto helper = FormatHelper::Create(Video::CODEC_ID_BMP, ioPath(path));
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->GetResolution(), GetParam().resolution);
    const std::vector<std::string> warnings = log.Texts(google::GLOG_WARNING);
    if (GetParam().warning.empty()) {
        EXPECT_TRUE(warnings.empty());
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], path + ": " + GetParam().warning);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, BmpFile,
    testing::Values(
        BmpFileRow{"Ppm3780Is96", Bitmap(3780, 3780), {96, 96}, ""},
        BmpFileRow{"Ppm2835Is72", Bitmap(2835, 2835), {72, 72}, ""},
        BmpFileRow{"Ppm11811Is300", Bitmap(11811, 11811), {300, 300}, ""},
        BmpFileRow{"EachDirectionOnItsOwn", Bitmap(3780, 11811), {96, 300}, ""},
        BmpFileRow{"ZeroHorizontalGivesNone", Bitmap(0, 3780), {96, 1}, ""},
        BmpFileRow{"ZeroVerticalGivesNone", Bitmap(3780, 0), {96, 1}, ""},
        BmpFileRow{"CoreHeaderHasNone", Bitmap(0, 0, "BM", 12), {96, 1}, ""},
        BmpFileRow{"ArrayReadsItsFirstBitmap", BitmapArray(2835), {72, 72}, ""},
        BmpFileRow{"LargestPpmDoesNotWrapAround", Bitmap(0xFFFFFFFF, 0xFFFFFFFF), {109092169, 109092169}, ""},
        BmpFileRow{"BelowTwentyPpmIsZeroDpi", Bitmap(19, 3780), {0, 96}, ""},
        BmpFileRow{"IconSignature", Bitmap(3780, 3780, "IC"), {96, 96}, ""},
        BmpFileRow{"SignaturePT", Bitmap(3780, 3780, "PT"), {96, 1}, "File is not a bitmap: wrong signature"},
        BmpFileRow{"SignatureMZ", Bitmap(3780, 3780, "MZ"), {96, 1}, "File is not a bitmap: wrong signature"},
        BmpFileRow{"EndsInsideTheInformationHeader",
                   Cut(Bitmap(3780, 3780), 40),
                   {96, 1},
                   "File is not a bitmap: header not found"},
        BmpFileRow{
            "EndsInsideTheFileHeader", Cut(Bitmap(3780, 3780), 9), {96, 1}, "File is not a bitmap: header not found"}),
    Testing::RowName());

TEST(BmpFile, AMissingFileFallsBackWithAWarningStartingWithItsPath)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("missing.bmp").toStdString();
    Testing::LogCapture log(google::GLOG_WARNING);
    EXPECT_EQ(FormatHelper::Create(Video::CODEC_ID_BMP, ioPath(path))->GetResolution(), Resolution(96, 1));
    const std::vector<std::string> warnings = log.Texts(google::GLOG_WARNING);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(path + ": ", 0), 0u) << warnings[0];
}

struct BmpWriteRow
{
    const char* name;
    ByteBlock bytes;
    Resolution written;
    /// 0: the bytes stay as they were.
    uint32_t ppm;
    /// Refused bytes get a plain helper, which only holds what it is given.
    bool accepted = true;
};

class BmpWrite : public testing::TestWithParam<BmpWriteRow>
{};

TEST_P(BmpWrite, StoresPixelsPerMetreWhenTheHeaderHasRoom)
{
    const auto blob = Testing::MakeBlob(GetParam().bytes);
    const auto helper = FormatHelper::Create(Video::CODEC_ID_BMP, blob);
    helper->SetResolution(GetParam().written.first, GetParam().written.second);
    // A BMP helper reports what it read, not what it wrote.
    EXPECT_EQ(helper->GetResolution(), GetParam().accepted ? Resolution(96, 1) : GetParam().written);
    const ByteBlock after(blob->GetData(), blob->GetData() + blob->GetSize());
    if (GetParam().ppm == 0) {
        EXPECT_EQ(after, GetParam().bytes);
        return;
    }
    EXPECT_EQ(GetLittle32(after.data() + 38), GetParam().ppm);
    EXPECT_EQ(GetLittle32(after.data() + 42), GetParam().ppm);
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 38, GetParam().bytes.begin()));
    EXPECT_TRUE(std::equal(after.begin() + 46, after.end(), GetParam().bytes.begin() + 46));
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, BmpWrite,
    testing::Values(BmpWriteRow{"Dpi300Is11811", Bitmap(0, 0), {300, 300}, 11811},
                    BmpWriteRow{"Dpi96Is3780", Bitmap(2835, 2835), {96, 96}, 3780},
                    BmpWriteRow{"Dpi72Is2835", Bitmap(0, 0), {72, 72}, 2835},
                    BmpWriteRow{"MillionDpiDoesNotWrapAround", Bitmap(0, 0), {1000000, 1000000}, 39370079},
                    BmpWriteRow{"LargestDpiIsTheLargestField", Bitmap(0, 0), {2147483647, 2147483647}, 0xFFFFFFFF},
                    BmpWriteRow{"FortySevenBytesAreWritten", Cut(Bitmap(0, 0), 47), {300, 300}, 11811},
                    BmpWriteRow{"FortySixBytesAreNot", Cut(Bitmap(0, 0), 46), {300, 300}, 0},
                    BmpWriteRow{"CoreHeaderIsNot", Bitmap(0, 0, "BM", 12), {300, 300}, 0},
                    BmpWriteRow{"SeventeenBytesAreRefused", Cut(Bitmap(0, 0), 17), {300, 300}, 0, false},
                    BmpWriteRow{"WrongSignatureIsRefused", Bitmap(0, 0, "MZ"), {300, 300}, 0, false},
                    BmpWriteRow{"OneByteIsRefused", ByteBlock{'B'}, {300, 300}, 0, false}),
    Testing::RowName());

TEST(BmpWrite, RefusedBytesAreLoggedWithTheReason)
{
    Testing::LogCapture log(google::GLOG_WARNING);
    FormatHelper::Create(Video::CODEC_ID_BMP, Testing::MakeBlob(ByteBlock{'B'}));
    FormatHelper::Create(Video::CODEC_ID_BMP, Testing::MakeBlob(Bitmap(0, 0, "PT")));
    FormatHelper::Create(Video::CODEC_ID_BMP, Testing::MakeBlob(Cut(Bitmap(0, 0), 17)));
    EXPECT_EQ(log.Texts(google::GLOG_WARNING),
              (std::vector<std::string>{"File is not a bitmap: too short", "File is not a bitmap: wrong signature",
                                        "File is not a bitmap: header not found"}));
}

ByteBlock PlainJpeg()
{
    return ReadFile(ORVANE_HELPER_FIXTURES "/plain.jpg");
}

/// What ImageMagick reads as the file's resolution: "x y units".
std::string IdentifyResolution(const std::string& path)
{
    const std::string command = std::string(ORVANE_IMAGEMAGICK_IDENTIFY) + " -format '%x %y %U' '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "(identify did not start)";
    std::string output;
    char buffer[256];
    while (size_t read = std::fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, read);
    ::pclose(pipe);
    return output;
}

TEST(JpegWrite, AnotherProgramReadsTheWrittenResolutionAsDotsPerInch)
{
    const ByteBlock plain = PlainJpeg();
    ASSERT_GT(plain.size(), 20u);
    const auto blob = Testing::MakeBlob(plain);
    const auto helper = FormatHelper::Create(Video::CODEC_ID_MJPEG, blob);
    helper->SetResolution(300, 300);
    EXPECT_EQ(helper->GetResolution(), Resolution(300, 300));

    Files files;
    const std::string path = files.Write(ByteBlock(blob->GetData(), blob->GetData() + blob->GetSize()), "written.jpg");
    EXPECT_EQ(IdentifyResolution(path), "300 300 PixelsPerInch");
    // Only the units and the two densities changed.
    const ByteBlock written = ReadFile(path);
    ASSERT_EQ(written.size(), plain.size());
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 13, plain.begin()));
    EXPECT_TRUE(std::equal(written.begin() + 18, written.end(), plain.begin() + 18));

    EXPECT_EQ(FormatHelper::Create(Video::CODEC_ID_MJPEG, ioPath(path))->GetResolution(), Resolution(300, 300));
}

TEST(JpegWrite, BytesWithoutAJfifHeaderStayAsTheyAre)
{
    ByteBlock exif = PlainJpeg();
    ASSERT_GT(exif.size(), 20u);
    exif[3] = 0xE1;
    for (const ByteBlock& bytes : {exif, Cut(PlainJpeg(), 17), ByteBlock{0xFF, 0xD8}, ByteBlock{}}) {
        const auto blob = Testing::MakeBlob(bytes);
        FormatHelper::Create(Video::CODEC_ID_MJPEG, blob)->SetResolution(300, 300);
        EXPECT_EQ(ByteBlock(blob->GetData(), blob->GetData() + blob->GetSize()), bytes);
    }
}

TEST(JpegFile, AFileWithoutDensityReadsAsNone)
{
    ByteBlock exif = PlainJpeg();
    ASSERT_GT(exif.size(), 20u);
    exif[3] = 0xE1;
    Files files;
    EXPECT_EQ(FormatHelper::Create(Video::CODEC_ID_MJPEG, ioPath(files.Write(exif, "exif.jpg")))->GetResolution(),
              Resolution(96, 1));
}

TEST(FormatHelper, OtherFormatsGetAPlainHelperThatOnlyHoldsTheResolution)
{
    const ByteBlock bytes = Bitmap(3780, 3780);
    const auto blob = Testing::MakeBlob(bytes);
    const auto helper = FormatHelper::Create(Video::CODEC_ID_PNG, blob);
    EXPECT_EQ(helper->GetResolution(), Resolution(96, 1));
    helper->SetResolution(300, 200);
    EXPECT_EQ(helper->GetResolution(), Resolution(300, 200));
    EXPECT_EQ(ByteBlock(blob->GetData(), blob->GetData() + blob->GetSize()), bytes);

    Files files;
    EXPECT_EQ(FormatHelper::Create(Video::CODEC_ID_PNG, ioPath(files.Write(bytes, "image.png")))->GetResolution(),
              Resolution(96, 1));
}

TEST(FormatHelper, OnlyBmpAndJpegHaveHelpers)
{
    std::vector<std::string> fromBlob;
    for (const auto& row : PhotoCore::Helpers::GetFormatHelperCreatorsFromBlob())
        fromBlob.push_back(row.first);
    std::vector<std::string> fromPath;
    for (const auto& row : PhotoCore::Helpers::GetFormatHelperCreatorsFromPath())
        fromPath.push_back(row.first);
    const std::vector<std::string> expected = {Video::CODEC_ID_BMP, Video::CODEC_ID_MJPEG};
    EXPECT_EQ(fromBlob, expected);
    EXPECT_EQ(fromPath, expected);
}

} // namespace

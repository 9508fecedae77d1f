#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/tests/ModuleEffects.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/MakeBlob.h"
#include "TestSupport/RawImages/ExifWriter.h"
#include "XylException/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <QTemporaryDir>

#include <fstream>
#include <typeinfo>

using namespace Orvane;

namespace {

using Testing::Factories;

typedef boost::intrusive_ptr<Proc::IDataVideo> FramePtr;

boost::intrusive_ptr<Proc::IEffectVideoIO> CreateIO(const std::string& implName)
{
    const auto effect =
        Factories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectVideoIO::CLASS_ID, implName);
    return boost::intrusive_ptr<Proc::IEffectVideoIO>(dynamic_cast<Proc::IEffectVideoIO*>(effect.get()));
}

std::string Encode(const std::string& extension, const cv::Mat& image, std::vector<int> parameters = {})
{
    std::vector<uint8_t> bytes;
    cv::imencode(extension, image, bytes, parameters);
    return std::string(bytes.begin(), bytes.end());
}

/// A test picture of a few colours (blue, green, red order) that survives
/// lossless codecs unchanged.
cv::Mat Pattern(int width, int height, int type)
{
    cv::Mat image(height, width, type);
    cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(type == CV_16UC3 ? 65535 : 255));
    return image;
}

/// The frame's pixels as an OpenCV picture (a copy).
cv::Mat AsMat(const FramePtr& frame, int type)
{
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0);
    const Conf::FrameInfo info = frame->GetFrameInfo();
    return cv::Mat(static_cast<int>(info.height), static_cast<int>(info.width), type,
                   const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()))
        .clone();
}

bool Same(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

class EffectVideoIOOpenCVTest : public testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    /// Reads a file in the order the still-image loader drives the effect.
    static FramePtr ReadFile(const std::string& path, boost::intrusive_ptr<Conf::IFormatCodecVideo>* format = nullptr)
    {
        const auto io = CreateIO(Proc::ImplPhotoNames::OPENCV);
        io->SetSettings(Proc::SettingsEffectVideoIO(Proc::SettingsEffectVideoIO::Read, path));
        io->SetMetadata(Proc::IImageMetadata::Create());
        FramePtr frame;
        io->Process(frame);
        if (format) {
            *format = Conf::IFormatCodecVideo::Create();
            io->ProcessFormat(*format);
        }
        return frame;
    }

    static FramePtr ReadMemory(const std::string& bytes)
    {
        const auto io = CreateIO(Proc::ImplPhotoNames::OPENCV);
        io->SetSettings(Proc::SettingsEffectVideoIO(Proc::SettingsEffectVideoIO::Read, ""));
        boost::intrusive_ptr<IBlob> blob = Testing::MakeBlob(bytes);
        io->ProcessBlob(blob);
        FramePtr frame;
        io->Process(frame);
        return frame;
    }

    static std::string Write(const FramePtr& frame, const std::string& extension, const std::string& codecId = "",
                             int quality = 1)
    {
        const auto io = CreateIO(Proc::ImplNames::DEFAULT);
        Proc::SettingsEffectVideoIO settings(Proc::SettingsEffectVideoIO::Encode, "");
        settings.SetFileExtension(extension);
        settings.SetCodecID(codecId);
        settings.SetQuality(quality);
        io->SetSettings(settings);
        FramePtr input = frame;
        io->Process(input);
        boost::intrusive_ptr<IBlob> blob;
        io->ProcessBlob(blob);
        return blob ? std::string(reinterpret_cast<const char*>(blob->GetData()), blob->GetSize()) : std::string();
    }

    QTemporaryDir m_dir;
};

TEST_F(EffectVideoIOOpenCVTest, BothModulesRegisterTheirReadersAndOpenCvComesFirst)
{
    EXPECT_THAT(Factories().GetEffectFactory()->GetOneInputImplementations(Proc::SettingsEffectVideoIO::CLASS_ID),
                testing::ElementsAre(Proc::ImplPhotoNames::OPENCV, Proc::ImplPhotoNames::RAW));
    EXPECT_TRUE(CreateIO(Proc::ImplNames::DEFAULT));
    EXPECT_TRUE(CreateIO(Proc::ImplPhotoNames::OPENCV));
    EXPECT_TRUE(CreateIO(Proc::ImplPhotoNames::RAW));
}

struct ReadCase
{
    const char* name;
    const char* extension;
    int type; // OpenCV type of the encoded picture
    int frameType; // OpenCV type of the frame's pixels
    PixFmt format;
};

class EffectVideoIOReadTest : public EffectVideoIOOpenCVTest, public testing::WithParamInterface<ReadCase>
{};

TEST_P(EffectVideoIOReadTest, ReadsLosslessPicturesExactly)
{
    const ReadCase& read = GetParam();
    const cv::Mat source = Pattern(37, 23, read.type);
    const std::string path = Write(std::string("picture") + read.extension, Encode(read.extension, source));
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format;
    const FramePtr frame = ReadFile(path, &format);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), read.format);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(37, 23, 1, 1));
    cv::Mat expected = source;
    if (source.depth() == CV_16U)
        source.convertTo(expected, CV_8U, 1.0 / 257.0);
    EXPECT_TRUE(Same(AsMat(frame, read.frameType), expected));

    EXPECT_EQ(format->GetPixelFormat(), read.format);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(37, 23, 1, 1));
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodec::CODEC_ID_NONE);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectVideoIOReadTest,
                         testing::Values(ReadCase{"ColourPng", ".png", CV_8UC3, CV_8UC3, PIX_FMT_BGR24},
                                         ReadCase{"AlphaPng", ".png", CV_8UC4, CV_8UC4, PIX_FMT_BGRA},
                                         ReadCase{"GreyPng", ".png", CV_8UC1, CV_8UC1, PIX_FMT_GRAY8},
                                         ReadCase{"DeepTiff", ".tif", CV_16UC3, CV_8UC3, PIX_FMT_BGR24},
                                         ReadCase{"Bitmap", ".bmp", CV_8UC3, CV_8UC3, PIX_FMT_BGR24}),
                         Testing::RowName());

TEST_F(EffectVideoIOOpenCVTest, LeavesTheExifOrientationToTheCaller)
{
    const std::string jpeg = Testing::ExifWriter::WithOrientation(Encode(".jpg", Pattern(40, 20, CV_8UC3)), 6);
    const FramePtr frame = ReadFile(Write("turned.jpg", jpeg));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 40u);
    EXPECT_EQ(frame->GetFrameInfo().height, 20u);
}

TEST_F(EffectVideoIOOpenCVTest, ReadsGifThroughQtsReader)
{
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x03, 0x00, 0x02, 0x00, 0xf1, 0x00, 0x00,
                                        0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x21,
                                        0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x03,
                                        0x00, 0x02, 0x00, 0x00, 0x02, 0x03, 0x14, 0x0e, 0x51, 0x00, 0x3b};
    const FramePtr frame = ReadFile(Write("dots.gif", std::string(reinterpret_cast<const char*>(gif), sizeof gif)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    const cv::Mat pixels = AsMat(frame, CV_8UC3);
    EXPECT_EQ(pixels.at<cv::Vec3b>(0, 0), cv::Vec3b(255, 0, 0)); // blue
    EXPECT_EQ(pixels.at<cv::Vec3b>(0, 1), cv::Vec3b(0, 0, 255)); // red
    EXPECT_EQ(pixels.at<cv::Vec3b>(1, 2), cv::Vec3b(0, 255, 0)); // lime
}

TEST_F(EffectVideoIOOpenCVTest, AFileThatCannotBeReadThrows)
{
    for (const std::string& path :
         {m_dir.filePath("missing.png").toStdString(), Write("text.png", "this is not a picture at all")}) {
        SCOPED_TRACE(path);
        try {
            ReadFile(path);
            FAIL() << "reading must fail";
        } catch (const Proc::EffectException& e) {
            EXPECT_THAT(*boost::get_error_info<TagDescription>(e), testing::HasSubstr(path));
        }
    }
}

TEST_F(EffectVideoIOOpenCVTest, ReadsFromMemoryAndLeavesTheFrameEmptyForGarbage)
{
    const cv::Mat source = Pattern(8, 6, CV_8UC4);
    const FramePtr frame = ReadMemory(Encode(".png", source));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Same(AsMat(frame, CV_8UC4), source));
    EXPECT_FALSE(ReadMemory("not an image, only text"));
    EXPECT_FALSE(ReadMemory(""));
}

TEST_F(EffectVideoIOOpenCVTest, WritesLosslessFormatsThatReadBackUnchanged)
{
    const cv::Mat source = Pattern(19, 11, CV_8UC4);
    FramePtr frame = Proc::DataVideoFF::Create(PIX_FMT_BGRA, Conf::FrameInfo(19, 11));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (int y = 0; y < 11; ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), source.ptr(y), 19 * 4);

    for (const char* extension : {"png", "tiff", "PNG", ".png"}) {
        SCOPED_TRACE(extension);
        const std::string bytes = Write(frame, extension);
        const cv::Mat decoded = cv::imdecode(std::vector<uint8_t>(bytes.begin(), bytes.end()), cv::IMREAD_UNCHANGED);
        EXPECT_TRUE(Same(decoded, source));
    }
    // No extension: the codec id decides.
    const std::string png = Write(frame, "", Conf::IFormatCodecVideo::CODEC_ID_PNG);
    EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(EffectVideoIOOpenCVTest, WritesJpegWithTheQualityAskedForAndWithoutAlpha)
{
    FramePtr frame = Proc::DataVideoFF::Create(PIX_FMT_RGBA, Conf::FrameInfo(64, 64));
    const cv::Mat noise = Pattern(64, 64, CV_8UC4);
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (int y = 0; y < 64; ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), noise.ptr(y), 64 * 4);
    const std::string best = Write(frame, "jpg", "", 1);
    const std::string worst = Write(frame, "jpg", "", 32);
    EXPECT_GT(best.size(), 2 * worst.size());
    const cv::Mat decoded = cv::imdecode(std::vector<uint8_t>(best.begin(), best.end()), cv::IMREAD_UNCHANGED);
    EXPECT_EQ(decoded.channels(), 3);
    EXPECT_EQ(decoded.cols, 64);
}

TEST_F(EffectVideoIOOpenCVTest, ConvertsOtherPixelFormatsBeforeWriting)
{
    FramePtr frame = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(16, 8));
    frame->Fill(Proc::Color(200, 30, 30));
    const std::string bytes = Write(frame, "png");
    const cv::Mat decoded = cv::imdecode(std::vector<uint8_t>(bytes.begin(), bytes.end()), cv::IMREAD_COLOR);
    ASSERT_EQ(decoded.cols, 16);
    const cv::Vec3b pixel = decoded.at<cv::Vec3b>(4, 8);
    EXPECT_NEAR(pixel[2], 200, 8);
    EXPECT_NEAR(pixel[1], 30, 8);
}

TEST_F(EffectVideoIOOpenCVTest, RefusesFormatsItCannotWriteAndMissingFrames)
{
    FramePtr frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(4, 4));
    EXPECT_THROW(Write(frame, "xyz"), Proc::EffectException);
    EXPECT_THROW(Write(frame, ""), Proc::EffectException);

    const auto io = CreateIO(Proc::ImplPhotoNames::OPENCV);
    io->SetSettings(Proc::SettingsEffectVideoIO(Proc::SettingsEffectVideoIO::Encode, ""));
    boost::intrusive_ptr<IBlob> blob;
    EXPECT_THROW(io->ProcessBlob(blob), Proc::EffectException);
}

TEST_F(EffectVideoIOOpenCVTest, TakesOnlyItsOwnSettingsAndKeepsTheMetadata)
{
    const auto io = CreateIO(Proc::ImplPhotoNames::OPENCV);
    EXPECT_THROW(io->SetSettings(Proc::SettingsEffectFlip(true, false)), std::bad_cast);
    const auto metadata = Proc::IImageMetadata::Create();
    io->SetMetadata(metadata);
    EXPECT_EQ(io->GetMetadata(), metadata);
    io->Reset();
    EXPECT_FALSE(io->GetMetadata());
}

} // namespace

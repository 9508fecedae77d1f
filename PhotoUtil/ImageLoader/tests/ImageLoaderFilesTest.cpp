// The loader over the real readers: the framework's stream reader with the
// RAW plug-ins, and the effect-IO modules.
#include "PhotoUtil/ImageLoader/ImageLoader.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "DataAids/BlobFF.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "TestSupport/RawImages/ExifWriter.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"

#include "TestSupport/Basics/RowName.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/resource.h>

using namespace Orvane;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> FramePtr;
typedef boost::intrusive_ptr<const Conf::IFormatCodecVideo> CodecPtr;

const std::string FIXTURES = IMAGE_LOADER_FIXTURES;

const Proc::ICoreFactories* Factories()
{
    static const Testing::ModuleCoreFactories factories;
    return &factories;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

boost::intrusive_ptr<Proc::IImageMetadata> OrientationTag(const std::string& text)
{
    const auto metadata = Proc::IImageMetadata::Create();
    metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                       Proc::IImageMetadata::TAG_ORIENTATION, text);
    return metadata;
}

/// The frame's pixels as an OpenCV picture of that type (a copy).
cv::Mat AsMat(const FramePtr& frame, int type)
{
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0);
    const Conf::FrameInfo info = frame->GetFrameInfo();
    return cv::Mat(static_cast<int>(info.height), static_cast<int>(info.width), type,
                   const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()))
        .clone();
}

double MeanDifference(const cv::Mat& a, const cv::Mat& b, int border = 0)
{
    const cv::Rect inside(border, border, a.cols - 2 * border, a.rows - 2 * border);
    return cv::norm(a(inside), b(inside), cv::NORM_L1) / (inside.area() * a.channels());
}

class ImageLoaderFilesTest : public testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    FramePtr Load(const std::string& path, const boost::intrusive_ptr<Proc::IImageMetadata>& metadata = nullptr,
                  PixFmt target = PIX_FMT_NONE)
    {
        const Proc::SettingsColorspaceConverter converter = target == PIX_FMT_NONE
                                                                ? Proc::SettingsColorspaceConverter()
                                                                : Proc::SettingsColorspaceConverter(target, true);
        const PhotoUtil::ImageLoader loader(Factories(), m_timer, converter);
        return loader.LoadFrame(nullptr, ioPath(path), m_codec, metadata);
    }

    FramePtr LoadBlob(const std::string& bytes, PixFmt target = PIX_FMT_NONE)
    {
        const Proc::SettingsColorspaceConverter converter = target == PIX_FMT_NONE
                                                                ? Proc::SettingsColorspaceConverter()
                                                                : Proc::SettingsColorspaceConverter(target, true);
        const PhotoUtil::ImageLoader loader(Factories(), m_timer, converter);
        const boost::intrusive_ptr<const IBlob> blob =
            Proc::BlobFF::Create(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        return loader.LoadFrame(nullptr, blob, m_codec, nullptr);
    }

    /// A JPEG of 40x20 whose EXIF says "turn right" (orientation 6).
    static std::string TurnedJpeg()
    {
        std::vector<uint8_t> bytes;
        cv::Mat image(20, 40, CV_8UC3, cv::Scalar(40, 80, 160));
        image(cv::Rect(0, 0, 10, 10)).setTo(cv::Scalar(255, 255, 255));
        cv::imencode(".jpg", image, bytes);
        return Testing::ExifWriter::WithOrientation(std::string(bytes.begin(), bytes.end()), 6);
    }

    Core::PerformanceTimer m_timer;
    CodecPtr m_codec;
    QTemporaryDir m_dir;
};

TEST_F(ImageLoaderFilesTest, AJpegWithOrientationSixLoadsTurned)
{
    const std::string path = Write("turned.jpg", TurnedJpeg());
    const FramePtr frame = Load(path, OrientationTag("6"));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 20u);
    EXPECT_EQ(frame->GetFrameInfo().height, 40u);
    // Turned once to the right: the white corner is now at the top right.
    const cv::Mat pixels = AsMat(frame, frame->GetPixFmt() == PIX_FMT_BGRA ? CV_8UC4 : CV_8UC3);
    EXPECT_GT(pixels.at<cv::Vec3b>(2, 17)[0], 200);
    EXPECT_LT(pixels.at<cv::Vec3b>(2, 2)[0], 100);
}

TEST_F(ImageLoaderFilesTest, TheSizeOfATurnedJpegComesFromItsHeaderAlone)
{
    const std::string path = Write("turned.jpg", TurnedJpeg());
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(path), OrientationTag("6")),
              Conf::FrameInfo(20, 40, 1, 1));

    // The same header with the compressed data cut away: no decoder can read
    // it, yet its size is known without decoding.
    const std::string whole = TurnedJpeg();
    const size_t scan = whole.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const std::string headerOnly = Write("header-only.jpg", whole.substr(0, scan) + "\xFF\xD9");
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(headerOnly), OrientationTag("6")),
              Conf::FrameInfo(20, 40, 1, 1));
    EXPECT_THROW(Load(headerOnly), PhotoUtil::ImageLoaderException);
}

TEST_F(ImageLoaderFilesTest, OrientationsBeyondExifAreIgnoredByBothOperations)
{
    const std::string path = Write("turned.jpg", TurnedJpeg());
    const auto metadata = OrientationTag("9");
    EXPECT_EQ(Load(path, metadata)->GetFrameInfo().width, 40u);
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(path), metadata).width, 40u);
}

TEST_F(ImageLoaderFilesTest, AMissingFileFailsWithItsPath)
{
    const std::string path = m_dir.filePath("nowhere.jpg").toStdString();
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "LoadFrame" : "GetFrameInfo");
        try {
            if (form == 0)
                Load(path);
            else
                PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(path), nullptr);
            FAIL() << "a missing file must fail";
        } catch (const PhotoUtil::ImageLoaderException& e) {
            EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Cannot load frame from \"" + path + "\"");
        }
    }
}

TEST_F(ImageLoaderFilesTest, LoadsAJpegCloseToItsSourcePixels)
{
    const FramePtr frame = Load(FIXTURES + "/photo.jpg", nullptr, PIX_FMT_BGR24);
    ASSERT_TRUE(frame);
    const cv::Mat source = cv::imread(FIXTURES + "/photo-source.png", cv::IMREAD_COLOR);
    ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(96, 64, 1, 1));
    EXPECT_LT(MeanDifference(AsMat(frame, CV_8UC3), source), 2.0);
    EXPECT_EQ(m_codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
}

TEST_F(ImageLoaderFilesTest, LoadsAJpegIntoEachPaddedLayoutCloseToItsSourcePixels)
{
    const cv::Mat source = cv::imread(FIXTURES + "/photo-source.png", cv::IMREAD_COLOR);
    for (const auto& [format, toBgr] :
         {std::make_pair(PIX_FMT_BGR0, cv::COLOR_BGRA2BGR), std::make_pair(PIX_FMT_RGB0, cv::COLOR_RGBA2BGR)}) {
        const FramePtr frame = Load(FIXTURES + "/photo.jpg", nullptr, format);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->GetPixFmt(), format);
        cv::Mat bgr;
        cv::cvtColor(AsMat(frame, CV_8UC4), bgr, toBgr);
        EXPECT_LT(MeanDifference(bgr, source), 2.0) << format;
    }
}

TEST_F(ImageLoaderFilesTest, LoadsAPngWithItsAlpha)
{
    const FramePtr frame = Load(FIXTURES + "/alpha.png");
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    const std::string rgba = ReadBytes(FIXTURES + "/alpha.rgba");
    ASSERT_EQ(rgba.size(), 64u * 48u * 4u);
    cv::Mat source(48, 64, CV_8UC4, const_cast<char*>(rgba.data()));
    cv::Mat bgra;
    cv::cvtColor(source, bgra, cv::COLOR_RGBA2BGRA);
    EXPECT_EQ(cv::norm(AsMat(frame, CV_8UC4), bgra, cv::NORM_INF), 0);
    // Half-transparent red and opaque blue survive.
    EXPECT_EQ(AsMat(frame, CV_8UC4).at<cv::Vec4b>(10, 10)[3], bgra.at<cv::Vec4b>(10, 10)[3]);
}

TEST_F(ImageLoaderFilesTest, LoadsASixteenBitTiffScaledToEightBits)
{
    const FramePtr frame = Load(FIXTURES + "/deep.tif", nullptr, PIX_FMT_BGR24);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    const std::string samples = ReadBytes(FIXTURES + "/deep.rgb16");
    ASSERT_EQ(samples.size(), 64u * 48u * 3u * 2u);
    cv::Mat deep(48, 64, CV_16UC3, const_cast<char*>(samples.data()));
    cv::Mat eight;
    deep.convertTo(eight, CV_8U, 1.0 / 257.0);
    cv::cvtColor(eight, eight, cv::COLOR_RGB2BGR);
    EXPECT_LE(cv::norm(AsMat(frame, CV_8UC3), eight, cv::NORM_INF), 1);
}

TEST_F(ImageLoaderFilesTest, DevelopsADngCloseToItsSourcePixels)
{
    const FramePtr frame = Load(FIXTURES + "/photo.dng", nullptr, PIX_FMT_BGR24);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(80, 60, 1, 1));
    const cv::Mat source = cv::imread(FIXTURES + "/dng-source.ppm", cv::IMREAD_COLOR);
    ASSERT_FALSE(source.empty());
    // Demosaicing blurs the border and the edge of the white band.
    EXPECT_LT(MeanDifference(AsMat(frame, CV_8UC3)(cv::Rect(0, 6, 80, 54)), source(cv::Rect(0, 6, 80, 54)), 2), 3.0);
    EXPECT_EQ(m_codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
}

TEST_F(ImageLoaderFilesTest, ARawFileWithAnOrientationIsTurnedOnce)
{
    std::vector<uint8_t> rgb(64 * 48 * 3, 120);
    Testing::DngWriter::Picture picture = Testing::DngWriter::FromRgb8(64, 48, rgb.data(), 64 * 3);
    picture.orientation = 6;
    const std::string path = Write("turned.dng", Testing::DngWriter::Write(picture));
    // The caller's metadata says what the file says; LibRaw has applied it.
    const auto metadata = OrientationTag("6");
    EXPECT_EQ(Load(path, metadata)->GetFrameInfo(), Conf::FrameInfo(48, 64, 1, 1));
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(path), metadata), Conf::FrameInfo(48, 64, 1, 1));
}

TEST_F(ImageLoaderFilesTest, LoadsAnRgbaTiffWithUnassociatedAlphaAsImageMagickDecodesIt)
{
    const std::string rgba = ReadBytes(FIXTURES + "/straight.rgba");
    ASSERT_EQ(rgba.size(), 64u * 48u * 4u);
    cv::Mat bgra;
    cv::cvtColor(cv::Mat(48, 64, CV_8UC4, const_cast<char*>(rgba.data())), bgra, cv::COLOR_RGBA2BGRA);
    // Colours must not be multiplied by their alpha, which falls to 13 at
    // the bottom.
    ASSERT_LT(bgra.at<cv::Vec4b>(47, 0)[3], 20);
    ASSERT_GT(bgra.at<cv::Vec4b>(47, 0)[0], 240);
    for (const bool blob : {false, true}) {
        SCOPED_TRACE(blob ? "blob" : "path");
        const FramePtr frame =
            blob ? LoadBlob(ReadBytes(FIXTURES + "/straight.tif")) : Load(FIXTURES + "/straight.tif");
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
        ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
        EXPECT_LE(cv::norm(AsMat(frame, CV_8UC4), bgra, cv::NORM_INF), 1);
    }
}

TEST_F(ImageLoaderFilesTest, DevelopsADngLaidOutAsCamerasWriteItFromABlobAsFromItsPath)
{
    const cv::Mat source = cv::imread(FIXTURES + "/dng-source.ppm", cv::IMREAD_COLOR);
    ASSERT_FALSE(source.empty());
    cv::Mat rgb;
    cv::cvtColor(source, rgb, cv::COLOR_BGR2RGB);
    Testing::DngWriter::Picture picture = Testing::DngWriter::FromRgb8(80, 60, rgb.data, rgb.step[0]);
    // The small preview is the file's first picture, an ordinary TIFF one.
    cv::Mat preview;
    cv::resize(rgb, preview, cv::Size(16, 12), 0, 0, cv::INTER_AREA);
    picture.previewWidth = 16;
    picture.previewHeight = 12;
    picture.previewRgb.assign(preview.data, preview.data + 16 * 12 * 3);
    const std::string bytes = Testing::DngWriter::Write(picture);
    for (const bool blob : {false, true}) {
        SCOPED_TRACE(blob ? "blob" : "path");
        const FramePtr frame =
            blob ? LoadBlob(bytes, PIX_FMT_BGR24) : Load(Write("camera.dng", bytes), nullptr, PIX_FMT_BGR24);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(80, 60, 1, 1));
        EXPECT_LT(MeanDifference(AsMat(frame, CV_8UC3)(cv::Rect(0, 6, 80, 54)), source(cv::Rect(0, 6, 80, 54)), 2),
                  3.0);
        EXPECT_EQ(m_codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    }
}

/// In a process of its own (a death test's child, which starts afresh):
/// loads the file by path or as a blob, and exits with 0 when the loader
/// refused it with its exception within a second and with the peak of the
/// process's memory grown by less than 100 MB; else reports why and exits
/// with 1.
[[noreturn]] void RefuseWithinBounds(const std::string& path, bool blob)
{
    Core::PerformanceTimer timer;
    const PhotoUtil::ImageLoader loader(Factories(), timer, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true));
    CodecPtr codec;
    // The modules are loaded and the roads taken once before measuring.
    loader.LoadFrame(nullptr, ioPath(FIXTURES + "/photo.jpg"), codec, nullptr);
    const std::string bytes = ReadBytes(path);
    const boost::intrusive_ptr<const IBlob> memory =
        Proc::BlobFF::Create(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());

    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    std::string outcome = "loaded";
    try {
        if (blob)
            loader.LoadFrame(nullptr, memory, codec, nullptr);
        else
            loader.LoadFrame(nullptr, ioPath(path), codec, nullptr);
    } catch (const PhotoUtil::ImageLoaderException&) {
        outcome.clear();
    } catch (...) {
        outcome = "another exception";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const long grownMb = (after.ru_maxrss - before.ru_maxrss) / 1024;
    if (!outcome.empty() || seconds >= 1.0 || grownMb >= 100) {
        std::fprintf(stderr, "%s: %s after %.2f s, memory peak grown by %ld MB\n", path.c_str(),
                     outcome.empty() ? "refused" : outcome.c_str(), seconds, grownMb);
        std::_Exit(1);
    }
    std::_Exit(0);
}

/// A file of a few hundred bytes whose header declares a picture beyond the
/// pixel limit, loaded by one road.
struct EnormousCase
{
    const char* name;
    const char* file;
    uint32_t side;
    bool blob;
};

class ImageLoaderEnormousTest : public ImageLoaderFilesTest, public testing::WithParamInterface<EnormousCase>
{};

TEST_P(ImageLoaderEnormousTest, FailsAtOnceWithTheReasonAndCostsNeitherTimeNorMemory)
{
    const EnormousCase& row = GetParam();
    const std::string path = FIXTURES + "/" + row.file;
    ASSERT_LT(ReadBytes(path).size(), 1024u);
    try {
        row.blob ? LoadBlob(ReadBytes(path)) : Load(path);
        FAIL() << "the picture must be refused";
    } catch (const PhotoUtil::ImageLoaderException& e) {
        const std::string source = row.blob ? std::string("blob") : "\"" + path + "\"";
        const std::string side = std::to_string(row.side);
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e),
                  "Cannot load frame from " + source + ": The picture is " + side + " x " + side
                      + " pixels, more than the limit of " + std::to_string(Proc::PictureSizeLimit::DEFAULT_MAX_PIXELS)
                      + " pixels");
        ASSERT_NE(boost::get_error_info<Proc::TagPixelLimit>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Proc::TagPixelLimit>(e), Proc::PictureSizeLimit::DEFAULT_MAX_PIXELS);
    }
    // Without decoding, the size is still told.
    if (!row.blob) {
        EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(Factories(), ioPath(path), nullptr).width, row.side);
    }

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RefuseWithinBounds(path, row.blob), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(CraftedJpegs, ImageLoaderEnormousTest,
                         testing::Values(EnormousCase{"Declares65500SquareByPath", "declares-65500.jpg", 65500, false},
                                         EnormousCase{"Declares65500SquareByBlob", "declares-65500.jpg", 65500, true},
                                         EnormousCase{"Declares30000SquareByPath", "declares-30000.jpg", 30000, false},
                                         EnormousCase{"Declares30000SquareByBlob", "declares-30000.jpg", 30000, true}),
                         Orvane::Testing::RowName());

TEST_F(ImageLoaderFilesTest, ATextFileWithARawExtensionFailsToLoad)
{
    const std::string path = Write("x.nef", "A shopping list, not a photograph: bread, milk, film, batteries.\n");
    EXPECT_THROW(Load(path), PhotoUtil::ImageLoaderException);
}

} // namespace

// The loader's choice among its readers, driven with scripted effect-IO
// readers (the framework's stream reader is the real one).
#include "PhotoUtil/ImageLoader/ImageLoader.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/tests/ScriptedReader.h"
#include "PhotoUtil/Interfaces/Exceptions/ImageLoaderException.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/MakeBlob.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <QTemporaryDir>

#include <fstream>

using namespace Orvane;
using testing::HasSubstr;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> FramePtr;
typedef boost::intrusive_ptr<const Conf::IFormatCodecVideo> CodecPtr;

std::string Png(const cv::Mat& image)
{
    std::vector<uint8_t> bytes;
    cv::imencode(".png", image, bytes);
    return std::string(bytes.begin(), bytes.end());
}

std::string Dng()
{
    std::vector<uint8_t> rgb(64 * 48 * 3, 90);
    return Testing::DngWriter::Write(Testing::DngWriter::FromRgb8(64, 48, rgb.data(), 64 * 3));
}

boost::intrusive_ptr<Proc::IImageMetadata> Orientation(const std::string& text)
{
    const auto metadata = Proc::IImageMetadata::Create();
    if (!text.empty())
        metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                           Proc::IImageMetadata::TAG_ORIENTATION, text);
    return metadata;
}

std::string MetadataText(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata, const std::string& tag)
{
    const Core::Property value =
        metadata->GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, tag);
    return value.ChildExists(Proc::IImageMetadata::TEXT_VALUE) ? value[Proc::IImageMetadata::TEXT_VALUE].GetString()
                                                               : "<absent>";
}

uint8_t FirstByte(const FramePtr& frame)
{
    return static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0).GetData()[0];
}

/// A module folder without modules: the scripted readers stand in for the
/// effect-IO modules.
ioPath NoModules()
{
    static const QTemporaryDir empty;
    return ioPath(empty.path().toStdString());
}

class ImageLoaderTest : public testing::Test
{
protected:
    ImageLoaderTest() : m_factories(NoModules())
    {
        auto* registrator = dynamic_cast<Proc::IPhotoEffectFactoryRegistrator*>(m_factories.GetEffectFactory().get());
        for (const auto& [name, script] : {std::make_pair(Proc::ImplPhotoNames::OPENCV, m_opencv),
                                           std::make_pair(Proc::ImplPhotoNames::RAW, m_raw)})
            registrator->RegisterOneInputEffect(Proc::SettingsEffectVideoIO::CLASS_ID, name,
                                                [script = script](const Proc::ICoreFactories*) {
                                                    return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(
                                                        new Testing::ScriptedReader(script));
                                                });
        m_opencv->codecId = "opencv-codec";
        m_opencv->grey = 10;
        m_raw->codecId = "raw-codec";
        m_raw->grey = 20;
    }

    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    PhotoUtil::ImageLoader Loader(const Proc::SettingsColorspaceConverter& converter = {})
    {
        return PhotoUtil::ImageLoader(&m_factories, m_timer, converter);
    }

    std::shared_ptr<Testing::ReaderScript> m_opencv = std::make_shared<Testing::ReaderScript>();
    std::shared_ptr<Testing::ReaderScript> m_raw = std::make_shared<Testing::ReaderScript>();
    Testing::ModuleCoreFactories m_factories;
    Core::PerformanceTimer m_timer;
    QTemporaryDir m_dir;
};

struct RawRuleCase
{
    const char* name;
    std::optional<Conf::FrameInfo> opencv;
    std::optional<Conf::FrameInfo> raw;
    /// "opencv", "raw" or "stream".
    const char* winner;
};

class ImageLoaderRawRuleTest : public ImageLoaderTest, public testing::WithParamInterface<RawRuleCase>
{
};

TEST_P(ImageLoaderRawRuleTest, ReadsARawFileWithBothEffectReadersAndKeepsTheLargerPicture)
{
    m_opencv->picture = GetParam().opencv;
    m_raw->picture = GetParam().raw;
    const std::string path = Write("photo.dng", Dng());
    CodecPtr codec;
    const auto metadata = Proc::IImageMetadata::Create();
    const FramePtr frame = Loader().LoadFrame(nullptr, ioPath(path), codec, metadata);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(codec);

    EXPECT_EQ(m_opencv->reads, 1);
    EXPECT_EQ(m_raw->reads, 1);
    EXPECT_THAT(m_opencv->fileNames, testing::ElementsAre(path));
    EXPECT_THAT(m_raw->metadataGiven, testing::ElementsAre(true));
    const std::string winner = GetParam().winner;
    if (winner == "opencv")
    {
        EXPECT_EQ(FirstByte(frame), 10);
        EXPECT_EQ(frame->GetFrameInfo(), *GetParam().opencv);
        EXPECT_EQ(codec->GetCodecID(), "opencv-codec");
    }
    else if (winner == "raw")
    {
        EXPECT_EQ(FirstByte(frame), 20);
        EXPECT_EQ(frame->GetFrameInfo(), *GetParam().raw);
        EXPECT_EQ(codec->GetCodecID(), "raw-codec");
    }
    else
    {
        // Both effect readers failed: the framework's stream reader develops the file.
        EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
        EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    }
    // The description handed back is the one of the frame handed back.
    EXPECT_EQ(codec->GetFrameInfo(), frame->GetFrameInfo());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageLoaderRawRuleTest,
    testing::Values(
        RawRuleCase{"SameSizeKeepsTheOrdinaryReader", Conf::FrameInfo(40, 30), Conf::FrameInfo(40, 30), "opencv"},
        RawRuleCase{"LargerDevelopedPictureWins", Conf::FrameInfo(16, 10), Conf::FrameInfo(60, 40), "raw"},
        RawRuleCase{"WiderDevelopedPictureWins", Conf::FrameInfo(40, 30), Conf::FrameInfo(50, 20), "raw"},
        RawRuleCase{"LargerPreviewWins", Conf::FrameInfo(60, 40), Conf::FrameInfo(16, 10), "opencv"},
        RawRuleCase{"OnlyTheRawReaderFails", Conf::FrameInfo(16, 10), std::nullopt, "opencv"},
        RawRuleCase{"OnlyTheOrdinaryReaderFails", std::nullopt, Conf::FrameInfo(16, 10), "raw"},
        RawRuleCase{"BothFailAndTheStreamReaderDecides", std::nullopt, std::nullopt, "stream"}),
    Testing::RowName());

TEST_F(ImageLoaderTest, AnUpperCaseRawExtensionFollowsTheRawRule)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    m_raw->picture = Conf::FrameInfo(16, 10);
    CodecPtr codec;
    Loader().LoadFrame(nullptr, ioPath(Write("IMG_0001.DNG", Dng())), codec, nullptr);
    EXPECT_EQ(m_opencv->reads, 1);
    EXPECT_EQ(m_raw->reads, 1);
}

TEST_F(ImageLoaderTest, AFileTheStreamReaderReadsTriesNoEffectReader)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    m_raw->picture = Conf::FrameInfo(16, 10);
    cv::Mat image(12, 9, CV_8UC3, cv::Scalar(1, 2, 3));
    CodecPtr codec;
    const FramePtr frame = Loader().LoadFrame(nullptr, ioPath(Write("plain.png", Png(image))), codec, nullptr);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(9, 12, 1, 1));
    EXPECT_EQ(m_opencv->reads, 0);
    EXPECT_EQ(m_raw->reads, 0);
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
}

TEST_F(ImageLoaderTest, WhenTheStreamReaderFailsTheOrdinaryReaderComesBeforeTheRawOne)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    m_opencv->codecId = Conf::IFormatCodec::CODEC_ID_NONE;
    m_raw->picture = Conf::FrameInfo(16, 10);
    CodecPtr codec;
    const FramePtr frame = Loader().LoadFrame(nullptr, ioPath(Write("odd.png", "no parser knows this")), codec, nullptr);
    ASSERT_TRUE(frame);
    EXPECT_EQ(m_opencv->reads, 1);
    EXPECT_EQ(m_raw->reads, 0);
    // The reader named no codec: the extension does.
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);

    m_opencv->picture.reset();
    Loader().LoadFrame(nullptr, ioPath(Write("odd.png", "no parser knows this")), codec, nullptr);
    EXPECT_EQ(m_raw->reads, 1);
}

struct ExtensionCase
{
    const char* name;
    const char* fileName;
    const char* codec;
};

class ImageLoaderExtensionTest : public ImageLoaderTest, public testing::WithParamInterface<ExtensionCase>
{
};

TEST_P(ImageLoaderExtensionTest, NamesTheCodecAfterTheExtensionWhenTheReaderNamedNone)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    m_opencv->codecId = Conf::IFormatCodec::CODEC_ID_NONE;
    CodecPtr codec;
    Loader().LoadFrame(nullptr, ioPath(Write(GetParam().fileName, "only text")), codec, nullptr);
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->GetCodecID(), GetParam().codec);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageLoaderExtensionTest,
    testing::Values(ExtensionCase{"Jpeg", "x.jpg", "mjpeg"}, ExtensionCase{"JpegUpperCase", "X.JPEG", "mjpeg"},
                    ExtensionCase{"Tiff", "x.tif", "tiff"}, ExtensionCase{"Unknown", "x.xyz", "none"},
                    ExtensionCase{"NoExtension", "picture", "none"}),
    Testing::RowName());

TEST_F(ImageLoaderTest, AFileNoReaderReadsFailsWithThePathAndLogsWhy)
{
    const std::string path = Write("broken.png", "no reader knows this");
    CodecPtr codec;
    Testing::LogCapture capture(google::GLOG_WARNING);
    try
    {
        Loader().LoadFrame(nullptr, ioPath(path), codec, nullptr);
        FAIL() << "loading must fail";
    }
    catch (const PhotoUtil::ImageLoaderException& e)
    {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Cannot load frame from \"" + path + "\"");
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
    EXPECT_EQ(m_opencv->reads, 1);
    EXPECT_EQ(m_raw->reads, 1);
    EXPECT_FALSE(codec);
    // One line per failed attempt, then the failure that was wrapped.
    const std::vector<std::string> warnings = capture.Texts(google::GLOG_WARNING);
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_THAT(warnings[1], HasSubstr("Scripted failure"));
    EXPECT_EQ(warnings[3], "Cannot load frame from \"" + path + "\": Cannot load frame from \"" + path + "\"");
}

struct ResolutionCase
{
    const char* name;
    std::optional<int64_t> dpiX;
    std::optional<int64_t> dpiY;
    const char* x;
    const char* y;
    const char* unit;
};

class ImageLoaderResolutionTest : public ImageLoaderTest, public testing::WithParamInterface<ResolutionCase>
{
};

TEST_P(ImageLoaderResolutionTest, CopiesTheResolutionIntoTheMetadata)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    m_opencv->dpiX = GetParam().dpiX;
    m_opencv->dpiY = GetParam().dpiY;
    const auto metadata = Proc::IImageMetadata::Create();
    CodecPtr codec;
    Loader().LoadFrame(nullptr, ioPath(Write("dpi.png", "text")), codec, metadata);
    EXPECT_EQ(MetadataText(metadata, Proc::IImageMetadata::TAG_XRESOLUTION), GetParam().x);
    EXPECT_EQ(MetadataText(metadata, Proc::IImageMetadata::TAG_YRESOLUTION), GetParam().y);
    EXPECT_EQ(MetadataText(metadata, Proc::IImageMetadata::TAG_RESOLUTION_UOM), GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageLoaderResolutionTest,
    testing::Values(ResolutionCase{"Both", 300, 150, "300/1", "150/1", "2"},
                    ResolutionCase{"HorizontalOnly", 300, std::nullopt, "300/1", "<absent>", "2"},
                    ResolutionCase{"VerticalNegative", std::nullopt, -72, "<absent>", "-72/1", "2"},
                    ResolutionCase{"Neither", std::nullopt, std::nullopt, "<absent>", "<absent>", "<absent>"}),
    Testing::RowName());

TEST_F(ImageLoaderTest, AFramePassedInIsUsedInsteadOfReading)
{
    FramePtr given = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(30, 20));
    given->Fill(Proc::Color(1, 2, 3));
    CodecPtr codec;
    const FramePtr frame = Loader(Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true))
                               .LoadFrame(given, ioPath(m_dir.filePath("given.jpg").toStdString()), codec,
                                          Orientation("6"));
    EXPECT_EQ(m_opencv->reads + m_raw->reads, 0);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(20, 30, 1, 1));
    // The description is of the frame as it was given.
    EXPECT_EQ(codec->GetFrameInfo(), Conf::FrameInfo(30, 20, 1, 1));
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
}

TEST_F(ImageLoaderTest, ConvertsToTheCallersPixelFormatAndCopiesShareTheConverter)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    const PhotoUtil::ImageLoader loader = Loader(Proc::SettingsColorspaceConverter(PIX_FMT_GRAY8, false));
    const PhotoUtil::ImageLoader copy(loader);
    CodecPtr codec;
    EXPECT_EQ(loader.LoadFrame(nullptr, ioPath(Write("a.png", "text")), codec, nullptr)->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(copy.LoadFrame(nullptr, ioPath(Write("b.png", "text")), codec, nullptr)->GetPixFmt(), PIX_FMT_GRAY8);
    // Without target formats, frames keep the reader's format.
    EXPECT_EQ(Loader().LoadFrame(nullptr, ioPath(Write("c.png", "text")), codec, nullptr)->GetPixFmt(),
              PIX_FMT_BGR24);
}

TEST_F(ImageLoaderTest, BlobsNeverGoToTheOrdinaryEffectReader)
{
    m_opencv->picture = Conf::FrameInfo(16, 10);
    const cv::Mat image(4, 6, CV_8UC3, cv::Scalar(9, 8, 7));
    CodecPtr codec;
    const auto metadata = Orientation("8");
    const FramePtr frame =
        Loader().LoadFrame(nullptr, Testing::MakeBlob(Png(image)), codec, metadata);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(4, 6, 1, 1));

    try
    {
        Loader().LoadFrame(nullptr, Testing::MakeBlob(std::string("garbage")), codec, nullptr);
        FAIL() << "a blob no stream reader reads must fail";
    }
    catch (const PhotoUtil::ImageLoaderException& e)
    {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Cannot load frame from blob");
    }
    EXPECT_EQ(m_opencv->reads, 0);
}

TEST_F(ImageLoaderTest, ABlobLoadWithAFramePassedInReturnsItUntouched)
{
    const FramePtr given = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(30, 20));
    CodecPtr codec;
    const FramePtr frame = Loader(Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true))
                               .LoadFrame(given, boost::intrusive_ptr<const IBlob>(), codec, Orientation("6"));
    EXPECT_EQ(frame, given);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodec::CODEC_ID_NONE);
    EXPECT_EQ(codec->GetFrameInfo(), Conf::FrameInfo(30, 20, 1, 1));
}

struct OrientationCase
{
    const char* name;
    const char* text;
    /// -2: unchanged; -1: rotate 180; 0: flip vertical; 1: flip horizontal;
    /// 10: transpose; 11: transverse; 90: clockwise; 270: counter-clockwise.
    int transform;
};

class ImageLoaderOrientationTest : public ImageLoaderTest, public testing::WithParamInterface<OrientationCase>
{
};

TEST_P(ImageLoaderOrientationTest, TurnsThePictureAsExifPrescribes)
{
    cv::Mat stored(2, 3, CV_8UC3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            stored.at<cv::Vec3b>(y, x) = cv::Vec3b(static_cast<uint8_t>(10 * (y * 3 + x + 1)), 0, 0);
    cv::Mat expected;
    switch (GetParam().transform)
    {
    case -2: expected = stored; break;
    case -1: cv::rotate(stored, expected, cv::ROTATE_180); break;
    case 0: cv::flip(stored, expected, 0); break;
    case 1: cv::flip(stored, expected, 1); break;
    case 10: cv::transpose(stored, expected); break;
    case 11: cv::transpose(stored, expected); cv::flip(expected, expected, -1); break;
    case 90: cv::rotate(stored, expected, cv::ROTATE_90_CLOCKWISE); break;
    case 270: cv::rotate(stored, expected, cv::ROTATE_90_COUNTERCLOCKWISE); break;
    }

    const std::string path = Write("oriented.png", Png(stored));
    const auto metadata = Orientation(GetParam().text);
    CodecPtr codec;
    const FramePtr frame = Loader(Proc::SettingsColorspaceConverter(PIX_FMT_BGR24, false))
                               .LoadFrame(nullptr, ioPath(path), codec, metadata);
    ASSERT_TRUE(frame);
    const Conf::FrameInfo info = frame->GetFrameInfo();
    ASSERT_EQ(info.width, static_cast<uint32_t>(expected.cols));
    ASSERT_EQ(info.height, static_cast<uint32_t>(expected.rows));
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0);
    for (int y = 0; y < expected.rows; ++y)
        for (int x = 0; x < expected.cols; ++x)
            EXPECT_EQ(plane.GetOffsetPtr(x * 3, y)[0], expected.at<cv::Vec3b>(y, x)[0]) << x << "," << y;
    // The description keeps the size as read.
    EXPECT_EQ(codec->GetFrameInfo(), Conf::FrameInfo(3, 2, 1, 1));

    // The size answered without decoding agrees with the frame.
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(&m_factories, ioPath(path), metadata), info);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageLoaderOrientationTest,
    testing::Values(OrientationCase{"Missing", "", -2}, OrientationCase{"Zero", "0", -2},
                    OrientationCase{"Normal", "1", -2}, OrientationCase{"Mirrored", "2", 1},
                    OrientationCase{"UpsideDown", "3", -1}, OrientationCase{"MirroredUpsideDown", "4", 0},
                    OrientationCase{"Transposed", "5", 10}, OrientationCase{"TurnedRight", "6", 90},
                    OrientationCase{"Transversed", "7", 11}, OrientationCase{"TurnedLeft", "8", 270},
                    OrientationCase{"BeyondExif", "9", -2}, OrientationCase{"Large", "12", -2},
                    OrientationCase{"Negative", "-6", -2}, OrientationCase{"LeadingBlank", " 6", 90},
                    OrientationCase{"TrailingText", "6 (rotate 90 CW)", 90}),
    Testing::RowName());

TEST_F(ImageLoaderTest, AnOrientationThatIsNotANumberFailsTheLoadButNotTheSize)
{
    const std::string path = Write("text-orientation.png", Png(cv::Mat(2, 3, CV_8UC3, cv::Scalar::all(0))));
    const auto metadata = Orientation("right");
    CodecPtr codec;
    EXPECT_THROW(Loader().LoadFrame(nullptr, ioPath(path), codec, metadata), PhotoUtil::ImageLoaderException);
    Testing::LogCapture capture(google::GLOG_WARNING);
    EXPECT_EQ(PhotoUtil::ImageLoader::GetFrameInfo(&m_factories, ioPath(path), metadata), Conf::FrameInfo(3, 2, 1, 1));
    EXPECT_THAT(capture.Texts(google::GLOG_WARNING), testing::Contains(HasSubstr("stoi")));
}

} // namespace

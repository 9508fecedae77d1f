#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/Interfaces/ISettingsSave.h"
#include "Applications/PhotoCore/tests/CoreUtil/StepFramesUndo.h"
#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaGateway/DecodeStillImage.h"
#include "MediaKinds/DataVideoFF.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "PhotoUtil/Interfaces/Zip/IBlobDeserializer.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEncoder.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "XylException/NotEnoughResource.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

using namespace Orvane;
using PhotoCore::ICoreEventHandler;
using PhotoCore::CoreUtil::SaveThreadManager;
using Proc::IImageMetadata;

namespace {

typedef ICoreEventHandler::SavedEvent SavedEvent;

/// The framework's codec factory with a script run before each encoder is
/// made: a test blocks a save there, or makes resources short.
class ScriptedCodecFactory final : public Proc::ICodecFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit ScriptedCodecFactory(boost::intrusive_ptr<Proc::ICodecFactory> real) : m_real(std::move(real)) {}

    boost::intrusive_ptr<Proc::IEncoder> CreateEncoder(const boost::intrusive_ptr<Proc::IStreamVideo>& input,
                                                       const Core::Property& codecProperties) override
    {
        ++calls;
        if (script)
            script();
        return m_real->CreateEncoder(input, codecProperties);
    }

    std::function<void()> script;
    std::atomic<int> calls{0};

private:
    ~ScriptedCodecFactory() override = default;
    RefCountImpl m_refCount;
    const boost::intrusive_ptr<Proc::ICodecFactory> m_real;
};

class SaveCoreFactories final : public Testing::ModuleCoreFactories
{
public:
    SaveCoreFactories() : codecs(new ScriptedCodecFactory(ModuleCoreFactories::GetCodecFactory())) {}
    const boost::intrusive_ptr<Proc::ICodecFactory>& GetCodecFactory() const override { return m_codecs; }

    const boost::intrusive_ptr<ScriptedCodecFactory> codecs;

private:
    const boost::intrusive_ptr<Proc::ICodecFactory> m_codecs{codecs};
};

/// Collects the events of asynchronous saves.
class EventLog
{
public:
    SaveThreadManager::Callback Callback()
    {
        return [this](SavedEvent event) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(std::move(event));
            m_changed.notify_all();
        };
    }

    /// The events once `count` arrived; what arrived after ten seconds
    /// otherwise.
    std::vector<SavedEvent> WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_events.size() >= count; });
        return m_events;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<SavedEvent> m_events;
};

std::string FileNameOf(const SavedEvent& event)
{
    return event.settings ? event.settings->GetSettingsSave().GetFileName() : std::string("<none>");
}

boost::intrusive_ptr<Proc::IDataVideo> Picture(uint32_t width, uint32_t height)
{
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(width, height));
    auto plane = frame->GetWritablePlane(0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* pixel = plane.GetOffsetPtr(4 * x, y);
            pixel[0] = 255;
            pixel[1] = static_cast<uint8_t>(x * 3);
            pixel[2] = static_cast<uint8_t>(y * 5);
            pixel[3] = static_cast<uint8_t>(x + y);
        }
    return frame;
}

PhotoCore::SettingsSave PngSettings(const std::string& fileName, bool wait)
{
    PhotoCore::SettingsSave settings;
    settings.SetFileName(fileName);
    settings.SetFileExt("png");
    settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_PNG);
    settings.SetWaitMode(wait);
    return settings;
}

Core::Property CodecProperties(const std::string& codecId)
{
    Core::Property properties("codec");
    properties.SetChild(Conf::IFormatCodec::TAG_CODEC_ID, codecId);
    return properties;
}

class SaveThreadManagerTest : public ::testing::Test
{
protected:
    SavedEvent SavePng(const SaveThreadManager& saver, const std::string& name, bool wait)
    {
        return saver.Save(Picture(8, 6), PngSettings(name, wait), PhotoCore::PassThroughSettings(),
                          CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_PNG));
    }

    SaveCoreFactories factories;
    Core::PerformanceTimer timer;
    EventLog log;
};

struct ThumbnailRow
{
    const char* name;
    Conf::FrameInfo image;
    Conf::FrameInfo thumbnail;
};

class ThumbnailSize : public ::testing::TestWithParam<ThumbnailRow>
{};

TEST_P(ThumbnailSize, TheLongerSideBecomes160AndBothStayEvenAndAtLeastOne)
{
    const Conf::FrameInfo size = SaveThreadManager::GetThumbnailSize(GetParam().image);
    EXPECT_EQ(size.width, GetParam().thumbnail.width);
    EXPECT_EQ(size.height, GetParam().thumbnail.height);
}

INSTANTIATE_TEST_SUITE_P(
    Images, ThumbnailSize,
    ::testing::Values(ThumbnailRow{"Landscape", Conf::FrameInfo(4000, 3000), Conf::FrameInfo(160, 120)},
                      ThumbnailRow{"Portrait", Conf::FrameInfo(3000, 4000), Conf::FrameInfo(120, 160)},
                      ThumbnailRow{"SmallerImageGrows", Conf::FrameInfo(100, 50), Conf::FrameInfo(160, 80)},
                      ThumbnailRow{"NarrowSideNeverZero", Conf::FrameInfo(1, 1000), Conf::FrameInfo(1, 160)},
                      ThumbnailRow{"OddSideRoundedDownToEven", Conf::FrameInfo(1000, 333), Conf::FrameInfo(160, 52)}),
    Testing::RowName());

/// The metadata of a saved file, as a program reading the file sees it.
boost::intrusive_ptr<IImageMetadata> SavedMetadata(const boost::intrusive_ptr<IBlob>& file)
{
    QTemporaryDir folder;
    QFile out(folder.filePath("saved.jpg"));
    out.open(QIODevice::WriteOnly);
    out.write(reinterpret_cast<const char*>(file->GetData()), static_cast<qint64>(file->GetSize()));
    out.close();
    return Proc::ImageMetadata::Create(ioPath(out.fileName().toStdString()), nullptr);
}

/// The EXIF thumbnail of a saved JPEG, decoded; null when there is none.
boost::intrusive_ptr<Proc::IDataVideo> EmbeddedThumbnail(const boost::intrusive_ptr<IBlob>& file)
{
    const auto metadata = SavedMetadata(file);
    const Core::Property offset = metadata->GetValue(IImageMetadata::EXIF, "Thumbnail", "JPEGInterchangeFormat");
    const Core::Property length = metadata->GetValue(IImageMetadata::EXIF, "Thumbnail", "JPEGInterchangeFormatLength");
    if (!offset.ChildExists(IImageMetadata::TEXT_VALUE) || !length.ChildExists(IImageMetadata::TEXT_VALUE))
        return nullptr;
    // Offsets count from the TIFF header that follows "Exif\0\0".
    const QByteArray bytes(reinterpret_cast<const char*>(file->GetData()), static_cast<int>(file->GetSize()));
    const int tiff = bytes.indexOf(QByteArray("Exif\0\0", 6)) + 6;
    const size_t start = size_t(tiff) + std::stoul(offset[IImageMetadata::TEXT_VALUE].GetString());
    return Proc::DecodeStillImage(file->GetData() + start, std::stoul(length[IImageMetadata::TEXT_VALUE].GetString()));
}

TEST_F(SaveThreadManagerTest, AJpegSaveInWaitModeCarriesMetadataAndA160PixelThumbnail)
{
    bool called = false;
    SaveThreadManager saver(&factories, timer, [&](SavedEvent) { called = true; });
    PhotoCore::SettingsSave settings;
    settings.SetFileExt("jpg");
    settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    auto quality = PhotoUtil::JpegFormatSettings::Create();
    quality->SetQuality(2);
    settings.SetFormatSetting(quality);
    PhotoCore::MetadataSettings metadata;
    metadata.SetMetadata(Proc::ImageMetadata::Create());
    metadata.GetMetadata()->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, "Artist", "Ann Example");
    settings.SetMetadataSettings(metadata);
    PhotoCore::PassThroughSettings passThrough;
    passThrough.SetResolution(300.0);

    const SavedEvent saved =
        saver.Save(Picture(1280, 960), settings, passThrough, CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_MJPEG));

    ASSERT_TRUE(saved.data);
    EXPECT_TRUE(saved.last);
    EXPECT_FALSE(called) << "a save in wait mode only returns its event";
    const auto decoded = Proc::DecodeStillImage(saved.data->GetData(), saved.data->GetSize());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetFrameInfo(), Conf::FrameInfo(1280, 960));
    // The pass-through resolution reaches the JFIF header as dots per inch.
    const QByteArray bytes(reinterpret_cast<const char*>(saved.data->GetData()), int(saved.data->GetSize()));
    const int jfif = bytes.indexOf(QByteArray("JFIF\0", 5));
    ASSERT_GE(jfif, 0);
    EXPECT_EQ(bytes[jfif + 7], 1) << "units: dots per inch";
    EXPECT_EQ((uint8_t(bytes[jfif + 8]) << 8) | uint8_t(bytes[jfif + 9]), 300);
    const auto thumbnail = EmbeddedThumbnail(saved.data);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->GetFrameInfo(), Conf::FrameInfo(160, 120));
    EXPECT_EQ(metadata.GetMetadata()
                  ->GetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION)
                  .Count(),
              0u)
        << "the caller's metadata object is left as it was";
}

TEST_F(SaveThreadManagerTest, AOnePixelWideImageGetsAOnePixelWideThumbnail)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    PhotoCore::SettingsSave settings;
    settings.SetFileExt("jpg");
    settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    PhotoCore::MetadataSettings metadata;
    metadata.SetMetadata(Proc::ImageMetadata::Create());
    settings.SetMetadataSettings(metadata);

    const SavedEvent saved = saver.Save(Picture(1, 1000), settings, PhotoCore::PassThroughSettings(),
                                        CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_MJPEG));

    ASSERT_TRUE(saved.data);
    const auto thumbnail = EmbeddedThumbnail(saved.data);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->GetFrameInfo(), Conf::FrameInfo(1, 160));
}

TEST_F(SaveThreadManagerTest, WithoutMetadataTheEncodedBytesComeBackAlone)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    PhotoCore::SettingsSave settings;
    settings.SetFileExt("jpg");
    settings.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    const SavedEvent saved = saver.Save(Picture(40, 30), settings, PhotoCore::PassThroughSettings(),
                                        CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_MJPEG));
    ASSERT_TRUE(saved.data);
    const QByteArray bytes(reinterpret_cast<const char*>(saved.data->GetData()), int(saved.data->GetSize()));
    EXPECT_EQ(bytes.indexOf("Exif"), -1) << "no thumbnail and no EXIF block without a metadata object";
}

TEST_F(SaveThreadManagerTest, FullyTransparentPixelsAreWrittenWhiteAndTransparent)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(3, 1));
    const uint8_t pixels[3][4] = {{0, 10, 20, 30}, {1, 10, 20, 30}, {255, 40, 50, 60}}; // A, R, G, B
    for (uint32_t x = 0; x < 3; ++x)
        std::copy(pixels[x], pixels[x] + 4, frame->GetWritablePlane(0).GetOffsetPtr(4 * x, 0));

    const SavedEvent saved = saver.Save(frame, PngSettings("alpha.png", true), PhotoCore::PassThroughSettings(),
                                        CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_PNG));

    ASSERT_TRUE(saved.data);
    const QImage image =
        QImage::fromData(saved.data->GetData(), int(saved.data->GetSize())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(3, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 1));
    EXPECT_EQ(image.pixel(2, 0), qRgba(40, 50, 60, 255));
    EXPECT_EQ(frame->GetReadOnlyPlane(0).GetOffsetPtr(1, 0)[0], 10) << "the caller's frame is not written";
}

TEST_F(SaveThreadManagerTest, AnAsynchronousSaveReturnsAnEmptyEventAndReportsLater)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    PhotoCore::SettingsSave settings = PngSettings("later.png", false);

    const SavedEvent returned = saver.Save(Picture(8, 6), settings, PhotoCore::PassThroughSettings(),
                                           CodecProperties(Conf::IFormatCodecVideo::CODEC_ID_PNG));
    settings.SetFileName("changed after the call.png");

    EXPECT_FALSE(returned.data);
    EXPECT_FALSE(returned.settings);
    EXPECT_FALSE(returned.last);
    const std::vector<SavedEvent> events = log.WaitFor(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].data);
    EXPECT_TRUE(events[0].last);
    EXPECT_EQ(FileNameOf(events[0]), "later.png") << "the save keeps its own copy of the settings";
}

TEST_F(SaveThreadManagerTest, SavesQueuedWhileOneRunsCollapseToTheNewest)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool first = true;
    factories.codecs->script = [&] {
        if (!first)
            return;
        first = false;
        entered.set_value();
        released.wait();
    };
    SaveThreadManager saver(&factories, timer, log.Callback());

    SavePng(saver, "S", false);
    entered.get_future().wait();
    SavePng(saver, "A", false);
    SavePng(saver, "B", false);
    SavePng(saver, "C", false);
    release.set_value();

    const std::vector<SavedEvent> events = log.WaitFor(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(FileNameOf(events[0]), "S");
    EXPECT_FALSE(events[0].last) << "C was already waiting when S finished";
    EXPECT_EQ(FileNameOf(events[1]), "C");
    EXPECT_TRUE(events[1].last);
    EXPECT_EQ(factories.codecs->calls, 2) << "A and B never ran";
}

TEST_F(SaveThreadManagerTest, AFailedAsynchronousSaveReportsEmptyDataWithItsSettings)
{
    Testing::LogCapture warnings(google::GLOG_WARNING);
    SaveThreadManager saver(&factories, timer, log.Callback());
    PhotoCore::SettingsSave settings = PngSettings("unknown.xyz", false);
    settings.SetFileExt("");
    settings.SetCodecID("no-such-codec");

    saver.Save(Picture(8, 6), settings, PhotoCore::PassThroughSettings(), CodecProperties("no-such-codec"));
    ASSERT_EQ(log.WaitFor(1).size(), 1u);
    // Queued after the failure was reported, so that it does not replace it.
    SavePng(saver, "next.png", false);

    const std::vector<SavedEvent> events = log.WaitFor(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[0].data);
    EXPECT_EQ(FileNameOf(events[0]), "unknown.xyz");
    EXPECT_TRUE(events[0].last);
    EXPECT_TRUE(events[1].data) << "the worker goes on after a failure";
    EXPECT_EQ(warnings.Count(google::GLOG_WARNING, "Cannot save image"), 1);
}

TEST_F(SaveThreadManagerTest, AFailedSaveInWaitModeThrows)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    PhotoCore::SettingsSave settings = PngSettings("unknown.xyz", true);
    settings.SetFileExt("");
    settings.SetCodecID("no-such-codec");
    try {
        saver.Save(Picture(8, 6), settings, PhotoCore::PassThroughSettings(), CodecProperties("no-such-codec"));
        ADD_FAILURE() << "no exception";
    } catch (const PhotoCore::PhotoCoreException& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        ASSERT_TRUE(description);
        EXPECT_EQ(*description, "Cannot save image");
    }
}

TEST_F(SaveThreadManagerTest, ResourcesShortForEveryAttemptEndTheCodecAttemptAfterAHundred)
{
    Testing::LogCapture warnings(google::GLOG_WARNING);
    factories.codecs->script = [] {
        boost::throw_exception(Core::NotEnoughResource() << TagDescription("No encoder free"));
    };
    SaveThreadManager saver(&factories, timer, log.Callback());

    const SavedEvent saved = SavePng(saver, "short.png", true);

    EXPECT_EQ(factories.codecs->calls, SaveThreadManager::RESOURCE_ATTEMPTS);
    EXPECT_EQ(warnings.Count(google::GLOG_WARNING, "Wait for resources"), SaveThreadManager::RESOURCE_ATTEMPTS - 1);
    ASSERT_TRUE(saved.data) << "the file-I/O attempt writes the file instead";
    EXPECT_EQ(QImage::fromData(saved.data->GetData(), int(saved.data->GetSize())).size(), QSize(8, 6));
}

TEST_F(SaveThreadManagerTest, AShortageThatPassesLetsTheCodecAttemptSucceed)
{
    int shortages = 3;
    factories.codecs->script = [&] {
        if (shortages-- > 0)
            boost::throw_exception(Core::NotEnoughResource());
    };
    SaveThreadManager saver(&factories, timer, log.Callback());
    const SavedEvent saved = SavePng(saver, "waited.png", true);
    EXPECT_EQ(factories.codecs->calls, 4);
    EXPECT_TRUE(saved.data);
}

std::string SessionText(const std::string& productId)
{
    Core::Property session(std::string{});
    session.SetChild(PhotoCore::Settings::PRODUCT_ID, productId);
    session.SetChild("Zoom", 0.5);
    std::string text;
    Core::PropertySerializer::Serialize(session, Core::DataOutputString::Create(&text), true);
    return text;
}

TEST_F(SaveThreadManagerTest, AProjectHoldsTheUndoFramesAndThenTheSessionUnderTheProductPassword)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    boost::intrusive_ptr<PhotoCore::Fakes::StepFramesUndo> undo(new PhotoCore::Fakes::StepFramesUndo());
    undo->frames[0] = Picture(4, 2);
    undo->frames[1] = Picture(3, 3);
    PhotoCore::SettingsSave settings;
    settings.SetCodecID("PROJECT");

    const SavedEvent saved = saver.Save(settings, SessionText("glimmora-photo"), undo);

    ASSERT_TRUE(saved.data);
    EXPECT_TRUE(saved.last);
    EXPECT_TRUE(undo->directOutput) << "frames are written at once, into the archive";
    QTemporaryDir folder;
    QFile file(folder.filePath("saved.qzproject"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(saved.data->GetData()), qint64(saved.data->GetSize()));
    file.close();
    const auto archive = PhotoUtil::BlobDeserializerZip::Create(ioPath(file.fileName().toStdString()),
                                                                PhotoUtil::SaltPassword("glimmora-photo"));
    EXPECT_EQ(archive->GetBlobNames(), (std::vector<std::string>{"frame0.raw", "frame1.raw", "Session"}));

    std::string frameBytes;
    archive->Write("frame0.raw", Core::DataOutputString::Create(&frameBytes));
    EXPECT_EQ(frameBytes.size(), 4u * 2u * 4u) << "the frame's rows, as the undo object wrote them";
    std::string sessionBytes;
    archive->Write("Session", Core::DataOutputString::Create(&sessionBytes));
    Core::Property session(std::string{});
    Core::PropertySerializer::Deserialize(session, Core::DataInputString::Create(&sessionBytes), true);
    EXPECT_EQ(session[PhotoCore::Settings::PRODUCT_ID].GetString(), "glimmora-photo");
    ASSERT_TRUE(session.ChildExists("Undo"));
}

TEST_F(SaveThreadManagerTest, AProjectSessionKeepsTheNameOfItsTree)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    boost::intrusive_ptr<PhotoCore::Fakes::StepFramesUndo> undo(new PhotoCore::Fakes::StepFramesUndo());
    PhotoCore::SettingsSave settings;
    settings.SetCodecID("PROJECT");
    const SavedEvent saved = saver.Save(settings, R"({"PhotoCoreDump":{"ProductID":"P","Zoom":0.5}})", undo);

    ASSERT_TRUE(saved.data);
    QTemporaryDir folder;
    QFile file(folder.filePath("saved.qzproject"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(saved.data->GetData()), qint64(saved.data->GetSize()));
    file.close();
    std::string sessionBytes;
    PhotoUtil::BlobDeserializerZip::Create(ioPath(file.fileName().toStdString()), PhotoUtil::SaltPassword("P"))
        ->Write("Session", Core::DataOutputString::Create(&sessionBytes));
    Core::Property document(std::string{});
    Core::PropertySerializer::Deserialize(document, Core::DataInputString::Create(&sessionBytes), false);
    ASSERT_EQ(document.Count(), 1u);
    EXPECT_EQ(document.begin()->Name(), "PhotoCoreDump");
    EXPECT_TRUE(document["PhotoCoreDump"].ChildExists("Undo"));
}

TEST_F(SaveThreadManagerTest, AProjectSaveWithAnUnreadableSessionThrowsInWaitMode)
{
    SaveThreadManager saver(&factories, timer, log.Callback());
    boost::intrusive_ptr<PhotoCore::Fakes::StepFramesUndo> undo(new PhotoCore::Fakes::StepFramesUndo());
    PhotoCore::SettingsSave settings;
    settings.SetCodecID("PROJECT");
    EXPECT_ANY_THROW(saver.Save(settings, std::string("{ not a session"), undo));
}

} // namespace

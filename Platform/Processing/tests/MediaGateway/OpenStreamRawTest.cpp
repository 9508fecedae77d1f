#include "MediaGateway/OpenStreamRaw.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaGateway/MediaRegistry.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/ParserException.h"
#include "TestSupport/Framework/MakeBlob.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

using namespace Orvane;

namespace {

class OpenStreamRawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const ioPath previous = Core::ModuleLoader::Instance().GetPluginsPath();
        Core::ModuleLoader::Instance().SetPluginsPath(ioPath(ORVANE_TEST_MEDIA_PLUGINS_DIR));
        m_registry.RegisterBuiltInCreators();
        m_registry.LoadPlugins({"ProcFrameworkTestMediaPlugin"});
        Core::ModuleLoader::Instance().SetPluginsPath(previous);
    }

    ioPath Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return ioPath(file.fileName().toStdString());
    }

    static std::string Description(const boost::exception& e)
    {
        const std::string* text = boost::get_error_info<TagDescription>(e);
        return text ? *text : std::string();
    }

    QTemporaryDir m_dir;
    Proc::MediaRegistry m_registry;
};

TEST_F(OpenStreamRawTest, APluginParserGivesTheFileAsOnePacket)
{
    const ioPath path = Write("picture.fakeraw", QByteArray("\x03\x02\x09\x08", 4));
    const boost::intrusive_ptr<Proc::IStreamRaw> stream = m_registry.OpenStream(path, MEDIA_TYPE_VIDEO, nullptr);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetMediaType(), MEDIA_TYPE_VIDEO);
    EXPECT_EQ(stream->GetDuration(), 1000000);
    const boost::intrusive_ptr<const Conf::IFormatCodecVideo> format(
        dynamic_cast<const Conf::IFormatCodecVideo*>(stream->GetFormatCodecBase().get()));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->GetCodecID(), "fake_codec");
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(3, 2));

    const boost::intrusive_ptr<Proc::IDataPacket> packet = stream->ReadPacket();
    ASSERT_TRUE(packet);
    ASSERT_NE(packet->GetPacket(), nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet->GetPacket()->data), packet->GetPacket()->size),
              std::string("\x03\x02\x09\x08", 4));
    EXPECT_EQ(packet->GetDuration(), 1000000);
    EXPECT_FALSE(stream->ReadPacket());
    stream->Seek(0, nullptr);
    EXPECT_TRUE(stream->ReadPacket());
    stream->Stop();
    stream->Seek(0, nullptr);
    EXPECT_FALSE(stream->IsStopped());

    // The plug-in's preference was recorded for its codec.
    EXPECT_TRUE(m_registry.GetDecoderImplementations("fake_codec").empty());
}

TEST_F(OpenStreamRawTest, ExtensionsAreMatchedWithoutCase)
{
    const ioPath path = Write("PICTURE.FAKERAW", QByteArray("\x01\x01", 2));
    EXPECT_TRUE(m_registry.OpenStream(path, MEDIA_TYPE_VIDEO, nullptr));
}

TEST_F(OpenStreamRawTest, UnsupportedFilesFailWithTheUnsupportedCode)
{
    // A RAW extension without a RAW parser, a text file, and text in a blob.
    for (const QString& name : {QString("x.nef"), QString("notes.txt"), QString("noextension")}) {
        SCOPED_TRACE(name.toStdString());
        const ioPath path = Write(name, "just some text");
        try {
            m_registry.OpenStream(path, MEDIA_TYPE_VIDEO, nullptr);
            ADD_FAILURE() << "opened";
        } catch (const Proc::ParserException& e) {
            EXPECT_EQ(Description(e), "Can't open file: unsupported file found");
            ASSERT_NE(boost::get_error_info<Proc::TagTranscodingErrorCode>(e), nullptr);
            EXPECT_EQ(*boost::get_error_info<Proc::TagTranscodingErrorCode>(e),
                      Proc::TRANSCODING_ERROR_UNSUPPORTED_FILE);
        }
    }
    const boost::intrusive_ptr<const IBlob> text = Testing::MakeBlob(std::string("hello"));
    EXPECT_THROW(m_registry.OpenStream(text, MEDIA_TYPE_VIDEO, nullptr), Proc::ParserException);
    const boost::intrusive_ptr<const IBlob> empty = Testing::MakeBlob(std::string());
    EXPECT_THROW(m_registry.OpenStream(empty, MEDIA_TYPE_VIDEO, nullptr), Proc::ParserException);
}

TEST_F(OpenStreamRawTest, OtherMediaTypesAndMissingFilesFail)
{
    const ioPath path = Write("picture.fakeraw", QByteArray("\x03\x02", 2));
    try {
        m_registry.OpenStream(path, MEDIA_TYPE_AUDIO, nullptr);
        ADD_FAILURE();
    } catch (const Proc::ParserException& e) {
        EXPECT_EQ(Description(e), "No stream of the media type requested");
    }
    EXPECT_ANY_THROW(
        m_registry.OpenStream(ioPath(m_dir.filePath("missing.png").toStdString()), MEDIA_TYPE_VIDEO, nullptr));
    EXPECT_ANY_THROW(Proc::OpenStreamRaw(ioPath(m_dir.filePath("missing.png").toStdString()), MEDIA_TYPE_VIDEO));
}

} // namespace

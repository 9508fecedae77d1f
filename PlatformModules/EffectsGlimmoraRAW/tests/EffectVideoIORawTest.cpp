#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/DataVideoFF.h"
#include "Proc/Effects/Interfaces/IEffectVideoIO.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "XylException/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

using namespace Orvane;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> FramePtr;

boost::intrusive_ptr<Proc::IEffectVideoIO> CreateRawIO()
{
    static const Testing::ModuleCoreFactories factories;
    const auto effect = factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectVideoIO::CLASS_ID,
                                                                           Proc::ImplPhotoNames::RAW);
    return boost::intrusive_ptr<Proc::IEffectVideoIO>(dynamic_cast<Proc::IEffectVideoIO*>(effect.get()));
}

std::vector<uint8_t> Gradient(uint32_t width, uint32_t height, int channels)
{
    std::vector<uint8_t> pixels(size_t(width) * height * channels);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                pixels[(size_t(y) * width + x) * channels + c] =
                    y < 3 ? 255 : static_cast<uint8_t>(40 + x * 2 + y + c * 20);
    return pixels;
}

double MeanDifference(const FramePtr& frame, const std::vector<uint8_t>& source, uint32_t width, uint32_t height,
                      int channels)
{
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0);
    double sum = 0;
    size_t count = 0;
    for (uint32_t y = 4; y + 2 < height; ++y)
        for (uint32_t x = 2; x + 2 < width; ++x)
            for (int c = 0; c < channels; ++c, ++count)
                sum += std::abs(int(plane.GetOffsetPtr(x * channels + c, y)[0])
                                - int(source[(size_t(y) * width + x) * channels + c]));
    return sum / count;
}

class EffectVideoIORawTest : public testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static FramePtr Read(const std::string& path, boost::intrusive_ptr<Conf::IFormatCodecVideo>* format = nullptr)
    {
        const auto io = CreateRawIO();
        io->SetSettings(Proc::SettingsEffectVideoIO(Proc::SettingsEffectVideoIO::Read, path));
        io->SetMetadata({});
        FramePtr frame;
        io->Process(frame);
        if (format) {
            *format = Conf::IFormatCodecVideo::Create();
            io->ProcessFormat(*format);
        }
        return frame;
    }

    QTemporaryDir m_dir;
};

TEST_F(EffectVideoIORawTest, DevelopsAColourDngIntoRgb)
{
    const std::vector<uint8_t> source = Gradient(64, 48, 3);
    const std::string path =
        Write("photo.dng", Testing::DngWriter::Write(Testing::DngWriter::FromRgb8(64, 48, source.data(), 64 * 3)));
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format;
    const FramePtr frame = Read(path, &format);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    EXPECT_LT(MeanDifference(frame, source, 64, 48, 3), 3.0);
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_EQ(format->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
}

TEST_F(EffectVideoIORawTest, DevelopsAMonochromeDngIntoGrey)
{
    const std::vector<uint8_t> source = Gradient(64, 48, 1);
    const std::string path =
        Write("mono.dng", Testing::DngWriter::Write(Testing::DngWriter::FromGray8(64, 48, source.data(), 64)));
    const FramePtr frame = Read(path);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_LT(MeanDifference(frame, source, 64, 48, 1), 3.0);
}

TEST_F(EffectVideoIORawTest, TurnsThePictureAsTheFileSays)
{
    const std::vector<uint8_t> source = Gradient(64, 48, 3);
    Testing::DngWriter::Picture picture = Testing::DngWriter::FromRgb8(64, 48, source.data(), 64 * 3);
    picture.orientation = 6;
    const FramePtr frame = Read(Write("turned.dng", Testing::DngWriter::Write(picture)));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(48, 64, 1, 1));
}

TEST_F(EffectVideoIORawTest, AFileLibRawRefusesThrows)
{
    const std::string path = Write("notes.cr2", "Not a camera file but a text about one, long enough to be looked at.");
    EXPECT_THROW(Read(path), Proc::EffectException);
    EXPECT_THROW(Read(m_dir.filePath("missing.nef").toStdString()), Proc::EffectException);
}

TEST_F(EffectVideoIORawTest, DoesNotWrite)
{
    const auto io = CreateRawIO();
    Proc::SettingsEffectVideoIO settings(Proc::SettingsEffectVideoIO::Encode, "");
    settings.SetFileExtension("dng");
    io->SetSettings(settings);
    FramePtr frame = Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(4, 4));
    io->Process(frame);
    boost::intrusive_ptr<IBlob> blob;
    EXPECT_THROW(io->ProcessBlob(blob), Proc::EffectException);
}

} // namespace

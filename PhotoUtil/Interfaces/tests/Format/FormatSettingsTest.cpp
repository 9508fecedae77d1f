#include "App/Application/Application.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"
#include "PhotoUtil/Interfaces/Password/SaltPassword.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace Orvane;
using namespace Orvane::PhotoUtil;

namespace {

typedef boost::intrusive_ptr<IFormatSettings> Ptr;

Ptr Jpeg(int quality)
{
    boost::intrusive_ptr<JpegFormatSettings> jpeg = JpegFormatSettings::Create();
    jpeg->SetQuality(quality);
    return jpeg;
}

Ptr Tiff(const std::string& algorithm)
{
    boost::intrusive_ptr<TiffFormatSettings> tiff = TiffFormatSettings::Create();
    tiff->compressionAlgorithm = algorithm;
    return tiff;
}

Ptr Compression(const std::string& algorithm)
{
    boost::intrusive_ptr<CompressionSettings> compression = CompressionSettings::Create();
    compression->compressionAlgorithm = algorithm;
    return compression;
}

int QualityOf(const Ptr& settings)
{
    return dynamic_cast<const JpegFormatSettings&>(*settings).GetQuality();
}

std::string AlgorithmOf(const Ptr& settings)
{
    return dynamic_cast<const TiffFormatSettingsBase&>(*settings).compressionAlgorithm;
}

std::string DescriptionOf(const boost::exception& e)
{
    const std::string* description = boost::get_error_info<TagDescription>(e);
    return description ? *description : std::string();
}

TEST(FormatSettings, CreatedByClassIdInTheirDefaultState)
{
    const Ptr jpeg = IFormatSettings::CreateFormatSettings("jpegFormatSettings");
    EXPECT_EQ(jpeg->GetClassId(), JpegFormatSettings::CLASS_ID);
    EXPECT_EQ(QualityOf(jpeg), 1);
    EXPECT_EQ(jpeg->GetRefCount(), 1u);
    for (const char* id : {"tiffFormatSettings", "compressionFormatSettings"}) {
        SCOPED_TRACE(id);
        const Ptr tiff = IFormatSettings::CreateFormatSettings(id);
        EXPECT_EQ(tiff->GetClassId(), id);
        EXPECT_EQ(AlgorithmOf(tiff), "packbits");
    }
}

TEST(FormatSettings, UnknownClassIdThrows)
{
    for (const char* id : {"TiffFormatSettings", "JpegFormatSettings", "", "pngFormatSettings"}) {
        SCOPED_TRACE(id);
        try {
            IFormatSettings::CreateFormatSettings(id);
            ADD_FAILURE() << "no exception";
        } catch (const PhotoUtilException& e) {
            EXPECT_EQ(DescriptionOf(e), std::string("Unknown Format Setting type (") + id + ")!");
            EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        }
    }
}

TEST(FormatSettings, EqualityAndOrder)
{
    struct Row
    {
        const char* name;
        Ptr a;
        Ptr b;
        bool equal;
        bool less;
    };
    const std::vector<Row> rows{
        {"same quality", Jpeg(1), Jpeg(1), true, false},
        {"quality 1 before 2", Jpeg(1), Jpeg(2), false, true},
        {"quality 2 after 1", Jpeg(2), Jpeg(1), false, false},
        {"negative quality first", Jpeg(-5), Jpeg(1), false, true},
        {"same algorithm", Tiff("lzw"), Tiff("lzw"), true, false},
        {"algorithm byte order", Tiff("deflate"), Tiff("lzw"), false, true},
        {"compression before TIFF, same algorithm", Compression("lzw"), Tiff("lzw"), false, true},
        {"TIFF after compression", Tiff("aaa"), Compression("zzz"), false, false},
        {"compression before JPEG", Compression("zzz"), Jpeg(-100), false, true},
        {"JPEG before TIFF", Jpeg(100), Tiff(""), false, true},
        {"TIFF after JPEG", Tiff(""), Jpeg(100), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(*row.a == *row.b, row.equal);
        EXPECT_EQ(*row.a != *row.b, !row.equal);
        EXPECT_EQ(*row.a < *row.b, row.less);
        if (row.equal) {
            EXPECT_FALSE(*row.b < *row.a);
        }
    }
}

TEST(FormatSettings, SetFormatSettingReplacesInPlaceOrAppends)
{
    std::vector<Ptr> list{Jpeg(3), Tiff("lzw")};
    const Ptr newTiff = Tiff("deflate");
    IFormatSettings::SetFormatSetting(list, newTiff);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], newTiff);
    EXPECT_EQ(QualityOf(list[0]), 3);

    const Ptr compression = Compression("raw");
    IFormatSettings::SetFormatSetting(list, compression);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2], compression);

    const Ptr newJpeg = Jpeg(9);
    IFormatSettings::SetFormatSetting(list, newJpeg);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], newJpeg);
}

TEST(FormatSettings, CopyFromReplacementTakesOnlyTiffAlgorithms)
{
    const Ptr tiff = Tiff("packbits");
    EXPECT_FALSE(tiff->CopyFromReplacement(Jpeg(5)));
    EXPECT_EQ(AlgorithmOf(tiff), "packbits");
    EXPECT_TRUE(tiff->CopyFromReplacement(Compression("lzw")));
    EXPECT_EQ(AlgorithmOf(tiff), "lzw");
    EXPECT_TRUE(tiff->CopyFromReplacement(Tiff("raw")));
    EXPECT_EQ(AlgorithmOf(tiff), "raw");

    const Ptr jpeg = Jpeg(4);
    EXPECT_FALSE(jpeg->CopyFromReplacement(Jpeg(8)));
    EXPECT_EQ(QualityOf(jpeg), 4);
}

TEST(FormatSettings, ClonesAreEqualAndDistinct)
{
    EXPECT_TRUE(IFormatSettings::CloneSettings({}).empty());
    const std::vector<Ptr> list{Jpeg(7), Tiff("lzw"), Compression("deflate")};
    const std::vector<Ptr> clones = IFormatSettings::CloneSettings(list);
    ASSERT_EQ(clones.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(clones[i], list[i]);
        EXPECT_TRUE(*clones[i] == *list[i]);
        EXPECT_EQ(clones[i]->GetRefCount(), 1u);
        EXPECT_EQ(clones[i]->GetClassId(), list[i]->GetClassId());
    }
}

TEST(FormatSettings, SerialisedUnderTheirKeys)
{
    Core::Property root("data");
    boost::intrusive_ptr<ISerializer> serializer = SerializerProperty::Create(root);
    Jpeg(-3)->Serialize(serializer);
    EXPECT_EQ(Core::GetValue<int64_t>(root[Conf::IFormatCodec::TAG_QUALITY]), -3);
    const Ptr jpeg = Jpeg(1);
    jpeg->Deserialize(serializer);
    EXPECT_EQ(QualityOf(jpeg), -3);

    Core::Property tiffRoot("data");
    boost::intrusive_ptr<ISerializer> tiffSerializer = SerializerProperty::Create(tiffRoot);
    Compression("lzw")->Serialize(tiffSerializer);
    EXPECT_EQ(tiffRoot["compression_algo"].GetString(), "lzw");
    const Ptr tiff = Tiff("raw");
    tiff->Deserialize(tiffSerializer);
    EXPECT_EQ(AlgorithmOf(tiff), "lzw");

    // A missing key leaves the field as it was.
    Core::Property emptyRoot("data");
    boost::intrusive_ptr<ISerializer> empty = SerializerProperty::Create(emptyRoot);
    const Ptr untouched = Jpeg(6);
    untouched->Deserialize(empty);
    EXPECT_EQ(QualityOf(untouched), 6);
    tiff->Deserialize(empty);
    EXPECT_EQ(AlgorithmOf(tiff), "lzw");
}

TEST(FormatSettings, UpdateFormatCodecSetsOneChildOfItsTree)
{
    boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    Core::Property parameters = codec->GetParameters();
    parameters.SetChild("bitrate", int64_t(5));
    codec->SetParameters(parameters);

    Jpeg(4)->UpdateFormatCodec(codec);
    Tiff("deflate")->UpdateFormatCodec(codec);
    EXPECT_EQ(Core::GetValue<int>(codec->GetParameters()[Conf::IFormatCodec::TAG_QUALITY]), 4);
    EXPECT_EQ(Core::GetValue<int64_t>(codec->GetParameters()["bitrate"]), 5);
    EXPECT_EQ(codec->GetPrivateOptions()["compression_algo"].GetString(), "deflate");
    EXPECT_FALSE(codec->GetPrivateOptions().ChildExists(Conf::IFormatCodec::TAG_QUALITY));
}

TEST(FormatSettings, DefaultValuesWithoutAnApplicationObjectKeepTheCurrentValue)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const Ptr jpeg = Jpeg(5);
    jpeg->SetDefaultValue("JPEG");
    EXPECT_EQ(QualityOf(jpeg), 5);
    const Ptr tiff = Tiff("lzw");
    tiff->SetDefaultValue("TIFF");
    EXPECT_EQ(AlgorithmOf(tiff), "lzw");
}

// One application object for the tests that read remembered values.
class FormatSettingsWithApplication : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_EQ(QCoreApplication::instance(), nullptr);
        static int argc = 1;
        static char name[] = "GlimmoraPhotoUtilIntTests";
        static char* argv[] = {name, nullptr};
        s_application = new App::Application(argc, argv, std::make_shared<App::LifetimeManager>(),
                                             App::Application::DISABLE_APP_MUTEX);
    }
    static void TearDownTestSuite()
    {
        delete s_application;
        s_application = nullptr;
    }
    void SetUp() override
    {
        m_settings = std::make_shared<App::MemorySettingsManager>();
        s_application->SetContext<App::IApplicationSettingsManager>(m_settings);
    }
    void TearDown() override { s_application->SetContext<App::IApplicationSettingsManager>(nullptr); }

    static App::Application* s_application;
    std::shared_ptr<App::MemorySettingsManager> m_settings;
};

App::Application* FormatSettingsWithApplication::s_application = nullptr;

TEST_F(FormatSettingsWithApplication, RememberedValuesAreLoaded)
{
    const Ptr tiff = IFormatSettings::CreateFormatSettings(TiffFormatSettings::CLASS_ID);
    tiff->SetDefaultValue("TIFF");
    EXPECT_EQ(AlgorithmOf(tiff), "packbits");
    m_settings->SetString("FormatSaveSettings/TIFFcompression_algo", "deflate");
    tiff->SetDefaultValue("TIFF");
    EXPECT_EQ(AlgorithmOf(tiff), "deflate");
    const Ptr compression = Compression("lzw");
    compression->SetDefaultValue("TIFF");
    EXPECT_EQ(AlgorithmOf(compression), "deflate");

    const Ptr jpeg = Jpeg(3);
    jpeg->SetDefaultValue("JPEG");
    EXPECT_EQ(QualityOf(jpeg), 3);
    m_settings->SetInt64("FormatSaveSettings/JPEG" + Conf::IFormatCodec::TAG_QUALITY, 12);
    jpeg->SetDefaultValue("JPEG");
    EXPECT_EQ(QualityOf(jpeg), 12);
    // The key follows the format name.
    const Ptr other = Jpeg(3);
    other->SetDefaultValue("JPEG2000");
    EXPECT_EQ(QualityOf(other), 3);
}

TEST_F(FormatSettingsWithApplication, ArchiveSaltComesFromTheSettings)
{
    const std::string builtIn = SaltPassword("P");
    m_settings->SetString("ProjectArchiveSalt", "00000000-0000-0000-0000-000000000000");
    const std::string configured = SaltPassword("P");
    EXPECT_NE(configured, builtIn);
    EXPECT_EQ(configured.substr(configured.size() / 2 + 1), configured.substr(0, configured.size() / 2));
    // A value that is not a salt is ignored.
    m_settings->SetString("ProjectArchiveSalt", "not a salt");
    EXPECT_EQ(SaltPassword("P"), builtIn);
    m_settings->Remove("ProjectArchiveSalt");
    EXPECT_EQ(SaltPassword("P"), builtIn);
}

} // namespace

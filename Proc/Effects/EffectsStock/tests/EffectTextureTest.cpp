#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace Orvane;
using Proc::SettingsEffectTexture;
using Proc::SettingsEffectVideoGenerator;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

class EffectTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_texture = m_factories.GetEffectFactory()->CreateOneInputEffect(SettingsEffectTexture::CLASS_ID,
                                                                         Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(m_texture);
        ASSERT_TRUE(m_folder.isValid());
    }

    /// A texture file in the test's folder, coloured by `colour(x, y)`.
    void SaveTexture(const QString& name, int width, int height, const std::function<QColor(int, int)>& colour)
    {
        QImage image(width, height, QImage::Format_RGB888);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelColor(x, y, colour(x, y));
        ASSERT_TRUE(image.save(QDir(m_folder.path()).filePath(name + ".png"), "PNG"));
    }

    SettingsEffectTexture Settings(const std::string& name, double alpha) const
    {
        SettingsEffectTexture settings;
        settings.SetTexture(
            SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, name, m_folder.path().toStdString()));
        settings.SetAlpha(alpha);
        return settings;
    }

    boost::intrusive_ptr<Proc::IDataVideo> Photo(uint32_t width, uint32_t height, uint8_t value)
    {
        return TestFrames::Uniform(m_factories, PIX_FMT_RGB24, width, height, value);
    }

    boost::intrusive_ptr<Proc::IDataVideo> Apply(const SettingsEffectTexture& settings,
                                                 const boost::intrusive_ptr<Proc::IDataVideo>& photo)
    {
        m_texture->SetSettings(settings);
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        m_texture->Process(frame);
        return frame;
    }

    /// Red, green and blue of a pixel of an RGB24 result.
    static std::vector<int> Rgb(const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t x, uint32_t y)
    {
        return {TestFrames::At(frame, x, y, 0), TestFrames::At(frame, x, y, 1), TestFrames::At(frame, x, y, 2)};
    }

    ModuleCoreFactories m_factories;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_texture;
    QTemporaryDir m_folder;
};

TEST_F(EffectTextureTest, EmptyParametersLeaveTheFrame)
{
    SaveTexture("Solid", 8, 8, [](int, int) { return kRed; });
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo(20, 10, 0);
    EXPECT_EQ(Apply(Settings("Solid", 0.0), photo), photo);
    EXPECT_EQ(Apply(Settings("", 100.0), photo), photo);
}

struct OpacityCase
{
    const char* name;
    double alpha;
    int red; ///< the red of a red texture over a black photo
};

void PrintTo(const OpacityCase& value, std::ostream* out)
{
    *out << value.name;
}

class EffectTextureOpacityTest : public EffectTextureTest, public ::testing::WithParamInterface<OpacityCase>
{};

TEST_P(EffectTextureOpacityTest, BlendsAtThePercentage)
{
    SaveTexture("Solid", 8, 8, [](int, int) { return kRed; });
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo(30, 20, 0);
    photo->SetTime(777);
    photo->SetDuration(888);

    const boost::intrusive_ptr<Proc::IDataVideo> result = Apply(Settings("Solid", GetParam().alpha), photo);

    ASSERT_NE(result, photo);
    EXPECT_EQ(result->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(result->GetFrameInfo().width, 30u);
    EXPECT_EQ(result->GetFrameInfo().height, 20u);
    EXPECT_EQ(result->GetTime(), 777);
    EXPECT_EQ(result->GetDuration(), 888);
    for (const auto& point : {std::make_pair(0u, 0u), std::make_pair(15u, 10u), std::make_pair(29u, 19u)})
        EXPECT_EQ(Rgb(result, point.first, point.second), (std::vector<int>{GetParam().red, 0, 0}));
    // The photo itself is not touched.
    EXPECT_EQ(Rgb(photo, 15, 10), (std::vector<int>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectTextureOpacityTest,
                         ::testing::Values(OpacityCase{"Full", 100.0, 255},
                                           // 50 % is 127.5, rounded half away from zero: 128.
                                           OpacityCase{"Half", 50.0, 128},
                                           // Beyond 100 % the opacity stays at the blender's range.
                                           OpacityCase{"AboveHundredIsClamped", 150.0, 255}),
                         Testing::RowName());

TEST_F(EffectTextureTest, KeepSizeCentresTheTextureAndPadsAround)
{
    SaveTexture("Small", 210, 210, [](int, int) { return kRed; });
    SettingsEffectTexture settings = Settings("Small", 100.0);
    settings.SetResizeMode(SettingsEffectTexture::KeepSize);
    const boost::intrusive_ptr<Proc::IDataVideo> result = Apply(settings, Photo(1000, 800, 0));

    ASSERT_EQ(result->GetFrameInfo().width, 1000u);
    // Left 395, top 295: the texture covers [395, 605) x [295, 505).
    EXPECT_EQ(Rgb(result, 395, 295), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(result, 604, 504), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(result, 394, 400), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(result, 500, 294), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(result, 605, 400), (std::vector<int>{255, 0, 0}));
    EXPECT_NE(Rgb(result, 500, 505), (std::vector<int>{255, 0, 0}));
}

TEST_F(EffectTextureTest, KeepSizeCropsAtThePosition)
{
    // Left half red, right half blue: position 0 shows the left part, 1 the right.
    SaveTexture("Halves", 40, 10, [](int x, int) { return x < 20 ? kRed : kBlue; });
    SettingsEffectTexture settings = Settings("Halves", 100.0);
    settings.SetResizeMode(SettingsEffectTexture::KeepSize);
    settings.SetPosX(0.0);
    EXPECT_EQ(Rgb(Apply(settings, Photo(10, 10, 0)), 5, 5), (std::vector<int>{255, 0, 0}));
    settings.SetPosX(1.0);
    EXPECT_EQ(Rgb(Apply(settings, Photo(10, 10, 0)), 5, 5), (std::vector<int>{0, 0, 255}));
    // Positions beyond 0 to 1 keep the window inside the texture.
    settings.SetPosX(7.5);
    EXPECT_EQ(Rgb(Apply(settings, Photo(10, 10, 0)), 9, 5), (std::vector<int>{0, 0, 255}));
    settings.SetPosX(-3.0);
    EXPECT_EQ(Rgb(Apply(settings, Photo(10, 10, 0)), 0, 5), (std::vector<int>{255, 0, 0}));
}

TEST_F(EffectTextureTest, ACoveringTextureIsPlacedAtThePosition)
{
    // 1000 x 800 photo, 1003 x 803 texture: no resize, offsets -1 at the centre.
    SaveTexture("Large", 1003, 803, [](int x, int y) { return x == 0 || y == 0 ? kBlue : kRed; });
    const boost::intrusive_ptr<Proc::IDataVideo> centred = Apply(Settings("Large", 100.0), Photo(1000, 800, 0));
    EXPECT_EQ(Rgb(centred, 0, 0), (std::vector<int>{255, 0, 0}));

    SettingsEffectTexture corner = Settings("Large", 100.0);
    corner.SetPosX(0.0);
    corner.SetPosY(0.0);
    EXPECT_EQ(Rgb(Apply(corner, Photo(1000, 800, 0)), 0, 0), (std::vector<int>{0, 0, 255}));
}

TEST_F(EffectTextureTest, ASmallTextureIsStretchedOverThePhotoWithoutKeepingItsProportions)
{
    // 210x140 over 1001x801 becomes exactly 1002x802: the blue last tenth of
    // the texture reaches the photo's right edge. Kept proportions would have
    // pushed it beyond the photo.
    SaveTexture("Edge", 210, 140, [](int x, int) { return x >= 200 ? kBlue : kRed; });
    const boost::intrusive_ptr<Proc::IDataVideo> result = Apply(Settings("Edge", 100.0), Photo(1001, 801, 0));
    ASSERT_EQ(result->GetFrameInfo().width, 1001u);
    EXPECT_EQ(Rgb(result, 990, 400), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Rgb(result, 900, 400), (std::vector<int>{255, 0, 0}));
}

TEST_F(EffectTextureTest, PositionsBeyondZeroToOneMoveTheTextureAway)
{
    // 40 x 10 over 10 x 10 is not resized: the texture moves by
    // -trunc(30 x position) in signed arithmetic.
    SaveTexture("Halves", 40, 10, [](int x, int) { return x < 20 ? kRed : kBlue; });
    SettingsEffectTexture settings = Settings("Halves", 100.0);
    settings.SetPosX(1.0);
    EXPECT_EQ(Rgb(Apply(settings, Photo(10, 10, 0)), 5, 5), (std::vector<int>{0, 0, 255}));
    for (const double position : {2.0, -1.0}) {
        SCOPED_TRACE(position);
        settings.SetPosX(position);
        const boost::intrusive_ptr<Proc::IDataVideo> result = Apply(settings, Photo(10, 10, 0));
        EXPECT_EQ(Rgb(result, 0, 5), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Rgb(result, 9, 5), (std::vector<int>{0, 0, 0}));
    }
}

TEST_F(EffectTextureTest, APortraitPhotoTurnsALandscapeTexture)
{
    SaveTexture("Halves", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    SettingsEffectTexture settings = Settings("Halves", 100.0);
    settings.SetTranspose(Proc::SettingsEffectTranspose(90));

    const boost::intrusive_ptr<Proc::IDataVideo> portrait = Apply(settings, Photo(20, 40, 0));
    // Turned, the halves lie one above the other.
    EXPECT_NE(Rgb(portrait, 10, 5), Rgb(portrait, 10, 35));
    EXPECT_EQ(Rgb(portrait, 2, 5), Rgb(portrait, 17, 5));

    // A square photo never turns the texture.
    const boost::intrusive_ptr<Proc::IDataVideo> square = Apply(settings, Photo(40, 40, 0));
    EXPECT_EQ(Rgb(square, 5, 20), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Rgb(square, 35, 20), (std::vector<int>{0, 0, 255}));
}

TEST_F(EffectTextureTest, ThePreparedTextureIsKeptForTheSameGeometry)
{
    SaveTexture("Solid", 8, 8, [](int, int) { return kRed; });
    const SettingsEffectTexture settings = Settings("Solid", 100.0);
    EXPECT_EQ(Rgb(Apply(settings, Photo(30, 20, 0)), 3, 3), (std::vector<int>{255, 0, 0}));

    // Without the file a new preparation would fall back to another image.
    ASSERT_TRUE(QFile::remove(QDir(m_folder.path()).filePath("Solid.png")));
    EXPECT_EQ(Rgb(Apply(settings, Photo(30, 20, 9)), 3, 3), (std::vector<int>{255, 0, 0}));
}

TEST_F(EffectTextureTest, FailuresOfTheGeneratorLeaveTheFrame)
{
    SettingsEffectTexture settings = Settings("Missing", 100.0);
    settings.SetTexture(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "missing"));
    m_texture->SetSettings(settings);
    const boost::intrusive_ptr<Proc::IDataVideo> photo = Photo(30, 20, 0);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    EXPECT_THROW(m_texture->Process(frame), Proc::EffectException);
    EXPECT_EQ(frame, photo);
}

TEST_F(EffectTextureTest, TheStockPaperCoversAnyPhoto)
{
    SettingsEffectTexture settings;
    settings.SetTexture(SettingsEffectVideoGenerator(SettingsEffectVideoGenerator::Texture, "Paper"));
    settings.SetAlpha(100.0);
    for (const auto& size : {std::make_pair(1001u, 801u), std::make_pair(100u, 60u), std::make_pair(60u, 100u)}) {
        SCOPED_TRACE(size.first);
        const boost::intrusive_ptr<Proc::IDataVideo> result = Apply(settings, Photo(size.first, size.second, 0));
        ASSERT_EQ(result->GetFrameInfo().width, size.first);
        ASSERT_EQ(result->GetFrameInfo().height, size.second);
        // Paper is light everywhere: no part of the black photo shows.
        EXPECT_GT(TestFrames::At(result, 0, 0, 0), 128);
        EXPECT_GT(TestFrames::At(result, size.first - 1, size.second - 1, 0), 128);
    }
}

} // namespace

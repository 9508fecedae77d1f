// The neural effects on the real models that scripts/install-models.sh puts
// into the build's models folder. A model that is not installed (no network
// when the script ran) skips its test.
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Neural/DeepNeuralFactory.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <random>

using namespace Orvane;
using Testing::TestFrames;

namespace {

const std::string kModels = ORVANE_REAL_MODELS;

struct RealModelFactories : Testing::ModuleCoreFactories
{
    RealModelFactories() : models(ioPath(kModels)) { SetNeuralFactory(&models, ioPath(kModels)); }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const Proc::Settings& settings) const
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    Proc::DeepNeuralFactory models;
};

bool Installed(const std::string& baseName)
{
    return std::filesystem::exists(std::filesystem::path(kModels) / (baseName + ".dat"));
}

#define REQUIRE_MODEL(name)                                                                                            \
    if (!Installed(name))                                                                                              \
    GTEST_SKIP() << name << " is not installed (scripts/install-models.sh)"

/// A photo-like picture: soft gradients with a few hard-edged shapes.
uint8_t Scene(uint32_t x, uint32_t y, uint32_t c)
{
    double value = 60.0 + 0.4 * x + 0.2 * y + 20.0 * c;
    if ((x - 70) * (x - 70) + (y - 80) * (y - 80) < 900)
        value = 220.0 - 30.0 * c;
    if (x > 140 && x < 220 && y > 120 && y < 200)
        value = 30.0 + 40.0 * c;
    if ((x / 8 + y / 8) % 2 == 0 && y > 210)
        value += 70.0;
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

/// The sum of f(difference) over every colour sample of two frames of one
/// size, divided by the number of samples.
template <class F>
double MeanOverSamples(const boost::intrusive_ptr<const Proc::IDataVideo>& a,
                       const boost::intrusive_ptr<const Proc::IDataVideo>& b, F f)
{
    const Conf::FrameInfo info = a->GetFrameInfo();
    double sum = 0.0;
    for (uint32_t y = 0; y < info.height; ++y)
        for (uint32_t x = 0; x < info.width; ++x)
            for (uint32_t c = 0; c < 3; ++c)
                sum += f(double(TestFrames::At(a, x, y, c)) - TestFrames::At(b, x, y, c));
    return sum / (3.0 * info.width * info.height);
}

double Psnr(const boost::intrusive_ptr<const Proc::IDataVideo>& a,
            const boost::intrusive_ptr<const Proc::IDataVideo>& b)
{
    const double mse = MeanOverSamples(a, b, [](double d) { return d * d; });
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

double MeanDifference(const boost::intrusive_ptr<const Proc::IDataVideo>& a,
                      const boost::intrusive_ptr<const Proc::IDataVideo>& b)
{
    return MeanOverSamples(a, b, [](double d) { return std::abs(d); });
}

/// Fine detail: thin lines and a fine wave over a soft gradient.
uint8_t Detail(uint32_t x, uint32_t y, uint32_t c)
{
    double value = 90.0 + 0.3 * x + 10.0 * c + 40.0 * std::sin(0.9 * x + 0.4 * y);
    if (x % 11 == 0 || (y % 13 == 0 && x > 100))
        value = 230.0;
    if ((x - 180) * (x - 180) + (y - 60) * (y - 60) < 400)
        value = 20.0;
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

/// The sum of squared horizontal and vertical differences: how sharp the
/// picture's edges are.
double EdgeEnergy(const boost::intrusive_ptr<const Proc::IDataVideo>& frame)
{
    const Conf::FrameInfo info = frame->GetFrameInfo();
    double energy = 0.0;
    for (uint32_t y = 1; y < info.height; ++y)
        for (uint32_t x = 1; x < info.width; ++x)
            for (uint32_t c = 0; c < 3; ++c) {
                const double here = TestFrames::At(frame, x, y, c);
                const double dx = here - TestFrames::At(frame, x - 1, y, c);
                const double dy = here - TestFrames::At(frame, x, y - 1, c);
                energy += dx * dx + dy * dy;
            }
    return energy;
}

boost::intrusive_ptr<Proc::IDataVideo> Resized(const RealModelFactories& factories,
                                               boost::intrusive_ptr<Proc::IDataVideo> frame, uint32_t width,
                                               uint32_t height, Proc::SettingsResizer::ResizeMethods method)
{
    Proc::SettingsResizer resizer;
    resizer.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_EXACT, Conf::FrameInfo(width, height, 1, 1));
    resizer.resizeMethod = method;
    factories.Create(resizer)->Process(frame);
    return frame;
}

TEST(RealModelsTest, TheDenoiserRemovesMuchOfTheNoise)
{
    REQUIRE_MODEL("DeepDenoiser");
    RealModelFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> clean = TestFrames::Make(factories, PIX_FMT_RGB24, 256, 256, &Scene);
    std::mt19937 random(20);
    std::normal_distribution<double> noise(0.0, 20.0);
    const boost::intrusive_ptr<Proc::IDataVideo> noisy =
        TestFrames::Make(factories, PIX_FMT_RGB24, 256, 256, [&](uint32_t x, uint32_t y, uint32_t c) {
            return static_cast<uint8_t>(std::clamp(std::lround(Scene(x, y, c) + noise(random)), 0L, 255L));
        });

    boost::intrusive_ptr<Proc::IDataVideo> frame = noisy;
    factories.Create(Proc::SettingsEffectDeepDenoiser())->Process(frame);
    ASSERT_EQ(frame->GetFrameInfo().width, 256u);
    ASSERT_EQ(frame->GetFrameInfo().height, 256u);
    boost::intrusive_ptr<Proc::IDataVideo> rgb = frame;
    factories.Create(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true))->Process(rgb);
    const double before = Psnr(noisy, clean);
    const double after = Psnr(rgb, clean);
    RecordProperty("PsnrBefore", std::to_string(before));
    RecordProperty("PsnrAfter", std::to_string(after));
    EXPECT_GE(after - before, 3.0) << before << " dB before, " << after << " dB after";
}

TEST(RealModelsTest, TheSuperResolutorWorksOnAnEnlargedPhotoAtItsSize)
{
    REQUIRE_MODEL("DeepSuperResolutor");
    RealModelFactories factories;
    const boost::intrusive_ptr<Proc::IDataVideo> original =
        TestFrames::Make(factories, PIX_FMT_RGB24, 256, 256, &Detail);
    const boost::intrusive_ptr<Proc::IDataVideo> small =
        Resized(factories, original, 128, 128, Proc::SettingsResizer::RESIZE_METHOD_AREA);
    const boost::intrusive_ptr<Proc::IDataVideo> enlarged =
        Resized(factories, small, 256, 256, Proc::SettingsResizer::RESIZE_METHOD_BICUBIC);

    boost::intrusive_ptr<Proc::IDataVideo> frame = enlarged;
    factories.Create(Proc::SettingsEffectDeepSuperResolutor())->Process(frame);
    ASSERT_EQ(frame->GetFrameInfo().width, 256u);
    ASSERT_EQ(frame->GetFrameInfo().height, 256u);
    factories.Create(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true))->Process(frame);
    const double difference = MeanDifference(frame, enlarged);
    const double energy = EdgeEnergy(frame) / EdgeEnergy(enlarged);
    const double psnr = Psnr(frame, original);
    const double bicubicPsnr = Psnr(enlarged, original);
    RecordProperty("MeanDifference", std::to_string(difference));
    RecordProperty("EdgeEnergyRatio", std::to_string(energy));
    RecordProperty("Psnr", std::to_string(psnr));
    RecordProperty("BicubicPsnr", std::to_string(bicubicPsnr));
    // The network changes the picture, but stays near it ...
    EXPECT_GT(difference, 0.1);
    EXPECT_LT(difference, 10.0);
    // ... and near the original. This slim network does not sharpen beyond
    // what a bicubic enlargement shows: the package's own x2 sample has 0.76
    // of the edge energy of a bicubic enlargement of its input, and ours,
    // brought back to the size by the average, about 0.8. That our network
    // is the published one shows the next test.
    EXPECT_GT(psnr, bicubicPsnr - 1.0) << psnr << " dB, bicubic " << bicubicPsnr << " dB, edge energy x" << energy;
}

/// The picture at `path`, as an RGB frame; null when it is missing.
boost::intrusive_ptr<Proc::IDataVideo> Picture(const RealModelFactories& factories, const std::string& path)
{
    const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return nullptr;
    return TestFrames::Make(factories, PIX_FMT_RGB24, image.width(), image.height(),
                            [&](uint32_t x, uint32_t y, uint32_t c) { return image.constScanLine(y)[3 * x + c]; });
}

TEST(RealModelsTest, TheSuperResolutorIsThePublishedNetwork)
{
    REQUIRE_MODEL("DeepSuperResolutor");
    RealModelFactories factories;
    const std::string samples = kModels + "/samples/DeepSuperResolutor/assets/";
    boost::intrusive_ptr<Proc::IDataVideo> frame = Picture(factories, samples + "fixture.png");
    const boost::intrusive_ptr<Proc::IDataVideo> published = Picture(factories, samples + "samples/2x/result.png");
    if (!frame || !published)
        GTEST_SKIP() << "the package's samples are not installed (scripts/install-models.sh)";
    const Conf::FrameInfo size = frame->GetFrameInfo();
    ASSERT_EQ(published->GetFrameInfo().width, 2 * size.width);

    // The processor keeps the size: its picture is the 2 x 2 average of the
    // network's, which the package publishes for this input.
    factories.Create(Proc::SettingsEffectDeepSuperResolutor())->Process(frame);
    factories.Create(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true))->Process(frame);
    ASSERT_EQ(frame->GetFrameInfo().width, size.width);
    // The effect widens the picture's edge by repetition where the package's
    // run saw zeros, so the last two columns and rows differ; inside, only
    // rounding and the runtime's arithmetic do.
    double sum = 0.0;
    uint32_t off = 0;
    for (uint32_t y = 0; y + 2 < size.height; ++y)
        for (uint32_t x = 0; x + 2 < size.width; ++x)
            for (uint32_t c = 0; c < 3; ++c) {
                double average = 0.0;
                for (uint32_t k = 0; k < 4; ++k)
                    average += TestFrames::At(published, 2 * x + k % 2, 2 * y + k / 2, c) / 4.0;
                const double difference = std::abs(TestFrames::At(frame, x, y, c) - average);
                sum += difference;
                off += difference > 2.0 ? 1 : 0;
            }
    const double count = 3.0 * (size.width - 2) * (size.height - 2);
    RecordProperty("MeanDifferenceToPublished", std::to_string(sum / count));
    RecordProperty("SamplesOffByMoreThanTwo", std::to_string(off));
    EXPECT_LT(sum / count, 0.5);
    EXPECT_LT(off, count / 500);
}

TEST(RealModelsTest, TheLumaUpscalerKeepsTheSizeAndTheColours)
{
    REQUIRE_MODEL("DeepLumaUpscaler");
    RealModelFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 128, 96, &Scene);
    const boost::intrusive_ptr<Proc::IDataVideo> photo = frame;
    factories.Create(Proc::SettingsEffectDeepLumaUpscaler())->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    ASSERT_EQ(frame->GetFrameInfo().width, 128u);
    factories.Create(Proc::SettingsColorspaceConverter(PIX_FMT_RGB24, true))->Process(frame);
    EXPECT_LT(MeanDifference(frame, photo), 10.0);
}

TEST(RealModelsTest, AModelWithoutANetworkIsNotInstalled)
{
    RealModelFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 32, 32, &Scene);
    try {
        factories.Create(Proc::SettingsEffectDeepColorizer())->Process(frame);
        FAIL() << "the colorizer ran without its model";
    } catch (const Proc::Neural::NeuralException& e) {
        const Proc::Neural::NeuralError* code = boost::get_error_info<Proc::Neural::TagNeuralErrorCode>(e);
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(*code, Proc::Neural::NeuralError::ModelFileNotFound);
        const std::string* description = boost::get_error_info<TagDescription>(e);
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(*description, "Model not installed: Colorization_101");
    }
}

// ---- The segmentation network on a photo of people

const std::string kPhotos = ORVANE_FACE_PHOTOS;

/// The share of the pixels of a rectangle that the mask holds as object.
double Covered(const boost::intrusive_ptr<const Proc::IDataVideo>& mask, uint32_t x0, uint32_t y0, uint32_t x1,
               uint32_t y1)
{
    uint64_t inside = 0;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x)
            inside += TestFrames::At(mask, x, y, 0) == 255 ? 1 : 0;
    return double(inside) / double(uint64_t(x1 - x0) * (y1 - y0));
}

TEST(RealSegmentationTest, ThePersonInTheMiddleOfAPhotoIsInTheMask)
{
    REQUIRE_MODEL("DeepSegmentor320");
    const std::filesystem::path photo = std::filesystem::path(kPhotos) / "sample1.jpg";
    if (!std::filesystem::exists(photo))
        GTEST_SKIP() << photo << " is not installed (scripts/install-models.sh)";
    const cv::Mat bgr = cv::imread(photo.string());
    ASSERT_FALSE(bgr.empty());
    RealModelFactories factories;
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(
        factories, PIX_FMT_BGR24, uint32_t(bgr.cols), uint32_t(bgr.rows),
        [&bgr](uint32_t x, uint32_t y, uint32_t c) { return bgr.at<cv::Vec3b>(int(y), int(x))[int(c)]; });
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> segmentation = factories.GetEffectFactory()->CreateTwoInputEffect(
        Proc::SettingsEffectSegmentation::CLASS_ID, Proc::ImplNames::DEFAULT);
    Proc::SettingsEffectSegmentation settings;
    settings.SetAlgorithm(Proc::SettingsEffectSegmentation::Auto);
    segmentation->SetSettings(settings);
    segmentation->Process(frame, nullptr);
    ASSERT_EQ(frame->GetFrameInfo().width, uint32_t(bgr.cols));
    // Three women side by side: the face and chest of the one in the middle
    // are the object; the wall in the top left corner is not.
    EXPECT_GE(Covered(frame, 820, 380, 1040, 900), 0.7);
    EXPECT_LE(Covered(frame, 40, 40, 240, 240), 0.3);
}

} // namespace

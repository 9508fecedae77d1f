#include "GlimmoraDeepNeuralModel/CreateDeepModel.h"
#include "GlimmoraDeepNeuralModel/DeepModelFile.h"
#include "GlimmoraDeepNeuralModel/PrepareTensor.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"

#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc::Neural;

namespace {

ioPath ModelPath(const char* name)
{
    return ioPath(std::string(ORVANE_VISION_TEST_MODELS) + "/" + name + ".dat");
}

std::unique_ptr<IDeepNeuralModel> Open(const char* name, DeepModelImpl impl = DeepModelImpl::Default)
{
    return CreateDeepModel(ModelPath(name), impl);
}

std::vector<uint8_t> ReadBytes(const ioPath& path)
{
    std::ifstream stream(path.native(), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream stream(path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A packed image of the given pixel, repeated.
std::vector<uint8_t> Uniform(int width, int height, std::vector<uint8_t> pixel)
{
    std::vector<uint8_t> image;
    for (int i = 0; i < width * height; ++i)
        image.insert(image.end(), pixel.begin(), pixel.end());
    return image;
}

// Runs `preset` on one image bound to every input; the outputs' values.
std::vector<std::vector<float>> RunOnce(const IDeepNeuralModel& model, const ModelPreset& preset,
                                        const std::vector<uint8_t>& image, int width, int height)
{
    IDeepNeuralModel::Bindings bindings;
    PresetProcessor processor(&preset, bindings);
    processor.AllocateInputs([&](size_t, PresetProcessor::IBindingDataInput& input) {
        input.SetImage(image.data(), static_cast<int32_t>(image.size() / height), width, height);
    });
    processor.AllocateOutputs();
    model.Run(bindings);
    std::vector<std::vector<float>> outputs;
    processor.ProcessOutputs([&](size_t, const PresetProcessor::IBindingDataOutput& output) {
        const SpanFloatConst span = output.GetSpan();
        outputs.emplace_back(span.begin(), span.end());
    });
    return outputs;
}

void ExpectNear(const std::vector<float>& expected, const std::vector<float>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-5) << "value " << i;
}

std::string FailureText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no failure";
}

} // namespace

TEST(DeepModelRunTest, IdentityNetworkGivesBackThePixels)
{
    const auto model = Open("Identity3");
    std::vector<uint8_t> image(4 * 3 * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 7);

    IDeepNeuralModel::Bindings bindings;
    const ModelPreset& preset = GetPreset(ModelPreset::ColorToColor);
    PresetProcessor processor(&preset, bindings);
    processor.AllocateInputs(
        [&](size_t, PresetProcessor::IBindingDataInput& input) { input.SetImage(image.data(), 12, 4, 3); });
    processor.AllocateOutputs();
    model->Run(bindings);
    std::vector<uint8_t> back(image.size());
    processor.ProcessOutputs([&](size_t, const PresetProcessor::IBindingDataOutput& output) {
        const SpanFloatConst span = output.GetSpan();
        EXPECT_EQ(36u, span.count);
        EXPECT_EQ(4, span.shape.rank);
        EXPECT_EQ((std::array<int64_t, 4>{{1, 3, 3, 4}}), span.shape.dims);
        output.WriteImage(back.data(), 12, 4, 3);
    });
    EXPECT_EQ(image, back);
}

TEST(DeepModelRunTest, RedAndBlueChangePlacesWhenThePlaneOrderIsNotTheModels)
{
    const auto model = Open("ChannelMeans"); // a BGR model of bytes as 0..1
    ModelPreset preset = GetPreset(ModelPreset::Content);
    const std::vector<uint8_t> red = Uniform(8, 8, {255, 0, 0});

    preset.inputs[0].channelOrder = ChannelOrder::Rgb;
    ExpectNear({0.0f, 0.0f, 1.0f}, RunOnce(*model, preset, red, 8, 8).at(0));
    preset.inputs[0].channelOrder = ChannelOrder::Bgr;
    ExpectNear({1.0f, 0.0f, 0.0f}, RunOnce(*model, preset, red, 8, 8).at(0));
}

TEST(DeepModelRunTest, InputNormalisationComesFromTheModelFile)
{
    const auto model = Open("Brightness"); // (byte - 127.5) / 127.5
    const ModelPreset& preset = GetPreset(ModelPreset::Content);
    EXPECT_FLOAT_EQ(1.0f, RunOnce(*model, preset, Uniform(16, 16, {255, 255, 255}), 16, 16).at(0).at(0));
    EXPECT_FLOAT_EQ(-1.0f, RunOnce(*model, preset, Uniform(16, 16, {0, 0, 0}), 16, 16).at(0).at(0));
}

TEST(DeepModelRunTest, OutputsAreFoundByPositionOrBySourceNumber)
{
    const auto model = Open("TwoOutputs");
    ModelPreset preset = GetPreset(ModelPreset::Content);
    preset.outputs[0].valueCount = 80;
    preset.outputs.push_back(preset.outputs[0]);
    preset.outputs[1].valueCount = 512;
    preset.outputs[1].sourceIndex = 68;
    preset.outputs.push_back(preset.outputs[0]);
    preset.outputs[2].index = 1;

    const auto outputs = RunOnce(*model, preset, Uniform(4, 4, {1, 2, 3}), 4, 4);
    ASSERT_EQ(3u, outputs.size());
    ASSERT_EQ(80u, outputs[0].size());
    EXPECT_FLOAT_EQ(0.0f, outputs[0].front());
    EXPECT_FLOAT_EQ(1.0f, outputs[0].back());
    ASSERT_EQ(512u, outputs[1].size());
    EXPECT_FLOAT_EQ(511.0f, outputs[1].back());
    EXPECT_EQ(outputs[1], outputs[2]);

    preset.outputs[1].sourceIndex = 67;
    EXPECT_THROW(RunOnce(*model, preset, Uniform(4, 4, {1, 2, 3}), 4, 4), std::invalid_argument);
    preset.outputs[1].sourceIndex = 0;
    preset.outputs[1].index = 2;
    EXPECT_THROW(RunOnce(*model, preset, Uniform(4, 4, {1, 2, 3}), 4, 4), std::invalid_argument);
}

TEST(DeepModelRunTest, OutputSizeFollowsTheInputAndAxesSelectPartOfIt)
{
    const auto model = Open("Windows"); // 12 x 12 windows at a step of 2, five values each
    ModelPreset preset = GetPreset(ModelPreset::Content);
    preset.outputs[0].valueCount = 5;
    preset.outputs[0].height = TensorDescriptor::FOLLOW_MODEL;
    preset.outputs[0].width = TensorDescriptor::FOLLOW_MODEL;
    preset.outputs[0].sizeStep = 2;
    preset.outputs[0].sizeReduction = 10;
    const std::vector<uint8_t> white = Uniform(40, 30, {255, 255, 255});

    // ((40 - 4) >> 1) - 3 = 15 columns, ((30 - 4) >> 1) - 3 = 10 rows.
    const auto whole = RunOnce(*model, preset, white, 40, 30).at(0);
    ASSERT_EQ(5u * 15u * 10u, whole.size());
    // A window mean: the summation order of the machine's vector unit moves
    // the last bits.
    EXPECT_NEAR(1.0f, whole[0], 1e-5f);
    EXPECT_NEAR(1.0f, whole[149], 1e-5f);
    EXPECT_NEAR(0.0f, whole[150], 1e-5f);

    // Axis 1 alone: the five values of the first window.
    preset.outputs[0].axisCount = 1;
    preset.outputs[0].axes = {{1, 0, 0, 0}};
    ExpectNear({1.0f, 0.0f, 0.0f, 0.0f, 0.0f}, RunOnce(*model, preset, white, 40, 30).at(0));

    // Axes 2 and 3: the score plane.
    preset.outputs[0].axisCount = 2;
    preset.outputs[0].axes = {{2, 3, 0, 0}};
    ExpectNear(std::vector<float>(150, 1.0f), RunOnce(*model, preset, white, 40, 30).at(0));

    preset.outputs[0].axes = {{3, 2, 0, 0}};
    EXPECT_THROW(RunOnce(*model, preset, white, 40, 30), std::invalid_argument);
    preset.outputs[0].axisCount = 5;
    EXPECT_THROW(RunOnce(*model, preset, white, 40, 30), std::invalid_argument);
}

TEST(DeepModelRunTest, InputsMustMatchTheModel)
{
    const auto model = Open("Identity3");
    const std::vector<uint8_t> grey(16, 100);
    // A one-channel plane for a three-channel model.
    EXPECT_THROW(RunOnce(*model, GetPreset(ModelPreset::GrayToColor), grey, 4, 4), std::invalid_argument);
    // No binding for the model's input.
    ModelPreset preset = GetPreset(ModelPreset::ColorToColor);
    preset.inputs[0].index = 1;
    EXPECT_THROW(RunOnce(*model, preset, Uniform(4, 4, {1, 2, 3}), 4, 4), std::invalid_argument);
}

TEST(DeepModelRunTest, PointSegmentationFeedsItsFourTensors)
{
    const auto model = Open("Point64");
    const ImageTensorFormat format{64, 64, 3};
    const size_t plane = 64 * 64;
    std::vector<float> image(plane * 3, 0.5f), previous(plane, 0.0f), positive(plane, 0.0f), negative(plane, 0.0f);
    positive[10] = 1.0f;
    negative[11] = 1.0f;
    previous[12] = 0.6f;
    std::vector<float> output;
    model->RunPointSegmentation(output, format, image, previous, positive, negative);
    ASSERT_EQ(plane, output.size());
    EXPECT_FLOAT_EQ(1.0f, output[10]);
    EXPECT_FLOAT_EQ(0.0f, output[11]);
    EXPECT_FLOAT_EQ(0.3f, output[12]);

    previous.pop_back();
    EXPECT_THROW(model->RunPointSegmentation(output, format, image, previous, positive, negative),
                 std::invalid_argument);
    EXPECT_THROW(Open("Identity3")->RunPointSegmentation(output, format, image, positive, positive, negative),
                 std::invalid_argument);
}

TEST(DeepModelRunTest, OneModelServesSeveralThreadsAtOnce)
{
    const auto model = Open("Brightness");
    const ModelPreset& preset = GetPreset(ModelPreset::Content);
    std::vector<std::thread> threads;
    std::vector<float> results(8);
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            const auto level = static_cast<uint8_t>(t * 30);
            for (int round = 0; round < 10; ++round)
                results[t] = RunOnce(*model, preset, Uniform(32, 32, {level, level, level}), 32, 32).at(0).at(0);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < results.size(); ++t)
        EXPECT_NEAR((t * 30.0 - 127.5) / 127.5, results[t], 1e-5) << t;
}

TEST(DeepModelRunTest, BothImplementationsRunTheModel)
{
    const std::vector<uint8_t> white = Uniform(8, 8, {255, 255, 255});
    for (DeepModelImpl impl : {DeepModelImpl::Default, DeepModelImpl::Secondary})
        EXPECT_FLOAT_EQ(1.0f, RunOnce(*Open("Brightness", impl), GetPreset(ModelPreset::Content), white, 8, 8)[0][0]);
    EXPECT_THROW(Open("Brightness", static_cast<DeepModelImpl>(7)), std::invalid_argument);
}

TEST(CreateDeepModelTest, EveryFailureIsAStdExceptionThatSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString();

    EXPECT_NE(std::string::npos, FailureText([&] {
                                     CreateDeepModel(ioPath(base + "/missing.dat"), DeepModelImpl::Default);
                                 }).find("Cannot read model file"));

    WriteBytes(base + "/text.dat", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'});
    EXPECT_NE(std::string::npos,
              FailureText([&] { CreateDeepModel(ioPath(base + "/text.dat"), DeepModelImpl::Default); }).find("magic"));

    // A valid header over bytes that are no ONNX network.
    DeepModelFile garbage =
        DeepModelFile::Parse(ReadBytes(ModelPath("Identity3")).data(), ReadBytes(ModelPath("Identity3")).size());
    garbage.network.assign(100, 0xee);
    WriteBytes(base + "/garbage.dat", garbage.Serialize());
    EXPECT_NE("no failure",
              FailureText([&] { CreateDeepModel(ioPath(base + "/garbage.dat"), DeepModelImpl::Default); }));

    // A header naming an output the network does not have.
    const std::vector<uint8_t> bytes = ReadBytes(ModelPath("Identity3"));
    DeepModelFile renamed = DeepModelFile::Parse(bytes.data(), bytes.size());
    renamed.outputs[0].name = "elsewhere";
    WriteBytes(base + "/renamed.dat", renamed.Serialize());
    EXPECT_NE(std::string::npos, FailureText([&] {
                                     CreateDeepModel(ioPath(base + "/renamed.dat"), DeepModelImpl::Default);
                                 }).find("no output \"elsewhere\""));

    EXPECT_NE(std::string::npos,
              FailureText([&] { CreateDeepModel(ioPath(base), DeepModelImpl::Default); }).find("model file"));
}

TEST(PrepareTensorTest, LaysChannelsOutAsPlanesWithTheFormatFlags)
{
    // Two pixels: (10, 20, 30) and (40, 50, 60).
    const std::vector<uint8_t> pixels = {10, 20, 30, 40, 50, 60};
    ImageTensorFormat format{2, 1, 3};
    EXPECT_EQ((std::vector<float>{10, 40, 20, 50, 30, 60}),
              PrepareTensor(format, IDeepNeuralModel::Plane{pixels.data(), 6}));
    format.swapRedBlue = true;
    EXPECT_EQ((std::vector<float>{30, 60, 20, 50, 10, 40}),
              PrepareTensor(format, IDeepNeuralModel::Plane{pixels.data(), 6}));
    format.swapRedBlue = false;
    format.normalize = true;
    EXPECT_FLOAT_EQ(60.0f / 255.0f, PrepareTensor(format, IDeepNeuralModel::Plane{pixels.data(), 6}).back());

    EXPECT_THROW(PrepareTensor(format, IDeepNeuralModel::Plane{pixels.data(), 5}), std::invalid_argument);
    EXPECT_THROW(PrepareTensor(format, IDeepNeuralModel::Plane{nullptr, 6}), std::invalid_argument);
    EXPECT_THROW(PrepareTensor(ImageTensorFormat{2, 1, 2}, IDeepNeuralModel::Plane{pixels.data(), 6}),
                 std::invalid_argument);
}

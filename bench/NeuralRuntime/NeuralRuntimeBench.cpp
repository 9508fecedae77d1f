// One 256 x 256 task through the neural-model runtime (bindings, preset
// processor, run, outputs) beside the bare OpenCV dnn forward of the same
// network, and the ratio of the two: the cost of the binding layer. The ratio
// comes from runs of the two taken in turns, so that other work on the
// machine weighs on both alike.
#include "GlimmoraDeepNeuralModel/CreateDeepModel.h"
#include "GlimmoraDeepNeuralModel/DeepModelFile.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"
#include "XylFilesystem/ioPath.h"

#include "bench/Support/InTurns.h"

#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::Proc::Neural;

namespace {

constexpr int kSide = 256;
const std::string kModel = std::string(ORVANE_VISION_TEST_MODELS) + "/Regressor.dat";

std::vector<uint8_t> TestImage()
{
    std::vector<uint8_t> image(size_t(kSide) * kSide * 3);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 37) % 251);
    return image;
}

/// The task's network run through the runtime.
class RuntimeRun
{
public:
    RuntimeRun()
        : m_model(CreateDeepModel(ioPath(kModel), DeepModelImpl::Default)),
          m_preset(GetPreset(ModelPreset::Content)),
          m_image(TestImage())
    {
        m_preset.outputs[0].valueCount = 6;
    }

    const std::vector<float>& operator()()
    {
        IDeepNeuralModel::Bindings bindings;
        PresetProcessor processor(&m_preset, bindings);
        processor.AllocateInputs([&](size_t, PresetProcessor::IBindingDataInput& input) {
            input.SetImage(m_image.data(), kSide * 3, kSide, kSide);
        });
        processor.AllocateOutputs();
        m_model->Run(bindings);
        processor.ProcessOutputs([&](size_t, const PresetProcessor::IBindingDataOutput& output) {
            const SpanFloatConst span = output.GetSpan();
            m_values.assign(span.begin(), span.end());
        });
        return m_values;
    }

private:
    std::unique_ptr<IDeepNeuralModel> m_model;
    ModelPreset m_preset;
    std::vector<uint8_t> m_image;
    std::vector<float> m_values;
};

/// The same network read from the same file straight into OpenCV.
class BareRun
{
public:
    BareRun() : m_image(TestImage())
    {
        std::ifstream stream(kModel, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        m_file = DeepModelFile::Parse(bytes.data(), bytes.size());
        m_net = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(m_file.network.data()), m_file.network.size());
        m_net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        m_net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        m_pixels = cv::Mat(kSide, kSide, CV_8UC3, m_image.data());
    }

    const std::vector<float>& operator()()
    {
        const DeepModelFile::Input& input = m_file.inputs.front();
        const cv::Mat blob = cv::dnn::blobFromImage(m_pixels, input.scale, cv::Size(), cv::Scalar::all(input.mean),
                                                    false, false, CV_32F);
        m_net.setInput(blob, input.name);
        const cv::Mat result = m_net.forward(m_file.outputs.front().name);
        m_values.assign(result.ptr<float>(), result.ptr<float>() + result.total());
        return m_values;
    }

private:
    std::vector<uint8_t> m_image;
    DeepModelFile m_file;
    cv::dnn::Net m_net;
    cv::Mat m_pixels;
    std::vector<float> m_values;
};

void BareOpenCvForward(benchmark::State& state)
{
    BareRun run;
    for (auto _ : state)
        benchmark::DoNotOptimize(run().data());
}

void RuntimeTask(benchmark::State& state)
{
    RuntimeRun run;
    for (auto _ : state)
        benchmark::DoNotOptimize(run().data());
}

// Both in turns; reports the runtime's time over the bare forward's.
void OverheadRatio(benchmark::State& state)
{
    BareRun bare;
    RuntimeRun runtime;
    const double ratio = Bench::RatioInTurns(state, bare, runtime);
    state.counters["ratio"] = ratio;
    std::printf("Runtime overhead ratio (runtime / bare forward, taken in turns): %.3f\n", ratio);
}

BENCHMARK(BareOpenCvForward)->Unit(benchmark::kMicrosecond);
BENCHMARK(RuntimeTask)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverheadRatio)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    return Orvane::Bench::RunOnOneOpenCvThread(argc, argv);
}

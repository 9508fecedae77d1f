// Face detection with landmarks of a photo through the face-detection effect
// (conversion, fitting, both networks through the model runtime, decoding,
// crops) beside the bare OpenCV dnn forwards of the same two networks on
// ready inputs: one detector forward and one landmark forward per face found.
// The ratio comes from runs taken in turns, so that other work on the machine
// weighs on both alike.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "GlimmoraDeepNeuralModel/DeepModelFile.h"
#include "Proc/Neural/DeepNeuralFactory.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylFilesystem/ioPath.h"

#include "bench/Support/InTurns.h"

#include <benchmark/benchmark.h>
#include <opencv2/dnn.hpp>
#include <opencv2/imgcodecs.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace Orvane;

namespace {

const std::string kModels = ORVANE_REAL_MODELS;
const std::string kPhoto = std::string(ORVANE_FACE_PHOTOS) + "/sample1.jpg";

struct EffectRun : Testing::ModuleCoreFactories
{
    EffectRun() : models(ioPath(kModels))
    {
        SetNeuralFactory(&models, ioPath(kModels));
        const cv::Mat bgr = cv::imread(kPhoto);
        photo = GetDataVideoFFFactory()->Create(PIX_FMT_BGR24,
                                                Conf::FrameInfo(uint32_t(bgr.cols), uint32_t(bgr.rows), 1, 1));
        const Proc::Details::PlaneTemplate<0> plane = photo->GetWritablePlane(0);
        for (int y = 0; y < bgr.rows; ++y)
            std::memcpy(plane.GetOffsetPtr(0, uint32_t(y)), bgr.ptr(y), size_t(bgr.cols) * 3);
        detector = GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFaceDetection::CLASS_ID,
                                                            Proc::ImplNames::DEFAULT);
        detector->SetSettings(Proc::SettingsEffectFaceDetection());
    }

    size_t operator()()
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        detector->Process(frame);
        return dynamic_cast<const Proc::SettingsEffectFaceDetection&>(detector->GetSettingsBase()).GetFacesCount();
    }

    Proc::DeepNeuralFactory models;
    boost::intrusive_ptr<Proc::IDataVideo> photo;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> detector;
};

/// The two networks read from the same file straight into OpenCV, run on
/// inputs made beforehand.
struct BareRun
{
    explicit BareRun(size_t faces) : faces(faces)
    {
        std::ifstream stream(kModels + "/FaceDetectionDLib.dat", std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        const Proc::Neural::DeepModelFile file = Proc::Neural::DeepModelFile::Parse(bytes.data(), bytes.size());
        detector = Open(file.network);
        landmarks = Open(file.extras.at(0).network);
        for (const Proc::Neural::DeepModelFile::Output& output : file.outputs)
            detectorOutputs.push_back(output.name);
        const cv::Mat square(256, 256, CV_8UC3, cv::Scalar(90, 120, 150));
        detectorInput =
            cv::dnn::blobFromImage(square, 1.0 / 127.5, cv::Size(), cv::Scalar::all(127.5), false, false, CV_32F);
        const cv::Mat patch(64, 64, CV_8UC1, cv::Scalar(100));
        landmarkInput = cv::dnn::blobFromImage(patch, 1.0 / 256.0, cv::Size(), cv::Scalar(), false, false, CV_32F);
    }

    static cv::dnn::Net Open(const std::vector<uint8_t>& network)
    {
        cv::dnn::Net net = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(network.data()), network.size());
        net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
        return net;
    }

    size_t operator()()
    {
        detector.setInput(detectorInput);
        std::vector<cv::Mat> outputs;
        detector.forward(outputs, detectorOutputs);
        for (size_t i = 0; i < faces; ++i) {
            landmarks.setInput(landmarkInput);
            outputs.push_back(landmarks.forward());
        }
        return outputs.size();
    }

    size_t faces;
    cv::dnn::Net detector;
    cv::dnn::Net landmarks;
    std::vector<cv::String> detectorOutputs;
    cv::Mat detectorInput;
    cv::Mat landmarkInput;
};

bool Ready(benchmark::State& state)
{
    if (std::filesystem::exists(kModels + "/FaceDetectionDLib.dat") && std::filesystem::exists(kPhoto))
        return true;
    state.SkipWithError("The face model or the test photos are not installed (scripts/install-models.sh)");
    return false;
}

void DetectionEffect(benchmark::State& state)
{
    if (!Ready(state))
        return;
    EffectRun run;
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
}

void BareForwards(benchmark::State& state)
{
    if (!Ready(state))
        return;
    BareRun run(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
}

// Both in turns; reports the effect's time over the bare forwards'.
void OverheadRatio(benchmark::State& state)
{
    if (!Ready(state))
        return;
    EffectRun effect;
    BareRun bare(effect());
    const double ratio = Bench::RatioInTurns(state, bare, effect);
    state.counters["ratio"] = ratio;
    state.counters["faces"] = double(bare.faces);
    std::printf("Face detection ratio (effect / bare forwards, taken in turns): %.3f\n", ratio);
}

BENCHMARK(BareForwards)->Unit(benchmark::kMillisecond);
BENCHMARK(DetectionEffect)->Unit(benchmark::kMillisecond);
BENCHMARK(OverheadRatio)->Unit(benchmark::kMillisecond)->Iterations(40);

} // namespace

int main(int argc, char** argv)
{
    return Orvane::Bench::RunOnOneOpenCvThread(argc, argv);
}

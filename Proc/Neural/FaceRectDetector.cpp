#include "Proc/Neural/Details/TaskMakers.h"
#include "Proc/Neural/FaceCandidate.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"

#include "ConfBridge/ImplNames.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "GlimmoraDeepNeuralModel/PresetProcessor.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

constexpr uint32_t kMaxSide = 640;
constexpr uint32_t kMinLevelSide = 12;
constexpr float kPyramidFactor = 0.709f;
constexpr double kProposalScore = 0.6;
constexpr double kRefineScore = 0.7;
constexpr uint32_t kRNetSide = 24;
constexpr uint32_t kONetSide = 48;
constexpr uint32_t kCandidateValues = 5;

[[noreturn]] void ThrowShortOutput(const std::string& net, size_t values, size_t needed)
{
    BOOST_THROW_EXCEPTION(NeuralException() << TagDescription(net + " gave " + std::to_string(values) + " values, "
                                                              + std::to_string(needed) + " are needed")
                                            << TagCallStack(GetCallStack()));
}

/// The faces of a photo as squares, found by a cascade of three nets: the
/// proposal net over an image pyramid, then the refinement and output nets on
/// each candidate cut out of the photo, with suppression of overlapping
/// candidates between the stages.
class FaceRectDetector final : public NeuralBase
{
public:
    explicit FaceRectDetector(const NeuralBaseInitializer& initializer) : NeuralBase(initializer)
    {
        const boost::intrusive_ptr<IEffectFactory>& effects = GetCoreFactories()->GetEffectFactory();
        m_scalingResizer = effects->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
        m_netInputResizer = effects->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
        m_converter = effects->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
        m_frameFactory = GetCoreFactories()->GetDataVideoFFFactory();
        if (!m_frameFactory)
            throw std::invalid_argument("The face detector needs a frame factory");

        m_pModel = CreateNeuralModel(ModelFileId::FaceDetectionPNet);
        m_rModel = CreateNeuralModel(ModelFileId::FaceDetectionRNet);
        m_oModel = CreateNeuralModel(ModelFileId::FaceDetectionONet);

        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));

        const ModelPreset& preset = GetPreset(ModelPreset::Content);
        m_pPreset = preset;
        m_rPreset = preset;
        m_oPreset = preset;
        // One score and four edge offsets per 12-pixel window at a step of 2.
        TensorDescriptor& proposals = m_pPreset.outputs.at(0);
        proposals.valueCount = kCandidateValues;
        proposals.axisCount = 4;
        proposals.axes = {{0, 1, 2, 3}};
        proposals.height = TensorDescriptor::FOLLOW_MODEL;
        proposals.width = TensorDescriptor::FOLLOW_MODEL;
        proposals.sizeStep = 2;
        proposals.sizeReduction = 10;
        m_rPreset.outputs.at(0).valueCount = kCandidateValues;
        m_rPreset.outputs.at(0).width = 1;
        // Score, offsets and ten landmark values, which are not used.
        m_oPreset.outputs.at(0).valueCount = 15;
        m_oPreset.outputs.at(0).width = 1;
    }

protected:
    std::shared_ptr<NeuralResult> ProcessInternal(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (!frame)
            throw std::invalid_argument("The face detector was given no frame");
        const Conf::FrameInfo inputInfo = frame->GetFrameInfo();
        boost::intrusive_ptr<IDataVideo> working = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        m_converter->Process(working);

        const Conf::FrameInfo converted = working->GetFrameInfo();
        const uint32_t longest = std::max(converted.width, converted.height);
        if (longest > kMaxSide) {
            const double ratio = double(kMaxSide) / double(longest);
            SetScaling(static_cast<uint32_t>(converted.width * ratio + 0.5),
                       static_cast<uint32_t>(converted.height * ratio + 0.5), converted);
            m_scalingResizer->Process(working);
        }

        std::vector<FaceCandidate> candidates = Propose(working);
        SelectNet(m_rModel.get(), &m_rPreset, kRNetSide, kRNetSide);
        SetScaling(kRNetSide, kRNetSide, Conf::FrameInfo());
        candidates = Refine(working, candidates, kRNetSide, FaceCandidate::Overlap::Union, "R-Net");
        SelectNet(m_oModel.get(), &m_oPreset, kONetSide, kONetSide);
        SetScaling(kONetSide, kONetSide, Conf::FrameInfo());
        candidates = Refine(working, candidates, kONetSide, FaceCandidate::Overlap::Minimum, "O-Net");

        const Conf::FrameInfo workingInfo = working->GetFrameInfo();
        std::vector<FaceCandidate> faces;
        for (FaceCandidate& candidate : candidates) {
            candidate.SquareOnLargerSide();
            if (candidate.ClipToSquare(static_cast<int32_t>(workingInfo.width),
                                       static_cast<int32_t>(workingInfo.height)))
                faces.push_back(candidate);
        }
        const double factor = workingInfo == inputInfo ? 1.0 : double(longest) / double(kMaxSide);
        return std::make_shared<NeuralResult>(FaceCandidate::Merge(faces, factor));
    }

private:
    // The scaling resizer to width x height; a default frame info means 1:1.
    void SetScaling(uint32_t width, uint32_t height, const Conf::FrameInfo& aspectOf)
    {
        SetResizer(*m_scalingResizer, width, height, aspectOf.aspectX ? aspectOf.aspectX : 1,
                   aspectOf.aspectY ? aspectOf.aspectY : 1);
    }

    static void SetResizer(IOneInputEffectVideo& resizer, uint32_t width, uint32_t height, uint32_t aspectX,
                           uint32_t aspectY)
    {
        SettingsResizer settings;
        settings.resizeMethod = static_cast<SettingsResizer::ResizeMethods>(1);
        // Pyramid levels and net inputs have odd sizes too; the window
        // arithmetic needs exactly the size asked for.
        settings.oddWidthAllowed = true;
        settings.oddHeightAllowed = true;
        settings.SetCustomMode(static_cast<SettingsResizer::CustomModes>(1),
                               Conf::FrameInfo(width, height, aspectX, aspectY));
        resizer.SetSettings(settings);
    }

    void SelectNet(const IDeepNeuralModel* model, ModelPreset* preset, uint32_t width, uint32_t height)
    {
        m_currentModel = model;
        m_currentPreset = preset;
        TensorDescriptor& input = m_currentPreset->inputs.at(0);
        input.width = static_cast<int32_t>(width);
        input.height = static_cast<int32_t>(height);
        SetResizer(*m_netInputResizer, width, height, 1, 1);
    }

    // The values of the last output of the current net on the frame.
    std::vector<float> RunNet(boost::intrusive_ptr<IDataVideo> frame)
    {
        m_netInputResizer->Process(frame);
        const IDataVideo& input = *frame;
        const Details::PlaneTemplate<1> plane = input.GetPlane(0);
        IDeepNeuralModel::Bindings bindings;
        PresetProcessor processor(m_currentPreset, bindings);
        processor.AllocateInputs([&](size_t index, PresetProcessor::IBindingDataInput& binding) {
            const TensorDescriptor& descriptor = m_currentPreset->inputs[index];
            binding.SetImage(plane.GetData(), static_cast<int32_t>(plane.GetPitch()), descriptor.width,
                             descriptor.height);
        });
        processor.AllocateOutputs();
        m_currentModel->Run(bindings);
        std::vector<float> values;
        processor.ProcessOutputs([&](size_t, const PresetProcessor::IBindingDataOutput& output) {
            const SpanFloatConst span = output.GetSpan();
            values.assign(span.begin(), span.end());
        });
        return values;
    }

    boost::intrusive_ptr<IDataVideo> ScaledCopy(const boost::intrusive_ptr<IDataVideo>& working, uint32_t width,
                                                uint32_t height)
    {
        boost::intrusive_ptr<IDataVideo> level = working->Copy(IDataVideo::COPY_MODE_VIEW);
        SetScaling(width, height, working->GetFrameInfo());
        m_scalingResizer->Process(level);
        return level;
    }

    std::vector<FaceCandidate> Propose(const boost::intrusive_ptr<IDataVideo>& working)
    {
        const Conf::FrameInfo info = working->GetFrameInfo();
        auto side = [](uint32_t length, float scale) {
            return static_cast<uint32_t>(std::trunc(double(length) * double(scale) + 0.5));
        };
        std::vector<FaceCandidate> proposals;
        float scale = 1.0f;
        uint32_t width = side(info.width, scale);
        uint32_t height = side(info.height, scale);
        while (std::min(width, height) > kMinLevelSide) {
            const boost::intrusive_ptr<IDataVideo> level = ScaledCopy(working, width, height);
            SelectNet(m_pModel.get(), &m_pPreset, width, height);
            const std::vector<float> values = RunNet(level);

            const uint32_t columns = ((width - 4) >> 1) - 3;
            const uint32_t rows = ((height - 4) >> 1) - 3;
            const size_t positions = values.size() / kCandidateValues;
            if (positions < size_t(columns) * rows)
                ThrowShortOutput("P-Net", values.size(), size_t(columns) * rows * kCandidateValues);
            std::vector<FaceCandidate> levelCandidates;
            for (size_t i = 0; i < positions; ++i) {
                if (static_cast<double>(values[i]) < kProposalScore)
                    continue;
                const auto column = static_cast<float>(i % columns);
                const auto row = static_cast<float>(i / columns);
                FaceCandidate candidate;
                candidate.x1 = static_cast<int32_t>(2.0f * column / scale);
                candidate.y1 = static_cast<int32_t>(2.0f * row / scale);
                candidate.x2 = static_cast<int32_t>((2.0f * column + 12.0f) / scale);
                candidate.y2 = static_cast<int32_t>((2.0f * row + 12.0f) / scale);
                candidate.rx1 = values[positions + i];
                candidate.ry1 = values[2 * positions + i];
                candidate.rx2 = values[3 * positions + i];
                candidate.ry2 = values[4 * positions + i];
                candidate.score = values[i];
                candidate.index = static_cast<int64_t>(levelCandidates.size());
                levelCandidates.push_back(candidate);
            }
            for (const FaceCandidate& kept :
                 FaceCandidate::Suppress(levelCandidates, 0.5f, FaceCandidate::Overlap::Union))
                proposals.push_back(kept);

            scale *= kPyramidFactor;
            width = side(info.width, scale);
            height = side(info.height, scale);
        }

        for (size_t i = 0; i < proposals.size(); ++i)
            proposals[i].index = static_cast<int64_t>(i);
        proposals = FaceCandidate::Suppress(proposals, 0.7f, FaceCandidate::Overlap::Union);
        for (FaceCandidate& candidate : proposals)
            candidate.CorrectByOffsets();
        return proposals;
    }

    std::vector<FaceCandidate> Refine(const boost::intrusive_ptr<IDataVideo>& working,
                                      std::vector<FaceCandidate> candidates, uint32_t netSide,
                                      FaceCandidate::Overlap overlap, const char* net)
    {
        const Conf::FrameInfo info = working->GetFrameInfo();
        const auto frameWidth = static_cast<int64_t>(info.width);
        const auto frameHeight = static_cast<int64_t>(info.height);
        std::vector<FaceCandidate> refined;
        for (FaceCandidate& candidate : candidates) {
            candidate.SquareOnLargerSide();
            const int64_t x1 = std::llround(candidate.rx1);
            const int64_t x2 = std::llround(candidate.rx2);
            const int64_t y1 = std::llround(candidate.ry1);
            const int64_t y2 = std::llround(candidate.ry2);
            const int64_t boxWidth = x2 - x1;
            const int64_t boxHeight = y2 - y1;
            // The right and bottom edges are exclusive: a box may end at the
            // frame's edge, not beyond it.
            const int64_t x1c = std::max<int64_t>(x1, 0);
            const int64_t y1c = std::max<int64_t>(y1, 0);
            const int64_t x2c = std::min(x2, frameWidth);
            const int64_t y2c = std::min(y2, frameHeight);
            const int64_t clippedWidth = x2c - x1c;
            const int64_t clippedHeight = y2c - y1c;
            // A box that is empty, inverted or wholly outside the frame has
            // nothing to cut out.
            if (boxWidth <= 0 || boxHeight <= 0 || clippedWidth <= 0 || clippedHeight <= 0)
                continue;

            boost::intrusive_ptr<IDataVideo> cut = working->Copy(IDataVideo::COPY_MODE_VIEW);
            cut->Crop(static_cast<uint32_t>(x1c), static_cast<uint32_t>(y1c), static_cast<uint32_t>(clippedWidth),
                      static_cast<uint32_t>(clippedHeight));
            if (clippedWidth < boxWidth || clippedHeight < boxHeight) {
                boost::intrusive_ptr<IDataVideo> padded =
                    m_frameFactory->Create(cut->GetPixFmt(), Conf::FrameInfo(static_cast<uint32_t>(boxWidth),
                                                                             static_cast<uint32_t>(boxHeight), 1, 1));
                padded->Fill(Color::Black(0));
                // The cut-out pixels keep their place in the box; what lies
                // outside the frame stays black.
                CopyDataVideo(cut, padded, static_cast<int32_t>(x1c - x1), static_cast<int32_t>(y1c - y1));
                cut = padded;
            }
            m_scalingResizer->Process(cut);
            const std::vector<float> values = RunNet(cut);
            if (values.size() < kCandidateValues)
                ThrowShortOutput(net, values.size(), kCandidateValues);
            if (static_cast<double>(values[0]) < kRefineScore)
                continue;
            FaceCandidate next;
            next.x1 = static_cast<int32_t>(x1c);
            next.x2 = static_cast<int32_t>(x2c);
            next.y1 = static_cast<int32_t>(y1c);
            next.y2 = static_cast<int32_t>(y2c);
            next.rx1 = values[1];
            next.ry1 = values[2];
            next.rx2 = values[3];
            next.ry2 = values[4];
            next.score = values[0];
            next.index = static_cast<int64_t>(refined.size());
            refined.push_back(next);
        }
        refined = FaceCandidate::Suppress(refined, 0.7f, overlap);
        for (FaceCandidate& candidate : refined)
            candidate.CorrectByOffsets();
        return refined;
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_scalingResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_netInputResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
    ModelPreset m_pPreset;
    ModelPreset m_rPreset;
    ModelPreset m_oPreset;
    std::shared_ptr<const IDeepNeuralModel> m_pModel;
    std::shared_ptr<const IDeepNeuralModel> m_rModel;
    std::shared_ptr<const IDeepNeuralModel> m_oModel;
    const IDeepNeuralModel* m_currentModel = nullptr;
    ModelPreset* m_currentPreset = nullptr;
};

} // namespace

std::shared_ptr<NeuralBase> MakeFaceRectDetector(const NeuralBaseInitializer& initializer)
{
    return std::make_shared<FaceRectDetector>(initializer);
}

} // namespace Orvane::Proc::Neural

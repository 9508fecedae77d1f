#include "Proc/Effects/EffectsNN/DeepNeuralFragmentor.h"

#include "ParamCore/SettingsEffectPad.h"
#include "Proc/Effects/EffectsNN/DeepNeuralBase.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "ProcBridge/ProgressControllerStub.h"

#include <glog/logging.h>

#include <vector>

namespace Orvane::Proc {

namespace {

typedef NN::DeepNeuralBase<IOneInputEffectVideo, SettingsEffectDeepNeuralFragmentor> FragmentorBase;

/// The fragment geometry: the cutter steps by the patch minus (margins plus
/// overlap), so that sum must stay below the patch, and the overlaps may not be
/// negative (a margin given as a negative number arrives as a huge one and
/// fails the size check). Settings without a model geometry are not checked:
/// they cannot be processed anyway.
void CheckGeometry(const SettingsEffectDeepNeuralFragmentor& settings)
{
    if (!settings.IsValid())
        return;
    const CropInfo& crop = settings.GetCropInfo();
    if (settings.GetOverlapX() < 0 || settings.GetOverlapY() < 0)
        NN::ThrowEffectError("Fragment margins and overlaps must not be negative");
    const int64_t overlapX = int64_t(crop.left) + settings.GetOverlapX() + crop.right;
    const int64_t overlapY = int64_t(crop.top) + settings.GetOverlapY() + crop.bottom;
    if (overlapX >= settings.GetInputWidth() || overlapY >= settings.GetInputHeight())
        NN::ThrowEffectError("Fragment margins and overlap must be smaller than the model input");
}

class DeepNeuralFragmentor : public FragmentorBase
{
public:
    explicit DeepNeuralFragmentor(const ICoreFactories* factories)
        : FragmentorBase(factories),
          m_cutter(m_effectFactory->CreateVarInputEffect(SettingsEffectCutter::CLASS_ID, ImplNames::DEFAULT)),
          m_pad(m_effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT)),
          m_progressController(Core::ProgressControllerStub::Create()),
          m_stitcher(m_effectFactory->CreateVarInputEffect(SettingsEffectStitcher::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    /// An empty controller leaves the fragmentor without progress reports and
    /// stop requests.
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_progressController = controller;
    }

    const boost::intrusive_ptr<Core::IProgressController>& GetProgress() const override { return m_progressController; }
    boost::intrusive_ptr<Core::IProgressController>& GetProgress() override { return m_progressController; }

protected:
    ~DeepNeuralFragmentor() override = default;

    /// A change of the model part loads the model; a change of only the
    /// overlaps or margins reconfigures the cutter, pad and stitcher. Refused
    /// settings (see CheckGeometry) and a model that fails to load leave
    /// everything as it was.
    void TakeSettings(const SettingsEffectDeepNeuralFragmentor& settings) override
    {
        const bool sameModel = static_cast<const BaseSettingsDeepNeuralModel&>(m_settings) == settings;
        if (sameModel && m_settings.GetOverlapX() == settings.GetOverlapX()
            && m_settings.GetOverlapY() == settings.GetOverlapY() && m_settings.GetCropInfo() == settings.GetCropInfo())
            return;
        CheckGeometry(settings);
        std::shared_ptr<const Neural::IDeepNeuralModel> model = m_model;
        if (!sameModel)
            model = settings.IsValid() ? LoadModel(settings.GetModelId()) : nullptr;

        m_settings = settings;
        m_model = std::move(model);
        m_converter->SetSettings(
            SettingsColorspaceConverter(m_settings.GetInputChannels() == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24, true));
        const CropInfo& crop = m_settings.GetCropInfo();
        m_cutter->SetSettings(SettingsEffectCutter(m_settings.GetInputWidth(), m_settings.GetInputHeight(),
                                                   int(crop.left + crop.right) + m_settings.GetOverlapX(),
                                                   int(crop.top + crop.bottom) + m_settings.GetOverlapY()));
        m_pad->SetSettings(SettingsEffectPad(crop, SettingsEffectPad::MODE_REPLICATE));
    }

    /// The caller's frame is replaced only by the finished result: after a
    /// stop request or a failure it is left as it came.
    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const CropInfo crop = m_settings.GetCropInfo();

        boost::intrusive_ptr<IDataVideo> padded = frame;
        m_converter->Process(padded);
        m_pad->Process(padded);

        std::vector<boost::intrusive_ptr<IDataVideo>> fragments{padded};
        padded.reset();
        m_cutter->Process(fragments);
        const int64_t count = static_cast<int64_t>(fragments.size());
        const boost::intrusive_ptr<Core::IProgressController> progress = m_progressController;
        if (progress) {
            progress->SetMaximum(count);
            progress->SetProgress(0);
        }

        const Neural::ModelPreset::PresetId presetId = ChoosePreset();
        const PixFmt outputFormat = presetId == Neural::ModelPreset::ColorToColor ? PIX_FMT_BGR24 : PIX_FMT_GRAY8;
        for (int64_t index = 0; index < count; ++index) {
            // The cutter's fragments are views that share pixels with their
            // neighbours (and, without margins, with the caller's frame): the
            // model writes into a frame of the fragment's own.
            const boost::intrusive_ptr<const IDataVideo> fragment = fragments[index];
            fragments[index] = RunModel(
                fragment, presetId, [&]() { return m_frameFactory->Create(outputFormat, fragment->GetFrameInfo()); });
            if (progress && progress->CheckForStop()) {
                VLOG(30) << "Stopped after fragment " << index + 1 << " of " << count;
                return;
            }
            if (progress)
                progress->IncProgress(1);
            VLOG(30) << index + 1 << " (" << count
                     << "): " << static_cast<int>(double(index + 1) * 100.0 / double(count) + 0.49) << "%";
        }

        SettingsEffectStitcher stitcherSettings(int(crop.left + crop.right + info.width),
                                                int(crop.top + crop.bottom + info.height), m_settings.GetOverlapX(),
                                                m_settings.GetOverlapY());
        stitcherSettings.SetCropInfo(crop);
        m_stitcher->SetSettings(stitcherSettings);
        boost::intrusive_ptr<IDataVideo> stitched = m_stitcher->Process(fragments);
        fragments.clear();
        if (!stitched)
            NN::ThrowEffectError("Stitcher gave no frame");
        stitched->Crop(crop.left, crop.top, info.width, info.height);
        frame = stitched;
    }

private:
    /// A one-channel model runs one channel in and out; a colour model gives
    /// colour or, with one output channel, grey.
    Neural::ModelPreset::PresetId ChoosePreset() const
    {
        if (m_settings.GetInputChannels() == 1)
            return Neural::ModelPreset::GrayToGray;
        const BaseSettingsDeepNeuralModel::Shape shape = m_settings.GetMainOutputShape();
        return shape.size() > 1 && shape[1] == 1 ? Neural::ModelPreset::ColorToGray : Neural::ModelPreset::ColorToColor;
    }

    boost::intrusive_ptr<IVarInputEffectVideo> m_cutter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
    boost::intrusive_ptr<Core::IProgressController> m_progressController;
    boost::intrusive_ptr<IVarInputEffectVideo> m_stitcher;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralFragmentorCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepNeuralFragmentor(factories));
}

} // namespace Orvane::Proc

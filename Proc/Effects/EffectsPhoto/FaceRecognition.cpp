#include "Proc/Effects/EffectsPhoto/FaceRecognition.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

class FaceRecognition : public EffectBaseOneInput<SettingsEffectFaceRecognition>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit FaceRecognition(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectFaceRecognition>(factories),
          m_detector(m_effectFactory->CreateOneInputEffect(SettingsEffectFaceDetection::CLASS_ID, ImplNames::DEFAULT)),
          m_trainer(m_effectFactory->CreateOneInputEffect(SettingsEffectFaceRecognitionTrainer::CLASS_ID,
                                                          ImplNames::DEFAULT)),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_RGB24, true));
    }

protected:
    ~FaceRecognition() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        m_settings.Clear();
        boost::intrusive_ptr<IDataVideo> view = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        m_converter->Process(view);
        // The rectangle comes from the caller's records of the photo; the part
        // of it that lies outside the frame has no pixels to look at.
        const Conf::FrameInfo info = view->GetFrameInfo();
        const auto& rect = m_settings.GetFaceRect();
        const int64_t left = std::clamp<int64_t>(rect.first.x, 0, info.width);
        const int64_t top = std::clamp<int64_t>(rect.first.y, 0, info.height);
        const int64_t right = std::clamp<int64_t>(rect.second.x, 0, info.width);
        const int64_t bottom = std::clamp<int64_t>(rect.second.y, 0, info.height);
        if (right <= left || bottom <= top)
            return;
        view->Crop(static_cast<uint32_t>(left), static_cast<uint32_t>(top), static_cast<uint32_t>(right - left),
                   static_cast<uint32_t>(bottom - top));

        m_detector->SetSettings(SettingsEffectFaceDetection());
        m_detector->Process(view);
        const auto& detection = dynamic_cast<const SettingsEffectFaceDetection&>(m_detector->GetSettingsBase());
        if (detection.GetFaces().empty())
            return;
        m_trainer->SetSettings(SettingsEffectFaceRecognitionTrainer(detection.GetFaces().front()));
        m_trainer->Process(view);
        const auto& trainer = dynamic_cast<const SettingsEffectFaceRecognitionTrainer&>(m_trainer->GetSettingsBase());
        m_settings.SetDescriptor(trainer.GetDescriptor());
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_detector;
    boost::intrusive_ptr<IOneInputEffectVideo> m_trainer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> FaceRecognitionCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FaceRecognition(factories));
}

} // namespace Orvane::Proc

#include "Proc/Effects/EffectsPhoto/DeepAutoRetoucher.h"

#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Effects/EffectsPhoto/Details/FacePatch.h"
#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"

namespace Orvane::Proc {

namespace {

class DeepAutoRetoucher final : public Details::DeepNeuralMember<SettingsEffectDeepAutoRetoucher>
{
public:
    explicit DeepAutoRetoucher(const ICoreFactories* factories)
        : Details::DeepNeuralMember<SettingsEffectDeepAutoRetoucher>(factories),
          m_processor(CreateProcessor()),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    void SetSettings(const SettingsEffectDeepAutoRetoucher& settings) override
    {
        m_settings = settings;
        SettingsEffectDeepNeuralProcessor processor;
        processor.SetHasDynamicSize(true);
        processor.SetImpl(Neural::ImplName(1));
        processor.SetSwapRB(true);
        processor.SetModelId(Neural::ModelFileId::AutoRetoucher);
        m_processor->SetSettings(processor);
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGR24, true));
    }
    using Details::DeepNeuralMember<SettingsEffectDeepAutoRetoucher>::SetSettings;

private:
    ~DeepAutoRetoucher() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const std::vector<Face>& faces = m_settings.GetFaces();
        if (faces.empty())
            return;
        m_converter->Process(frame);
        for (const Face& face : faces) {
            // Cut from the frame as it is now: overlapping patches see the
            // faces retouched before them.
            boost::intrusive_ptr<IDataVideo> patch = frame->Copy(IDataVideo::COPY_MODE_DEEP);
            const Conf::FrameInfo info = patch->GetFrameInfo();
            const Face::FramePoints& corners = face.GetFramePoints();
            const std::optional<Details::PatchRect> rect = Details::ExpandFaceRect(
                corners.first.x, corners.first.y, corners.second.x, corners.second.y, info.width, info.height);
            if (!rect)
                continue;
            patch->Crop(rect->x, rect->y, rect->width, rect->height);
            m_processor->Process(patch);
            m_converter->Process(patch);
            patch->Crop(0, 0, rect->width, rect->height);
            m_blender->SetSettings(SettingsEffectImageBlender(255, int(rect->x), int(rect->y),
                                                              SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL));
            m_blender->Process(frame, patch);
        }
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepAutoRetoucherCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepAutoRetoucher(factories));
}

} // namespace Orvane::Proc

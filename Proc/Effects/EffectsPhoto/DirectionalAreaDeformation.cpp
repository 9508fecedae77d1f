#include "Proc/Effects/EffectsPhoto/DirectionalAreaDeformation.h"

#include "Proc/Effects/EffectsPhoto/Details/DisplacementField.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

class DirectionalAreaDeformation : public EffectBaseOneInput<SettingsEffectDirectionalAreaDeformation>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit DirectionalAreaDeformation(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectDirectionalAreaDeformation>(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_remapping(m_effectFactory->CreateOneInputEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~DirectionalAreaDeformation() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (!m_reference || m_field.GetWidth() != info.width || m_field.GetHeight() != info.height) {
            m_field.Reset(info.width, info.height);
            m_reference = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        }
        const CropInfo box = m_field.AddStroke(m_settings.GetFromX(), m_settings.GetFromY(), m_settings.GetToX(),
                                               m_settings.GetToY(), m_settings.GetSize(), m_settings.GetStrength());
        if (box == CropInfo())
            return;
        Render(frame, box);
    }

private:
    /// The brush box drawn anew from the reference through the field; the
    /// remapping reads a margin of half a brush around it.
    void Render(const boost::intrusive_ptr<IDataVideo>& frame, const CropInfo& box)
    {
        const uint32_t margin = uint32_t(m_settings.GetSize() / 2 + 1);
        const uint32_t left = box.left > margin ? box.left - margin : 0;
        const uint32_t top = box.top > margin ? box.top - margin : 0;
        const uint32_t right = std::min(box.right + margin, m_field.GetWidth());
        const uint32_t bottom = std::min(box.bottom + margin, m_field.GetHeight());

        boost::intrusive_ptr<IDataVideo> area = m_reference->Copy(IDataVideo::COPY_MODE_SHARED);
        area->Crop(left, top, right - left, bottom - top);
        // The function refers to the field: the remapping calls it within
        // Process, while the field stands still.
        const Details::DisplacementField& field = m_field;
        m_remapping->SetSettings(SettingsEffectRemapping([&field, left, top](int32_t x, int32_t y) {
            const Details::DisplacementField::Pair& push = field.At(uint32_t(x) + left, uint32_t(y) + top);
            return std::pair<float, float>(static_cast<float>(x) - push.first, static_cast<float>(y) - push.second);
        }));
        m_remapping->Process(area);
        area->Crop(box.left - left, box.top - top, box.right - box.left, box.bottom - box.top);
        if (area->GetPixFmt() != frame->GetPixFmt()) {
            if (frame->GetPixFmt() != m_converterFormat) {
                m_converterFormat = frame->GetPixFmt();
                m_converter->SetSettings(SettingsColorspaceConverter(m_converterFormat, true));
            }
            m_converter->Process(area);
        }
        CopyDataVideo(area, frame, int32_t(box.left), int32_t(box.top));
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_remapping;
    boost::intrusive_ptr<IDataVideo> m_reference;
    PixFmt m_converterFormat = PIX_FMT_NONE;
    Details::DisplacementField m_field;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DirectionalAreaDeformationCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DirectionalAreaDeformation(factories));
}

} // namespace Orvane::Proc

#include "Proc/Effects/EffectsPhoto/AutoImpl.h"

#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"

#include <cstring>

namespace Orvane::Proc::Auto {

namespace {

/// The side of the network's square probability map.
constexpr uint32_t MAP_SIDE = 320;

class AutoImpl final : public EffectBaseTwoInput<SettingsEffectSegmentation>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseTwoInput<SettingsEffectSegmentation> Base;

public:
    explicit AutoImpl(const ICoreFactories* factories)
        : Base(factories),
          m_resizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    /// Every settings object is taken: the resizer's state does not depend
    /// on them.
    void SetSettings(const SettingsEffectSegmentation& settings) override { m_settings = settings; }
    using Base::SetSettings;

protected:
    ~AutoImpl() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                             const boost::intrusive_ptr<const IDataVideo>& /*hint*/) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (!(info == m_frameInfo)) {
            m_frameInfo = info;
            SettingsResizer resize;
            resize.resizeMethod = SettingsResizer::RESIZE_METHOD_AREA;
            resize.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, info);
            resize.oddWidthAllowed = true;
            resize.oddHeightAllowed = true;
            m_resizer->SetSettings(resize);
        }
        std::vector<uint8_t> map;
        {
            const std::shared_ptr<Neural::NeuralBase> network =
                Neural::CreateNeural(Neural::NeuralType::Segmentation, Neural::ImplName(1), m_factories);
            map = network->Process(frame)->GetUint8VectorResult();
        }
        if (map.size() < size_t(MAP_SIDE) * MAP_SIDE)
            BOOST_THROW_EXCEPTION(Neural::NeuralException()
                                  << TagDescription("The segmentation network gave " + std::to_string(map.size())
                                                    + " values for a map of 320 x 320"));
        boost::intrusive_ptr<IDataVideo> probability =
            m_frameFactory->Create(PIX_FMT_GRAY8, Conf::FrameInfo(MAP_SIDE, MAP_SIDE, 1, 1));
        {
            const Details::PlaneTemplate<0> plane = probability->GetWritablePlane(0);
            for (uint32_t y = 0; y < MAP_SIDE; ++y)
                std::memcpy(plane.GetOffsetPtr(0, y), map.data() + size_t(y) * MAP_SIDE, MAP_SIDE);
        }
        m_resizer->Process(probability);
        const uint8_t foreground = static_cast<uint8_t>(m_settings.GetForeground());
        const uint8_t background = static_cast<uint8_t>(m_settings.GetBackground());
        const Details::PlaneTemplate<0> plane = probability->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = row[x] > 127 ? foreground : background;
        }
        frame = probability;
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_resizer;
    Conf::FrameInfo m_frameInfo{0, 0, 0, 0};
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> MakeAutoImpl(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new AutoImpl(factories));
}

} // namespace Orvane::Proc::Auto

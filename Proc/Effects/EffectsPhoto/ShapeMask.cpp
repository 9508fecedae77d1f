#include "Proc/Effects/EffectsPhoto/ShapeMask.h"

#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Orvane::Proc {

namespace {

/// The smaller side from which the mask is drawn at a fraction of the size.
constexpr uint32_t MASK_SIDE = 256;

/// The outer distance of the fall-off, in shape coordinates.
double OuterDistance(const SettingsEffectShapeMask& settings)
{
    switch (settings.GetThresholdMode()) {
    case SettingsEffectShapeMask::ThresholdAsIs:
        return settings.GetThreshold();
    case SettingsEffectShapeMask::ThresholdByMinSide:
        return settings.GetThreshold() / std::min(settings.GetHeight(), settings.GetWidth());
    default:
        return 3.0;
    }
}

/// Rounds half away from zero and keeps the low eight bits: tilts that
/// overshoot the range wrap as the stored byte always has.
uint8_t MaskByte(double v)
{
    const int32_t rounded = v >= 0.0 ? static_cast<int32_t>(v + 0.5) : static_cast<int32_t>(v - 0.5);
    return static_cast<uint8_t>(rounded & 0xFF);
}

/// The value of the mask at a point in shape coordinates.
class ShapeEvaluator
{
public:
    explicit ShapeEvaluator(const SettingsEffectShapeMask& settings)
        : m_settings(&settings), m_outer(OuterDistance(settings)),
          m_edge(0.0, double(settings.GetForeground()), settings.GetForegroundTilt(), m_outer - 1.0,
                 double(settings.GetBackground()), settings.GetBackgroundTilt())
    {
    }
    virtual ~ShapeEvaluator() = default;

    virtual uint8_t GetValue(const SettingsEffectShapeMask::Pair& point) const = 0;

protected:
    const SettingsEffectShapeMask* m_settings;
    double m_outer;
    HermiteSegment m_edge;
};

class EllipseEvaluator final : public ShapeEvaluator
{
public:
    explicit EllipseEvaluator(const SettingsEffectShapeMask& settings)
        : ShapeEvaluator(settings), m_outerSquared(m_outer * m_outer)
    {
    }

    uint8_t GetValue(const SettingsEffectShapeMask::Pair& point) const override
    {
        const double r2 = point.first * point.first + point.second * point.second;
        if (r2 <= 1.0)
            return m_settings->GetForeground();
        if (r2 >= m_outerSquared)
            return m_settings->GetBackground();
        return MaskByte(m_edge.EvaluateUnclamped(std::sqrt(r2) - 1.0));
    }

private:
    double m_outerSquared;
};

class RectangleEvaluator final : public ShapeEvaluator
{
public:
    using ShapeEvaluator::ShapeEvaluator;

    uint8_t GetValue(const SettingsEffectShapeMask::Pair& point) const override
    {
        const double a = std::fabs(point.first);
        const double b = std::fabs(point.second);
        if (a <= 1.0 && b <= 1.0)
            return m_settings->GetForeground();
        if (a >= m_outer || b >= m_outer)
            return m_settings->GetBackground();
        double d;
        if (b <= 1.0)
            d = a - 1.0;
        else if (a <= 1.0)
            d = b - 1.0;
        else {
            d = std::sqrt((a - 1.0) * (a - 1.0) + (b - 1.0) * (b - 1.0));
            if (d >= m_outer - 1.0)
                return m_settings->GetBackground();
        }
        return MaskByte(m_edge.EvaluateUnclamped(d));
    }
};

class ShapeMask : public EffectBaseOneInput<SettingsEffectShapeMask>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseOneInput<SettingsEffectShapeMask> Base;

public:
    explicit ShapeMask(const ICoreFactories* factories)
        : Base(factories),
          m_resizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
        // A frame may come before any settings: it gets the default shape.
        BuildEvaluator();
    }

    void SetSettings(const SettingsEffectShapeMask& settings) override
    {
        Base::SetSettings(settings);
        m_configured = Conf::FrameInfo(0, 0, 0, 0);
        m_foregroundOnly = m_settings.IsForegroundOnly();
        m_backgroundOnly = m_settings.IsBackgroundOnly();
        BuildEvaluator();
    }
    using Base::SetSettings;

protected:
    ~ShapeMask() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (m_foregroundOnly || m_backgroundOnly) {
            const uint8_t v = m_foregroundOnly ? m_settings.GetForeground() : m_settings.GetBackground();
            boost::intrusive_ptr<IDataVideo> solid = m_frameFactory->Create(PIX_FMT_GRAY8, info);
            solid->Fill(Color(v, v, v, 255));
            frame = solid;
            return;
        }

        uint32_t d = std::min(info.width, info.height) / MASK_SIDE;
        if (d < 1 || std::min(info.width / d, info.height / d) < MASK_SIDE)
            d = 1;
        const Conf::FrameInfo maskInfo(info.width / d, info.height / d, info.aspectX, info.aspectY);
        const bool scaled = maskInfo.width != info.width || maskInfo.height != info.height;
        if (info != m_configured) {
            m_configured = info;
            m_normalizer = m_settings.GetNormalizer({double(maskInfo.width), double(maskInfo.height)});
        }

        boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, maskInfo);
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        for (uint32_t y = 0; y < maskInfo.height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < maskInfo.width; ++x)
                row[x] = m_evaluator->GetValue(m_normalizer({double(x), double(y)}));
        }

        SettingsResizer resizer;
        resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
        resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT,
                              Conf::FrameInfo(m_configured.width + m_configured.width % 2,
                                              m_configured.height + m_configured.height % 2, m_configured.aspectX,
                                              m_configured.aspectY));
        m_resizer->SetSettings(resizer);
        if (scaled) {
            m_resizer->Process(mask);
            mask->Crop(0, 0, info.width, info.height);
        }
        frame = mask;
    }

private:
    /// A shape outside the four known keeps the evaluator there was.
    void BuildEvaluator()
    {
        switch (m_settings.GetShape()) {
        case SettingsEffectShapeMask::Circle:
        case SettingsEffectShapeMask::Ellipse:
            m_evaluator = std::make_unique<EllipseEvaluator>(m_settings);
            break;
        case SettingsEffectShapeMask::Square:
        case SettingsEffectShapeMask::Rectangle:
            m_evaluator = std::make_unique<RectangleEvaluator>(m_settings);
            break;
        default:
            break;
        }
    }

    RefCountImpl m_refCount;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
    boost::intrusive_ptr<IOneInputEffectVideo> m_resizer;
    std::unique_ptr<ShapeEvaluator> m_evaluator;
    SettingsEffectShapeMask::Normalizer m_normalizer;
    bool m_foregroundOnly = false;
    bool m_backgroundOnly = false;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ShapeMaskCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ShapeMask(factories));
}

} // namespace Orvane::Proc

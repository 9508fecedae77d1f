#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"

#include "Proc/Effects/EffectsPhoto/Curves/HermiteBasis.h"

namespace Orvane::Proc {

HermiteSegment::HermiteSegment(double x0, double y0, double m0, double x1, double y1, double m1)
    : m_x0(x0), m_x1(x1), m_y0(y0), m_y1(y1), m_tangent0(m0 * (x1 - x0)), m_tangent1(m1 * (x1 - x0))
{
}

double HermiteSegment::Evaluate(double x) const
{
    if (x < m_x0)
        return m_y0;
    if (x > m_x1)
        return m_y1;
    return EvaluateUnclamped(x);
}

double HermiteSegment::EvaluateUnclamped(double x) const
{
    using namespace HermiteBasis;
    const double t = (1.0 - 0.0) * (x - m_x0) / (m_x1 - m_x0) + 0.0;
    return H11(t) * m_tangent1 + (((H10(t) * m_tangent0) + H00(t) * m_y0) + H01(t) * m_y1);
}

int32_t EvaluateHermiteSegment(const HermiteSegment& segment, double x)
{
    return static_cast<int32_t>(segment.Evaluate(x));
}

} // namespace Orvane::Proc

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ColorUtils.h"

namespace Orvane::Glimmora::Color {

Proc::Color fromQColor(const QColor& color)
{
    return Proc::Color(uint8_t(color.red() & 0xff), uint8_t(color.green() & 0xff), uint8_t(color.blue() & 0xff),
                       uint8_t(color.alpha() & 0xff));
}

QColor toQColor(const Proc::Color& color)
{
    return QColor(color.r, color.g, color.b, color.a);
}

QColor toQColor(const Proc::Color& color, unsigned char alpha)
{
    return QColor(color.r, color.g, color.b, alpha);
}

} // namespace Orvane::Glimmora::Color

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/PenStyleUtils.h"

namespace Orvane::Glimmora {

QVector<double> ConvertPenStyleToPattern(LineStyle style)
{
    switch (int(style)) {
    case 1:
        return {2.2, 2};
    case 2:
        return {0.1, 2};
    case 3:
        return {2.2, 2, 0.1, 2};
    case 4:
        return {2.2, 2, 0.1, 2, 0.1, 2};
    default:
        return {};
    }
}

Qt::PenStyle ConvertPenStyleToQt(LineStyle style)
{
    switch (int(style)) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

double OutlineSize(const PhotoCore::LineInfoBaseDetails::RenderingTypeLineBase& line)
{
    if (line.OutlineThickness < 1e-5)
        return 0.0;
    return double(line.Thickness) * line.OutlineThickness;
}

} // namespace Orvane::Glimmora

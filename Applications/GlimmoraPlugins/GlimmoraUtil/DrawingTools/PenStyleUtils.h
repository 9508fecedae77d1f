#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeLineBase.h"
#include "GlimmoraUtilExport.h"

#include <QVector>

#include <Qt>

/// The line styles of the shapes in Qt's terms, for the shape tools.
namespace Orvane::Glimmora {

using LineStyle = PhotoCore::LineInfoBaseDetails::RenderingTypeLineBase::StyleType;

/// The custom dash pattern of the style, in pen widths; empty for a solid
/// line and for unknown styles. Dots are dashes of 0.1 that a square cap
/// rounds up to a dot.
GLIMMORAUTIL_EXPORT QVector<double> ConvertPenStyleToPattern(LineStyle style);
/// Solid for unknown styles.
GLIMMORAUTIL_EXPORT Qt::PenStyle ConvertPenStyleToQt(LineStyle style);
/// The width of the outline around the line; 0 when it has none.
GLIMMORAUTIL_EXPORT double OutlineSize(const PhotoCore::LineInfoBaseDetails::RenderingTypeLineBase& line);

} // namespace Orvane::Glimmora

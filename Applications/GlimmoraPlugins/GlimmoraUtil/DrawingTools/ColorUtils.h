#pragma once

#include "GlimmoraUtilExport.h"
#include "ParamCore/Color.h"

#include <QColor>

/// Between Qt's colours and the processing framework's 8-bit RGBA colour.
namespace Orvane::Glimmora::Color {

/// Each channel cut to its low 8 bits.
GLIMMORAUTIL_EXPORT Proc::Color fromQColor(const QColor& color);
GLIMMORAUTIL_EXPORT QColor toQColor(const Proc::Color& color);
/// The colour with the given alpha instead of its own.
GLIMMORAUTIL_EXPORT QColor toQColor(const Proc::Color& color, unsigned char alpha);

} // namespace Orvane::Glimmora::Color

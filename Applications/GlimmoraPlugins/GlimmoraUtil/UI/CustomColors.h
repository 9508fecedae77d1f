#pragma once

#include "GlimmoraUtilExport.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <string>

namespace Orvane {

/// Remembers a colour the user arrived at outside the palette (taken with the
/// pipette or mixed by hand) at the front of the custom colours that every
/// picker shows, at most eight, newest first. Palette colours and colours
/// already listed are not added; returns whether the list was written.
GLIMMORAUTIL_EXPORT bool appendCustomColor(const QString& name);

namespace Glimmora {

/// The pickers' fixed palette: 8 rows of 9 colours, row by row, as the
/// colour picker widget lays them out.
GLIMMORAUTIL_EXPORT const std::array<QColor, 72>& paletteColors();

/// The custom colours as stored, newest first.
GLIMMORAUTIL_EXPORT QStringList loadCustomColors();
/// The stored form (UTF-8, names joined by "|#|") as a list; empty parts
/// are skipped. Names are not checked: readers skip invalid ones.
GLIMMORAUTIL_EXPORT QStringList parseCustomColors(const std::string& stored);

} // namespace Glimmora

} // namespace Orvane

#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

// The prepare steps of the shape events' statistics rules: they condense the
// raw values a shape reports (each position coordinate, each size, colour
// numbers, font style bits) into the few readable values the statistics
// show. None of them throws on a value it cannot read: the value stays as it
// is, so that a statistics report never fails the edit it describes.

/// Removes the source keys present in the map and, when there was one, adds
/// the target key (unless present) as "YES" when any removed value was
/// exactly "YES", else "NO".
GLIMMORAPHOTOCORE_EXPORT void CollapseFlags(std::map<std::string, std::string>& parameters,
                                            const std::string& targetKey,
                                            const std::vector<const std::string*>& sourceKeys);
/// Arrows and lines: the location flag, then the preset style, "TAPERED"
/// when the map has "ArrowShape", else "BASIC"; "ArrowShape" goes.
GLIMMORAPHOTOCORE_EXPORT void PrepareArrowStatistics(std::map<std::string, std::string>& parameters);
/// Balloons: the location flag; the colours and the size go.
GLIMMORAPHOTOCORE_EXPORT void PrepareBalloonStatistics(std::map<std::string, std::string>& parameters);
/// Frames and highlighters: the location flag and the resize flag.
GLIMMORAPHOTOCORE_EXPORT void PrepareFrameStatistics(std::map<std::string, std::string>& parameters);
/// Text: the location flag; "FontEffects", a decimal number of style bits,
/// becomes the names of its bits joined by "&" ("BOLD&UNDERLINE"), or "NONE"
/// for 0. A value that is not a decimal int stays as it is.
GLIMMORAPHOTOCORE_EXPORT void PrepareTextStatistics(std::map<std::string, std::string>& parameters);
/// Borders: "Color" and "OutlineColor", unsigned 32-bit decimal numbers,
/// become "#" and their four bytes from the lowest, in upper-case hex (255
/// gives "#FF000000"). Any other text stays as it is.
GLIMMORAPHOTOCORE_EXPORT void PrepareBorderStatistics(std::map<std::string, std::string>& parameters);

} // namespace Orvane::PhotoCore

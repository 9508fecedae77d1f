#pragma once

#include "Applications/PhotoCore/CoreSettings/Details/StatisticRule.h"
#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

// The tables that decide which statistics events are reported and how their
// parameters read. They are built when the library loads, after the
// constants they copy, and only read afterwards; they must not be read from a
// static initialiser of another unit of this library.

/// Painter class id of a selection tool (and the clone stamp) to its tool name.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> PainterToolNamesForSelections;
/// "YES" to "NO" and "NO" to "YES": a shape's "Visible" reported as "DELETED".
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> InvertedFlagValues;
/// A line style number, as decimal text, to its style name.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> LineStyleValues;
/// The key and value renames of the properties of arrows, balloons, lines,
/// frames and highlighters.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, StatisticKeyRename> ShapePropertyStatistics;
/// A size unit code, as decimal text, to the unit's name.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> ResizeUnitStatisticValues;
/// The shape keys folded into one "moved" flag, in order.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<const std::string*> ShapeLocationKeys;
/// The shape keys folded into one "resized" flag, in order.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<const std::string*> ShapeResizeKeys;
/// The key and value renames of the text shape's properties.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, StatisticKeyRename> TextShapeStatisticParams;
/// Painter class id of an effects-package tool to its tool name.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> PainterToolNamesForEffectsPackages;
/// Painter class id of a retouch tool to its tool name.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, std::string> PainterToolNamesForRetouch;

/// The rule of each event name or effect class id whose parameters are
/// shaped; a name without a rule keeps its parameters.
extern GLIMMORAPHOTOCORE_EXPORT const std::map<std::string, StatisticRule> StatisticRules;
/// Event names for which no parameters are made, and nothing is reported.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<std::string> StatisticExcludedEvents;
/// Keys of the effects' stored form that never reach a report.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<std::string> StatisticIgnoredKeys;
/// Painter tool names for which a paint stroke is not reported.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<std::string> StatisticUntrackedPaintTools;
/// Applied events that the apply operation reports as an empty statistic:
/// their tools report their own way.
extern GLIMMORAPHOTOCORE_EXPORT const std::vector<std::string> StatisticSilentAppliedEvents;

} // namespace Orvane::PhotoCore

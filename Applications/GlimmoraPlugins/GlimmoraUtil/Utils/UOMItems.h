#pragma once

#include "GlimmoraUtilExport.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ResizeSettings.h"

#include <QString>

#include <functional>
#include <vector>

namespace Orvane::Glimmora {

/// The units in which the resize controls take a size, as the user interface
/// describes them. Unit choosers list the shown entries in table order:
/// @code
/// for (const UOMItems::UOMInfo& item : UOMItems::s_items)
///     if (item.shown)
///         combo->addItem(item.fullName(), int(item.unit));
/// @endcode
class GLIMMORAUTIL_EXPORT UOMItems
{
public:
    struct UOMInfo
    {
        /// Listed by unit choosers; units not shown can still be looked up.
        bool shown = false;
        PhotoCore::ResizeSettings::SizeUOM unit = PhotoCore::ResizeSettings::SizeUOM(0);
        /// A fixed ASCII word, never translated.
        QString identifier;
        /// The translation at the time of the call, so the texts follow a
        /// change of language.
        std::function<QString()> fullName;
        std::function<QString()> abbreviation;
        /// "5 cm" rather than "5cm".
        bool spaceBeforeAbbreviation = false;
        /// Resolution that goes with the unit; -1 where it has none.
        double resolution = 0.0;
    };

    /// The six units, pixels first.
    static const std::vector<UOMInfo> s_items;

    /// The first entry of the unit; for a unit without one an empty entry
    /// whose text functions are empty.
    static UOMInfo GetInfo(PhotoCore::ResizeSettings::SizeUOM unit);
};

} // namespace Orvane::Glimmora

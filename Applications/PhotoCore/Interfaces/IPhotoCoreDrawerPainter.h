#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <climits>

namespace Orvane::PhotoCore {

class ISettingsPainter;

/// Painting on the image with a brush, stroke by stroke: selections, effect
/// brushes, retouch.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawerPainter
{
public:
    /// A position of (MAX_POS, MAX_POS) is no point.
    static constexpr int MAX_POS = INT_MAX;

    /// What one step of a stroke changed.
    struct PaintPatch
    {
        /// The image of the changed rectangle; null when nothing changed.
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        /// In image pixels, right and bottom exclusive.
        Proc::CropInfo rect;
    };

    IPhotoCoreDrawerPainter() = default;
    IPhotoCoreDrawerPainter(const IPhotoCoreDrawerPainter&) = default;
    IPhotoCoreDrawerPainter& operator=(const IPhotoCoreDrawerPainter&) = default;

    /// The brush the interactive painting uses; null before one is set.
    virtual boost::intrusive_ptr<const SettingsBrush> GetBrushSettings() const = 0;
    /// Keeps a copy, so later changes of the caller's brush do not reach the
    /// painting.
    virtual void SetBrushSettings(const SettingsBrush& brush) = 0;
    /// The painter settings of the current paint tool, which every later
    /// stroke starts from; empty before the first SetSettingsPainter.
    virtual const boost::intrusive_ptr<ISettingsPainter>& GetSettingsPainter() const = 0;
    /// Replaces the painter settings and the mask the next paint operation
    /// uses (empty for none).
    virtual void SetSettingsPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                    const boost::intrusive_ptr<Proc::IDataVideo>& mask) = 0;

protected:
    virtual ~IPhotoCoreDrawerPainter();
};

} // namespace Orvane::PhotoCore

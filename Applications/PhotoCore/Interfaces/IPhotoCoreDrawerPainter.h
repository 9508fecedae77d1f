#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <climits>
#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

class EffectsSettings;
class IPhotoCoreBrush;
class ISettingsPainter;
struct MaskInfo;

/// Painting on the image with a brush, stroke by stroke: selections, effect
/// brushes, retouch. Drawing tools call it on the user interface's thread;
/// one painter serves the stroke between PaintStart and PaintEnd.
/// @code
/// drawer->SetSettingsPainter(PhotoCore::SettingsPainterSelBrush::Create(), nullptr);
/// drawer->PaintStart(x0, y0);            // draw the patches the calls return
/// drawer->Paint(x1, y1);
/// drawer->PaintEnd(x2, y2, false);       // a new selection step
/// @endcode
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

    /// The range of alpha values of a frame.
    struct AlphaRange
    {
        bool hasAlpha = false;
        uint8_t min = 255;
        uint8_t max = 0;
    };

    /// A brush of default settings whose stamp is the frame.
    virtual void SetDefaultBrush(const boost::intrusive_ptr<Proc::IDataVideo>& stamp) = 0;
    /// The brush strokes stamp with; null before one is set.
    virtual const boost::intrusive_ptr<IPhotoCoreBrush>& GetBrush() const = 0;
    /// Starts a stroke with a new painter for the painter settings, after
    /// committing a stroke still open. (MAX_POS, MAX_POS) starts one without
    /// a point and returns an empty patch. Failures are reported as events
    /// and thrown.
    virtual PaintPatch PaintStart(int x, int y) = 0;
    /// One more point of the stroke; an empty patch without a stroke.
    virtual PaintPatch Paint(int x, int y) = 0;
    /// Ends the stroke: what it painted becomes a step (`force`: even when
    /// nothing changed). False without a stroke or when the end failed, which
    /// is reported as an event.
    virtual bool PaintEnd(int x, int y, bool force) = 0;
    /// Drops the stroke without a step; unless `keepView`, the current image
    /// is shown again.
    virtual void PaintCancel(bool keepView) = 0;
    /// Runs effects through the stroke's painter.
    virtual void PaintApplyEffects(const EffectsSettings& effects, bool deferred) = 0;
    /// Selection operations of the stroke's painter; nothing without one.
    virtual void InvertSelection() = 0;
    virtual void ClearSelection() = 0;
    virtual bool UsesBlendSource(int x, int y, int flags) const = 0;
    /// A selection step of the mask.
    virtual void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info) = 0;
    virtual void ResetMask(int index) = 0;
    /// Whether the current selection holds a pixel of one of the values.
    virtual bool HasMaskPixels(const std::vector<uint8_t>& values) const = 0;
    /// Whether some visible pixel lies outside the selection values (an
    /// empty list: outside the selection).
    virtual bool HasUnselectedVisiblePixels(const std::vector<uint8_t>& values) = 0;
    /// Whether the first lasso shape encloses a pixel (`opaqueOnly`: one
    /// that is not fully transparent).
    virtual bool LassoCoversPixels(bool opaqueOnly) = 0;
    virtual AlphaRange GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>& frame) = 0;
    /// Grows (n > 0) or shrinks the current selection by |n| pixels.
    virtual void ResizePaintedArea(int n) = 0;
    /// The colour of the current image's pixel; opaque black outside it.
    virtual Proc::Color GetPixelColor(int x, int y) = 0;

protected:
    virtual ~IPhotoCoreDrawerPainter();
};

} // namespace Orvane::PhotoCore

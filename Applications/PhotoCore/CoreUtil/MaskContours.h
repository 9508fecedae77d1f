#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Interfaces/IMaskContours.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
}

namespace Orvane::PhotoCore::CoreUtil {

/// The outline of a selection mask and the operations on the selected area.
/// The outline is found once, when the object is made; the smoothed outline
/// (with the strokes of two selection brushes merged in) and whether the
/// selected area shows any visible pixel are worked out on first request and
/// kept until the parameters change or the area moves. The drawer is the core
/// that made the object, which it never outlives.
/// @code
/// auto contours = CoreUtil::MaskContours::Create(factories, drawer, mask, {IPhotoCoreBrush::INDEX_SELECT_FOREGROUND});
/// const IMaskContours::Contours& border = contours->GetContours(3, 0, 0);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT MaskContours : public virtual IMaskContours
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// The outlines of the mask's regions of the values; no mask frame is
    /// kept (SetMask gives one).
    static boost::intrusive_ptr<IMaskContours> Create(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer,
                                                      const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                      const std::vector<uint8_t>& values);
    /// No outline yet; for rectangle selections, which then set their mask.
    static boost::intrusive_ptr<IMaskContours> CreateEmpty(const Proc::ICoreFactories* factories,
                                                           IPhotoCoreDrawer* drawer);

    /// The outlines of the mask's regions of the values, of three points or
    /// more, found on a copy of the mask.
    static Contours FindMaskContours(const Proc::ICoreFactories* factories,
                                     const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                     const std::vector<uint8_t>& values);

    void SetMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& rectangle) override;
    void Move(const Point& offset) override;
    const Contours& GetContours(unsigned int level, int firstIndex, int secondIndex) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetSelectedFrame() const override;
    bool HasVisiblePixels() const override;
    bool IsInside(const Point& point) const override;
    Point ClampOffset(const Point& offset) const override;
    boost::intrusive_ptr<Proc::IDataVideo>
    CutFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source) const override;

private:
    enum Visibility : int32_t
    {
        VISIBILITY_UNKNOWN = 0,
        VISIBILITY_VISIBLE = 1,
        VISIBILITY_HIDDEN = 2,
    };

    MaskContours(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer, Contours contours);
    ~MaskContours() override;

    /// A view of the mask narrowed to the rectangle, or none when the
    /// rectangle holds no pixel of it.
    boost::intrusive_ptr<Proc::IDataVideo> CroppedMask(int32_t copyMode) const;
    void MergeBrushStrokes(int firstIndex, int secondIndex) const;

    RefCountImpl m_refCount;
    const Proc::ICoreFactories* m_factories;
    IPhotoCoreDrawer* m_drawer;
    Contours m_contours;
    boost::intrusive_ptr<Proc::IDataVideo> m_mask;
    Proc::CropInfo m_rectangle;
    mutable int32_t m_visibility = VISIBILITY_UNKNOWN;
    mutable unsigned int m_smoothLevel = 0;
    mutable Contours m_smoothed;
    mutable std::pair<int, int> m_mergedIndices{0, 0};
};

} // namespace Orvane::PhotoCore::CoreUtil

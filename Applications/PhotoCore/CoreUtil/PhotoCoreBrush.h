#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::PhotoCore::CoreUtil {

/// The round, soft-edged brush that paints into mask frames. Its kernel, the
/// weight of each pixel of a size x size square, is 1 inside the inner disc,
/// falls off along a cubic curve over the outer smoothness percent of the
/// radius and is 0 outside the radius. The stamp is the kernel times the
/// index, one byte a pixel, made on first use and again after the index
/// changes; the scale takes effect at that next rebuild, not at once.
/// @code
/// SettingsBrush settings;
/// settings.SetSize(21);
/// settings.SetSmooth(30);
/// boost::intrusive_ptr<IPhotoCoreBrush> brush = CoreUtil::PhotoCoreBrush::Create(factories, settings);
/// const boost::intrusive_ptr<Proc::IDataVideo>& stamp = brush->GetStamp(); // 21 x 21, 90 in the middle
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCoreBrush : public virtual IPhotoCoreBrush
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// A brush of the settings with a stamp frame of size x size bytes from
    /// the factories' frame factory (none for size 0).
    static boost::intrusive_ptr<IPhotoCoreBrush> Create(const Proc::ICoreFactories* factories,
                                                        const SettingsBrush& settings);
    /// A brush of the default settings (size 0, no kernel) whose stamp is the
    /// given frame, never written to.
    static boost::intrusive_ptr<IPhotoCoreBrush> CreateDefault(const Proc::ICoreFactories* factories,
                                                               const boost::intrusive_ptr<Proc::IDataVideo>& frame);

    /// The fall-off of `size` pixels with `smoothness` percent of the radius
    /// fading, row by row.
    static std::vector<float> MakeKernel(unsigned int size, unsigned int smoothness);

    /// Returns the empty pointer for a brush of size 0 made by Create.
    const boost::intrusive_ptr<Proc::IDataVideo>& GetStamp() override;
    unsigned int GetIndex() const override;
    void SetIndex(int index) override;
    Proc::Color GetColor() const override;
    const SettingsBrush& GetSettings() const override;
    double GetScale() const override;
    /// Above 1 the stamp still covers only the brush's own size x size.
    void SetScale(double scale) override;

    const std::vector<float>& GetKernel() const { return m_kernel; }

private:
    PhotoCoreBrush(const SettingsBrush& settings, const boost::intrusive_ptr<Proc::IDataVideo>& stamp);
    ~PhotoCoreBrush() override;

    RefCountImpl m_refCount;
    SettingsBrush m_settings;
    std::vector<float> m_kernel;
    boost::intrusive_ptr<Proc::IDataVideo> m_stamp;
    double m_scale = 1.0;
    bool m_stampValid = false;
};

} // namespace Orvane::PhotoCore::CoreUtil

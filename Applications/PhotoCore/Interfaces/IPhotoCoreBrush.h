#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <map>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class SettingsBrush;

/// The brush that painters stamp with, and the mask indices every painter,
/// blender and tool uses for the roles of a mask's values, with the one
/// palette that shows each role in its colour.
/// @code
/// const auto& palette = PhotoCore::IPhotoCoreBrush::GetPalette();
/// Proc::Color foreground = palette.at(PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND); // green, alpha 90
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreBrush : public virtual IRefCountable
{
public:
    static constexpr unsigned char INDEX_TRANSPARENT = 88;
    static constexpr unsigned char INDEX_SELECT_FOUND = 89;
    static constexpr unsigned char INDEX_SELECT_FOREGROUND = 90;
    /// The index a new brush paints: the foreground's.
    static constexpr unsigned char INDEX_DEFAULT = 90;
    static constexpr unsigned char INDEX_SELECT_BACKGROUND = 91;
    static constexpr unsigned char INDEX_SELECT_REFINE_EDGE = 92;
    static constexpr unsigned char INDEX_TEST = 255;

    IPhotoCoreBrush();
    IPhotoCoreBrush(const IPhotoCoreBrush& other);
    IPhotoCoreBrush& operator=(const IPhotoCoreBrush& other);

    /// The stamp: a square one-plane frame of the index weighted by the
    /// brush's soft edge, built on first use and after the index changes.
    virtual const boost::intrusive_ptr<Proc::IDataVideo>& GetStamp() = 0;
    virtual unsigned int GetIndex() const = 0;
    virtual void SetIndex(int index) = 0;
    /// The palette colour of the index, or that of INDEX_DEFAULT for an index
    /// the palette lacks.
    virtual Proc::Color GetColor() const = 0;
    virtual const SettingsBrush& GetSettings() const = 0;
    /// The factor applied to the brush size when the stamp is built.
    virtual double GetScale() const = 0;
    virtual void SetScale(double scale) = 0;

    /// Exactly six entries, 88 to 92 and 255; every call returns the same map,
    /// built when the library loads.
    static const std::map<unsigned char, Proc::Color>& GetPalette();

protected:
    ~IPhotoCoreBrush() override;
};

} // namespace Orvane::PhotoCore

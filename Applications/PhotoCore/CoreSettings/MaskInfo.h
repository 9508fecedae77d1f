#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore {

/// What goes with a mask (a selection): the box of the image that it covers,
/// the settings of the painter that drew it and the record of the blender that
/// shows it. Drawing tools build one for every selection they hand to the
/// core; the core keeps one per step of its mask undo stack. Copies share the
/// painter settings.
/// @code
/// PhotoCore::MaskInfo info(Proc::CropInfo(0, width, 0, height),
///                          PhotoCore::MaskInfo::MaskInfoEx(painterSettings, Blender::IBlender::Initializer()));
/// @endcode
struct GLIMMORAPHOTOCORE_EXPORT MaskInfo : public virtual PhotoUtil::ISerializable
{
    /// The painter settings and the blender record of a mask.
    struct GLIMMORAPHOTOCORE_EXPORT MaskInfoEx : public virtual PhotoUtil::ISerializable
    {
        /// Null when the mask did not come from a painter.
        boost::intrusive_ptr<const ISettingsPainter> painterSettings;
        Blender::IBlender::Initializer blenderInitializer;

        /// No painter settings; a black palette blender by default.
        explicit MaskInfoEx(const Blender::IBlender::Initializer& initializer = Blender::IBlender::Initializer());
        /// Shares the painter settings.
        MaskInfoEx(const boost::intrusive_ptr<const ISettingsPainter>& painter,
                   const Blender::IBlender::Initializer& initializer);
        MaskInfoEx(const MaskInfoEx& other);
        MaskInfoEx(MaskInfoEx&& other) noexcept;
        MaskInfoEx& operator=(const MaskInfoEx& other);
        MaskInfoEx& operator=(MaskInfoEx&& other) noexcept;
        ~MaskInfoEx() override;

        /// "Painter" (only with painter settings, as a child object under its
        /// class id) and "Blender".
        void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
        /// A "Painter" child replaces the painter settings with an object of its
        /// class id (an unknown id throws and changes nothing); a missing child
        /// keeps what is held.
        void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    };

    /// The box as four unsigned edges, all 0 by default.
    Proc::CropInfo crop;
    MaskInfoEx ex;

    MaskInfo();
    MaskInfo(const Proc::CropInfo& box, const MaskInfoEx& infoEx);
    MaskInfo(const MaskInfo& other);
    MaskInfo(MaskInfo&& other) noexcept;
    MaskInfo& operator=(const MaskInfo& other);
    MaskInfo& operator=(MaskInfo&& other) noexcept;
    ~MaskInfo() override;

    /// "Left", "Right", "Top", "Bottom", then "InfoEx" as a child object.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key or child keeps its field.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore

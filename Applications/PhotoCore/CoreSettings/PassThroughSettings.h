#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IImageMetadata;
}

namespace Orvane::PhotoCore {

/// What passes unchanged from the loaded image into the saved one: the
/// resolution in pixels per inch, written into the saved file's EXIF data.
/// -1.0 is unset. Stored under "keyPassThroughResolution".
/// @code
/// PhotoCore::PassThroughSettings passThrough;
/// passThrough.SetResolution(300.0);
/// passThrough.FillMetadataSettings(metadata); // "300/1" per inch
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PassThroughSettings : public virtual IRefCountable,
                                                     public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    PassThroughSettings();
    PassThroughSettings(const PassThroughSettings& other);
    PassThroughSettings& operator=(const PassThroughSettings& other);
    ~PassThroughSettings() override;

    boost::intrusive_ptr<PassThroughSettings> Clone() const;

    double GetResolution() const { return m_resolution; }
    void SetResolution(double resolution) { m_resolution = resolution; }
    /// The resolution is unset: within -1.00001 to -0.99999, so that a value
    /// that went through text or float arithmetic still counts as unset.
    bool IsEmpty() const;

    /// Writes the resolution as an EXIF ratio under both resolution tags,
    /// with the unit pixels per inch; a resolution up to 0.00001 writes
    /// nothing. The metadata must not be null when there is a resolution.
    void FillMetadataSettings(const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps the resolution.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    RefCountImpl m_refCount;
    double m_resolution = -1.0;
};

} // namespace Orvane::PhotoCore

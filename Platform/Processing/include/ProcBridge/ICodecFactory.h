#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Proc {

class IEncoder;
class IStreamVideo;

/// The framework's codec factory.
class PROCFRAMEWORK_EXPORT ICodecFactory : public virtual IRefCountable
{
public:
    /// An encoder over `input` for the codec of `codecProperties`, the
    /// description tree of IFormatCodec::GetParameters (the codec id and, for
    /// JPEG, the quality, 1 best to 31 worst). Encodes PNG, BMP, TIFF, JPEG
    /// ("mjpeg"), PPM, PGM, PBM and WebP from frames of any pixel format the
    /// colour-space converter reads. Another codec id, or a null input,
    /// throws Proc::ProcException.
    virtual boost::intrusive_ptr<IEncoder> CreateEncoder(const boost::intrusive_ptr<IStreamVideo>& input,
                                                         const Core::Property& codecProperties) = 0;

protected:
    ~ICodecFactory() override;
};

} // namespace Orvane::Proc

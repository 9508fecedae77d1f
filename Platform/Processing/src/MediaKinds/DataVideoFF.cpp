#include "MediaKinds/DataVideoFF.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/MediaKinds/FactoryDataVideo.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc {

boost::intrusive_ptr<IDataVideo> DataVideoFF::Create(PixFmt format, const Conf::FrameInfo& info,
                                                     const AVBufferRef* buffer)
{
    if (buffer)
        boost::throw_exception(
            std::invalid_argument("Frames in a hardware context are not supported\n" + GetCallStack()));
    return DataVideoFrame::Allocate(format, info);
}

const boost::intrusive_ptr<const IFactoryDataVideo>& DataVideoFF::GetFactory()
{
    static const boost::intrusive_ptr<const IFactoryDataVideo> factory(new FactoryDataVideo());
    return factory;
}

} // namespace Orvane::Proc

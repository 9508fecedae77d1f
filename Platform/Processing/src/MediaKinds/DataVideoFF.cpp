#include "MediaKinds/DataVideoFF.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/MediaKinds/FactoryDataVideo.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>
#include <string>

namespace Orvane::Proc {

boost::intrusive_ptr<IDataVideo> DataVideoFF::Create(PixFmt format, const Conf::FrameInfo& info,
                                                     const AVBufferRef* buffer)
{
    if (buffer)
        boost::throw_exception(
            std::invalid_argument("Frames in a hardware context are not supported\n" + GetCallStack()));
    return DataVideoFrame::Allocate(format, info);
}

boost::intrusive_ptr<IDataVideo> DataVideoFF::Wrap(PixFmt format, const Conf::FrameInfo& info,
                                                   std::shared_ptr<void> owner, uint8_t* data, int64_t pitch)
{
    const PixFmtDescription& description = DataVideoFrame::CheckFormat(format, info);
    if (description.GetPlanesCount() != 1)
        boost::throw_exception(std::invalid_argument(
            "Only a frame of one plane can be wrapped: " + description.GetName() + "\n" + GetCallStack()));
    if (data == nullptr || pitch < int64_t(description.GetPlanWidthSize(info.width, 0)))
        boost::throw_exception(std::invalid_argument("The wrapped memory does not hold a row of "
                                                     + std::to_string(info.width) + " pixels\n" + GetCallStack()));
    DataVideoFrame::Planes planes{};
    planes[0] = DataVideoFrame::PlaneMemory{data, pitch};
    return DataVideoFrame::Adopt(format, info, std::move(owner), planes);
}

const boost::intrusive_ptr<const IFactoryDataVideo>& DataVideoFF::GetFactory()
{
    static const boost::intrusive_ptr<const IFactoryDataVideo> factory(new FactoryDataVideo());
    return factory;
}

} // namespace Orvane::Proc

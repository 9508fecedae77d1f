#include "ProcBridge/ITwoInputEffectVideo.h"

#include "Platform/Processing/src/ProcBridge/DataCountError.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::Proc {

ITwoInputEffectVideo::ITwoInputEffectVideo() = default;
ITwoInputEffectVideo::ITwoInputEffectVideo(const ITwoInputEffectVideo& other)
    : IRefCountable(), IEffect(other), ITwoInputEffect(other)
{
}
ITwoInputEffectVideo& ITwoInputEffectVideo::operator=(const ITwoInputEffectVideo& other)
{
    ITwoInputEffect::operator=(other);
    return *this;
}
ITwoInputEffectVideo::~ITwoInputEffectVideo() = default;

void ITwoInputEffectVideo::ProcessData(boost::intrusive_ptr<IData>& first,
                                       const boost::intrusive_ptr<const IData>& second)
{
    boost::intrusive_ptr<IDataVideo> frame(dynamic_cast<IDataVideo*>(first.get()));
    const boost::intrusive_ptr<const IDataVideo> other(dynamic_cast<const IDataVideo*>(second.get()));
    if (!frame || !other)
        Details::ThrowWrongDataKind("video frames");
    Process(frame, other);
    first = frame;
}

} // namespace Orvane::Proc

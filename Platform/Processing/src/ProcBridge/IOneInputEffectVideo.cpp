#include "ProcBridge/IOneInputEffectVideo.h"

#include "Platform/Processing/src/ProcBridge/DataCountError.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::Proc {

IOneInputEffectVideo::IOneInputEffectVideo() = default;
IOneInputEffectVideo::IOneInputEffectVideo(const IOneInputEffectVideo& other)
    : IRefCountable(), IEffect(other), IOneInputEffect(other)
{
}
IOneInputEffectVideo& IOneInputEffectVideo::operator=(const IOneInputEffectVideo& other)
{
    IOneInputEffect::operator=(other);
    return *this;
}
IOneInputEffectVideo::~IOneInputEffectVideo() = default;

void IOneInputEffectVideo::ProcessData(boost::intrusive_ptr<IData>& data)
{
    boost::intrusive_ptr<IDataVideo> frame(dynamic_cast<IDataVideo*>(data.get()));
    if (!frame)
        Details::ThrowWrongDataKind("video frames");
    Process(frame);
    data = frame;
}

} // namespace Orvane::Proc

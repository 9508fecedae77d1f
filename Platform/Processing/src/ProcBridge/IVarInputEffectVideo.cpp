#include "ProcBridge/IVarInputEffectVideo.h"

#include "Platform/Processing/src/ProcBridge/DataCountError.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::Proc {

IVarInputEffectVideo::IVarInputEffectVideo() = default;
IVarInputEffectVideo::IVarInputEffectVideo(const IVarInputEffectVideo& other)
    : IRefCountable(), IEffect(other), IVarInputEffect(other)
{
}
IVarInputEffectVideo& IVarInputEffectVideo::operator=(const IVarInputEffectVideo& other)
{
    IVarInputEffect::operator=(other);
    return *this;
}
IVarInputEffectVideo::~IVarInputEffectVideo() = default;

boost::intrusive_ptr<IData> IVarInputEffectVideo::ProcessData(const std::vector<boost::intrusive_ptr<IData>>& data)
{
    std::vector<boost::intrusive_ptr<IDataVideo>> frames;
    frames.reserve(data.size());
    for (const boost::intrusive_ptr<IData>& item : data) {
        boost::intrusive_ptr<IDataVideo> frame(dynamic_cast<IDataVideo*>(item.get()));
        if (!frame)
            Details::ThrowWrongDataKind("video frames");
        frames.push_back(frame);
    }
    return Process(frames);
}

} // namespace Orvane::Proc

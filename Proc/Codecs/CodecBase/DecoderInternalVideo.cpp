#include "Proc/Codecs/CodecBase/DecoderInternalVideo.h"

#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::Proc::Codec {

namespace {

bool HasDuration(const boost::intrusive_ptr<IDataVideo>& frame)
{
    return frame->GetDuration() > 0 && frame->GetDuration() != TIME_NONE;
}

} // namespace

DecoderInternalVideo::DecoderInternalVideo() = default;

DecoderInternalVideo::~DecoderInternalVideo() = default;

void DecoderInternalVideo::SetSeekPosition(int64_t position)
{
    m_heldFrame.reset();
    DecoderInternal<IStreamVideo>::SetSeekPosition(position);
}

void DecoderInternalVideo::Reset()
{
    m_heldFrame.reset();
}

boost::intrusive_ptr<IDataVideo> DecoderInternalVideo::Decode(const boost::intrusive_ptr<const IDataPacket>& packet)
{
    if (!packet) {
        // End of input: the held frame lasts one frame period.
        boost::intrusive_ptr<IDataVideo> last;
        last.swap(m_heldFrame);
        if (last && !HasDuration(last)) {
            const boost::rational<int64_t> rate = GetFrameRate();
            if (rate.numerator() > 0)
                last->SetDuration(TIME_SCALE * rate.denominator() / rate.numerator());
        }
        return last;
    }
    boost::intrusive_ptr<IDataVideo> frame = DecodeInternal(packet);
    if (!frame)
        return {};
    boost::intrusive_ptr<IDataVideo> previous;
    previous.swap(m_heldFrame);
    m_heldFrame = frame;
    if (previous && !HasDuration(previous) && frame->GetTime() > previous->GetTime())
        previous->SetDuration(frame->GetTime() - previous->GetTime());
    return previous;
}

} // namespace Orvane::Proc::Codec

#include "Proc/Codecs/CodecBase/DecoderCreatorsDefault.h"

#include "ProcBridge/DecoderException.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamVideo.h"
#include "XylException/Exception.h"
#include "XylPointer/IRefCountable.h"

#include <boost/throw_exception.hpp>

#include <utility>

namespace Orvane::Proc::Codec {

namespace {

template <class TStream>
class DecoderCreator final : public IDecoderCreator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    DecoderCreator(const std::string& codecId, const std::string& implName, bool autoSelectable,
                   DecoderStreamFunction<TStream> create)
        : IDecoderCreator(codecId, implName, autoSelectable), m_create(std::move(create))
    {
    }

    bool IsAvailable() const override { return static_cast<bool>(m_create); }

    boost::intrusive_ptr<IStream> Create(const boost::intrusive_ptr<IStreamRaw>& stream,
                                         const boost::intrusive_ptr<const IEffectFactory>& effects) const override
    {
        if (!IsAvailable())
            BOOST_THROW_EXCEPTION(DecoderException()
                                  << TagDescription("Trying to create nonexistent decoder") << TagCodecID(GetId())
                                  << TagCodecImlp(GetImplName()) << TagCallStack(GetCallStack()));
        return m_create(stream, effects);
    }

private:
    ~DecoderCreator() override = default;

    RefCountImpl m_refCount;
    DecoderStreamFunction<TStream> m_create;
};

} // namespace

template <class TStream>
boost::intrusive_ptr<IDecoderCreator> CreateDecoderCreator(const std::string& codecId, const std::string& implName,
                                                           bool autoSelectable, DecoderStreamFunction<TStream> create)
{
    return boost::intrusive_ptr<IDecoderCreator>(
        new DecoderCreator<TStream>(codecId, implName, autoSelectable, std::move(create)));
}

template boost::intrusive_ptr<IDecoderCreator>
CreateDecoderCreator<IStreamVideo>(const std::string&, const std::string&, bool, DecoderStreamFunction<IStreamVideo>);

} // namespace Orvane::Proc::Codec

#include "Platform/Processing/src/CoreRegistry/CodecFactory.h"

#include "DataAids/IDataBlob.h"
#include "DataAids/IEncodingStream.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IEncoder.h"
#include "XylProperty/Property.h"

namespace Orvane::Proc {

namespace {

class EncoderOutput final : public IEncoderOutput
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    boost::intrusive_ptr<IBlob> GetBlob() const override { return m_blob; }
    void SetBlob(boost::intrusive_ptr<IBlob> blob) { m_blob = std::move(blob); }

private:
    ~EncoderOutput() override = default;
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IBlob> m_blob;
};

class Encoder final : public IEncoder
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit Encoder(boost::intrusive_ptr<IEncodingStream> stream)
        : m_stream(std::move(stream)), m_output(new EncoderOutput())
    {
    }

    boost::intrusive_ptr<IEncoderOutput> GetOutput() const override { return m_output; }

    Core::Property Run() override
    {
        const boost::intrusive_ptr<IDataBlob> unit = m_stream->ReadData();
        Core::Property statistics("encoder");
        statistics.SetChild("frames", int64_t(unit ? 1 : 0));
        if (unit)
            m_output->SetBlob(unit->GetBlob());
        return statistics;
    }

private:
    ~Encoder() override = default;
    RefCountImpl m_refCount;
    const boost::intrusive_ptr<IEncodingStream> m_stream;
    const boost::intrusive_ptr<EncoderOutput> m_output;
};

} // namespace

boost::intrusive_ptr<IEncoder> CodecFactory::CreateEncoder(const boost::intrusive_ptr<IStreamVideo>& input,
                                                           const Core::Property& codecProperties)
{
    return boost::intrusive_ptr<IEncoder>(
        new Encoder(CreateEncodingStream(boost::intrusive_ptr<ICodecFactory>(this), input, codecProperties)));
}

} // namespace Orvane::Proc

#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "XylProperty/Property.h"

namespace Orvane::Conf {

/// The description behind IFormatCodecVideo::Create.
class FormatCodecVideo final : public IFormatCodecVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FormatCodecVideo();
    FormatCodecVideo(const FormatCodecVideo& other);

    const Core::Property& GetParameters() const override;
    void SetParameters(const Core::Property& parameters) override;
    const Core::Property& GetPrivateOptions() const override;
    void SetPrivateOptions(const Core::Property& options) override;
    boost::intrusive_ptr<IFormatCodecVideo> Clone() const override;

protected:
    Core::Property& GetParametersForUpdate() override;

private:
    ~FormatCodecVideo() override;

    RefCountImpl m_refCount;
    Core::Property m_parameters;
    Core::Property m_privateOptions;
};

} // namespace Orvane::Conf

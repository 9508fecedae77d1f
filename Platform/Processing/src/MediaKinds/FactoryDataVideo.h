#pragma once

#include "ProcBridge/IFactoryDataVideo.h"

namespace Orvane::Proc {

/// The framework's frame factory ("FF" frames in system memory).
class FactoryDataVideo final : public IFactoryDataVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FactoryDataVideo();

    const std::vector<PixFmt>& GetSupportedPixFmts() const override;
    boost::intrusive_ptr<IDataVideo> Create(PixFmt format, const Conf::FrameInfo& info) const override;

private:
    ~FactoryDataVideo() override;

    RefCountImpl m_refCount;
    std::vector<PixFmt> m_formats;
};

} // namespace Orvane::Proc

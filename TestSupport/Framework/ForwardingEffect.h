#pragma once

#include "ProcBridge/IOneInputEffectVideo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Testing {

/// A one-input effect that hands every call to another; a test derives from
/// it and overrides only the calls it watches or changes.
/// @code
/// class Failing : public Testing::ForwardingEffect
/// {
///     using ForwardingEffect::ForwardingEffect;
///     void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override { throw std::runtime_error("failed"); }
/// };
/// @endcode
class ForwardingEffect : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ForwardingEffect(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner);

    Core::Property GetInfo() const override;
    void SetSettings(const Proc::Settings& settings) override;
    void Flush() override;
    void Reset() override;
    Core::Property GetStatistic() const override;
    const Proc::Settings& GetSettingsBase() const override;
    bool IsGpuEffect() const override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    const boost::intrusive_ptr<Core::IProgressController>& GetProgress() const override;
    boost::intrusive_ptr<Core::IProgressController>& GetProgress() override;
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override;

protected:
    ~ForwardingEffect() override;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& GetInner() const { return m_inner; }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_inner;
};

} // namespace Orvane::Testing

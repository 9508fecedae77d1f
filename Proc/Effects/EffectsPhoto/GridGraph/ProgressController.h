#pragma once

#include "ProcBridge/IProgressController.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <mutex>

namespace Orvane::Proc::GridGraph {

/// A share of an outer progress: every SetMaximum(n) makes a step worth
/// scale / n of the outer controller's units, and the steps are summed until
/// they make whole units, which go on to the outer IncProgress. The graph's
/// workers call it at once from several threads; the sum is kept under a
/// lock so that no step is lost. Stop requests are the outer controller's.
class ProgressController : public Core::IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    ProgressController(const boost::intrusive_ptr<Core::IProgressController>& outer, double scale);

    void Notify(NotifyEvent event) override;
    void SetMaximum(int64_t maximum) override;
    void SetProgress(int64_t progress) override;
    void IncProgress(int64_t step) override;
    bool CheckForStop() override;

protected:
    ~ProgressController() override;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Core::IProgressController> m_outer;
    std::mutex m_mutex;
    double m_accumulated = 0.0;
    double m_scale;
    double m_step = 1.0;
};

/// A new share of `outer` worth `scale` of its units, with one reference.
boost::intrusive_ptr<Core::IProgressController>
MakeProgressController(const boost::intrusive_ptr<Core::IProgressController>& outer, double scale);

} // namespace Orvane::Proc::GridGraph

#pragma once

#include "ProcBridge/IProgressController.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {

/// A progress controller that records nothing and never asks to stop.
/// @code
/// boost::intrusive_ptr<Core::IProgressController> progress(new Core::ProgressControllerStub);
/// @endcode
class PROCFRAMEWORK_EXPORT ProgressControllerStub : public IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    ProgressControllerStub();

    void Notify(NotifyEvent event) override;
    void SetMaximum(int64_t maximum) override;
    void SetProgress(int64_t progress) override;
    void IncProgress(int64_t step) override;
    bool CheckForStop() override;

    /// A new stub holding the first reference.
    static boost::intrusive_ptr<IProgressController> Create();

protected:
    ~ProgressControllerStub() override;

private:
    RefCountImpl m_refCount;
};

} // namespace Orvane::Core

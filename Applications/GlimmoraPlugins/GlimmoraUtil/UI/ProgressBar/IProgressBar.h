#pragma once

#include "GlimmoraUtilExport.h"
#include "ProcBridge/IProgressController.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Glimmora {

/// A window that shows the progress of one long operation at a time. Its
/// ProgressController calls it, always on the GUI thread.
class GLIMMORAUTIL_EXPORT IProgressBar
{
public:
    /// An operation has started: show the window.
    virtual void OnStarted() = 0;
    /// The operation ended with this event (finished, cancelled or failed).
    virtual void OnFinished(Core::IProgressController::NotifyEvent event) = 0;
    /// The whole percentage reached.
    virtual void SetValue(int percent) = 0;
    virtual boost::intrusive_ptr<Core::IProgressController> GetProgressController() const = 0;
    virtual void Close();
    /// True while the operation's size is unknown.
    virtual void SetInfiniteProgress(bool infinite);
    virtual ~IProgressBar();
};

} // namespace Orvane::Glimmora

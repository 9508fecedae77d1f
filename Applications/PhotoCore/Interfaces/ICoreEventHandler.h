#pragma once

#include "Applications/PhotoCore/Interfaces/ISettingsSave.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ProcBridge/IBlob.h"

#include <boost/intrusive_ptr.hpp>

#include <exception>
#include <map>
#include <string>

namespace Orvane::PhotoCore {

/// Receives the core events of one editor core: failures of operations that
/// cannot throw to their caller (they ran on a worker thread, or the caller is
/// a button), the busy state, and finished saves. Called on the publishing
/// thread; a receiver that touches widgets re-posts the call itself.
class GLIMMORAPHOTOCORE_EXPORT ICoreEventHandler
{
public:
    /// A failure: the error, the name of the failed operation ("UNDO",
    /// "READ_MASK", "FATAL_ERROR", or the usage-event name of a failed apply)
    /// and what the core knew about the image at that moment.
    struct GLIMMORAPHOTOCORE_EXPORT ThrowEvent
    {
        std::exception_ptr error;
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    /// The result of one save. An empty event has both pointers null and
    /// `last` false.
    struct GLIMMORAPHOTOCORE_EXPORT SavedEvent
    {
        /// The encoded image file or project archive.
        boost::intrusive_ptr<IBlob> data;
        /// The settings the data was made with.
        boost::intrusive_ptr<ISettingsSave> settings;
        /// Always true for a synchronous save; for a queued one, true when no
        /// newer request was waiting when it finished.
        bool last = false;
    };

    ICoreEventHandler() = default;
    ICoreEventHandler(const ICoreEventHandler&) = default;
    ICoreEventHandler& operator=(const ICoreEventHandler&) = default;

    virtual void Throw(const ThrowEvent& event) = 0;
    /// True while the core works on a long operation.
    virtual void Wait(bool waiting) = 0;
    virtual void Saved(const SavedEvent& event) = 0;
    virtual ~ICoreEventHandler();
};

} // namespace Orvane::PhotoCore

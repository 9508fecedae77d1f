#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>

namespace Orvane {
class ioPath;
}

namespace Orvane::Core {
class IDataOutput;
}

namespace Orvane::PhotoCore {

/// Redirects where an object's stored frames are written, so that a project
/// save puts them into the archive instead of the temporary folder.
class GLIMMORAPHOTOCORE_EXPORT IDataOutputable
{
public:
    /// Given the storage folder and a frame's file name, the output to write
    /// that frame to.
    using OutputFactory =
        std::function<boost::intrusive_ptr<Core::IDataOutput>(const ioPath& folder, const ioPath& file)>;

    IDataOutputable() = default;
    IDataOutputable(const IDataOutputable&) = default;
    IDataOutputable& operator=(const IDataOutputable&) = default;

    virtual void SetOutputFactory(OutputFactory factory) = 0;
    /// True: frames are written at once on the calling thread, not handed to
    /// the background writer.
    virtual void SetSynchronousSave(bool synchronous) = 0;

protected:
    virtual ~IDataOutputable();
};

} // namespace Orvane::PhotoCore

#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
class ioPath;
}

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

/// The background of an image whose foreground was cut out.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreBackground
{
public:
    IPhotoCoreBackground() = default;
    IPhotoCoreBackground(const IPhotoCoreBackground&) = default;
    IPhotoCoreBackground& operator=(const IPhotoCoreBackground&) = default;

    /// Flattens the foreground into the image as a new undo step and hides
    /// the foreground shape.
    virtual void MergeForeground() = 0;
    /// The background image of the file, loaded once and kept.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath& file) = 0;

protected:
    virtual ~IPhotoCoreBackground();
};

} // namespace Orvane::PhotoCore

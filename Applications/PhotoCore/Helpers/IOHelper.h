#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace Orvane {

namespace Core {
class PerformanceTimer;
}

namespace Proc {
class ICoreFactories;
class IDataVideo;
class IImageMetadata;
} // namespace Proc

namespace PhotoCore {

class MetadataSettings;
class SettingsCore;

namespace Helpers {

/// The preparation of a freshly loaded image before anything is shown. The
/// core's load calls the steps in this order: resolution, aspect,
/// compression, resize.
class GLIMMORAPHOTOCORE_EXPORT IOHelper
{
public:
    IOHelper() = delete;

    /// Settles the print resolution: the EXIF X and Y resolution when both are
    /// whole numbers, else the file header's (BMP, JPEG), else 96; a value
    /// below 24 is taken for 96. The larger of the two, converted from
    /// centimetres when the EXIF unit says so, becomes the core settings'
    /// resolution, and the tags are written back as whole numbers per inch
    /// unit. `metadata` must be set.
    static void LoadPrepareResolution(SettingsCore& core, const ioPath& path, const std::string& codecId,
                                      const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);

    /// Makes the pixels square: a frame whose pixel aspect is n/d is stretched
    /// along the longer side of its pixels, and the larger of n and d becomes
    /// the resolution, in the core settings and the EXIF X and Y resolution.
    static void LoadPrepareAspect(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                  SettingsCore& core, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                  const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);

    /// Remembers the compression of the file for a later save: when the
    /// metadata's EXIF compression code is one that TIFF can write again, the
    /// format settings get a compression setting with its algorithm. A code
    /// that is missing, no number or not one of those changes nothing.
    static void LoadPrepareCompression(MetadataSettings& metadataSettings);

    /// Resizes the frame to the size the caller asked for: a width or height
    /// of 0 or less keeps that dimension; the other is set as given.
    static void LoadPrepareResize(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                  boost::intrusive_ptr<Proc::IDataVideo>& frame, int32_t width, int32_t height);

private:
    /// EXIF (TIFF) compression code to the TIFF save algorithm.
    static const std::map<int, std::string> s_exif2FFCompressionMapping;
};

} // namespace Helpers

} // namespace PhotoCore

} // namespace Orvane

#pragma once

#include "GlimmoraImageLoaderExport.h"

#include "ConfBridge/FrameInfo.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <variant>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IOneInputEffectVideo;
class SettingsColorspaceConverter;
} // namespace Orvane::Proc

namespace Orvane::PhotoUtil {

/// Turns an image file or an image held in memory into one frame with its
/// format description: it picks among three readers (the framework's stream
/// reader and the effect-IO readers OPENCV and RAW), turns the picture as
/// its EXIF orientation says, copies the resolution the reader found into
/// the image's metadata and converts the frame to the caller's pixel formats.
///
/// A camera-RAW file (an extension of the format table's RAW entry) is read
/// by both effect-IO readers and the larger picture wins; any other file goes
/// to the stream reader first, then OPENCV, then RAW. An image in memory goes
/// to the stream reader, and, when that fails or reads a TIFF container (the
/// container of most camera-RAW files, whose first picture is a small
/// preview), to the RAW reader too, the larger picture winning. LibRaw turns
/// the pictures it develops itself, so those are not turned again. The stream
/// reader decodes straight into the caller's pixel format where it can.
///
/// No reader decodes a picture whose declared size is beyond
/// Proc::PictureSizeLimit (500 megapixels unless the application sets
/// another limit): such a load fails at once with ImageLoaderException, its
/// text naming the size and the limit, and Proc::TagPixelLimit.
/// @code
/// PhotoUtil::ImageLoader loader(factories, timer, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true));
/// boost::intrusive_ptr<const Conf::IFormatCodecVideo> format;
/// boost::intrusive_ptr<Proc::IDataVideo> frame = loader.LoadFrame(nullptr, path, format, metadata);
/// @endcode
/// Loads run on the caller's thread. Copies share the converter effect; its
/// runs are serialised, so copies may load on different threads.
class GLIMMORAIMAGELOADER_EXPORT ImageLoader
{
public:
    /// `factories` and `timer` are not owned and must outlive the loader.
    /// The loader never writes into `timer`: its callers share one timer among
    /// all the parts they build and name its stages themselves, so a load is
    /// timed, if at all, around the call.
    /// When the converter settings list a pixel format, the loader converts
    /// every frame with them. A failure to create the converter propagates.
    ImageLoader(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                const Proc::SettingsColorspaceConverter& converterSettings);
    ImageLoader(const ImageLoader& other);
    ImageLoader& operator=(const ImageLoader&) = delete;
    ~ImageLoader();

    /// The size of the image in the file, from the container's description
    /// when the file opens as a stream (width and height exchanged when the
    /// metadata's orientation turns the picture a quarter turn), else from a
    /// full load. Throws ImageLoaderException when the full load fails.
    static Conf::FrameInfo GetFrameInfo(const Proc::ICoreFactories* factories, const ioPath& path,
                                        const boost::intrusive_ptr<Proc::IImageMetadata>& metadata);

    /// Loads the image file; a frame passed in is used instead of reading.
    /// `codec` receives the description of the frame as read. With metadata,
    /// the orientation is applied and the resolution written into it. Throws
    /// ImageLoaderException "Cannot load frame from \"<path>\"", followed by
    /// ": " and the reason when the picture is beyond the pixel limit.
    boost::intrusive_ptr<Proc::IDataVideo> LoadFrame(boost::intrusive_ptr<Proc::IDataVideo> frame, const ioPath& path,
                                                     boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec,
                                                     const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const;
    /// Loads an image held in memory (the stream reader, and the RAW reader
    /// for camera files); a frame passed in is returned as it is. Throws
    /// ImageLoaderException "Cannot load frame from blob", followed by ": "
    /// and the reason when the picture is beyond the pixel limit.
    boost::intrusive_ptr<Proc::IDataVideo> LoadFrame(boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                     const boost::intrusive_ptr<const IBlob>& blob,
                                                     boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec,
                                                     const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const;

private:
    /// Reads (or takes) the frame and converts it; `turned` tells whether
    /// the reader has already applied the orientation.
    boost::intrusive_ptr<Proc::IDataVideo> LoadFrameImpl(boost::intrusive_ptr<Proc::IDataVideo> frame,
                                                         const ioPath& path,
                                                         boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec,
                                                         const boost::intrusive_ptr<Proc::IImageMetadata>& metadata,
                                                         bool& turned) const;
    /// What one reader made of the file: its frame (empty when it failed)
    /// and the description of that frame.
    struct Attempt
    {
        std::string implementation;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
    };
    /// A file or an image held in memory.
    typedef std::variant<ioPath, boost::intrusive_ptr<const IBlob>> Source;
    /// Reads the source with one reader: Proc::ImplNames::FFMPEG names the
    /// stream reader, any other name the effect-IO reader of that
    /// implementation. A failure is logged and gives no frame; only a
    /// refusal of the pixel limit is thrown, so that no other reader tries.
    Attempt Read(const std::string& implementation, const Source& source,
                 const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const;
    boost::intrusive_ptr<Proc::IDataVideo> LoadViaEffectIO(const Source& source,
                                                           boost::intrusive_ptr<const Conf::IFormatCodecVideo>& codec,
                                                           const std::string& implName,
                                                           const boost::intrusive_ptr<Proc::IImageMetadata>& metadata) const;
    /// Of a picture an ordinary reader made and one a camera-RAW reader
    /// developed, the developed one when it is wider or higher; whichever
    /// exists when one reader failed.
    static Attempt Larger(const Attempt& ordinary, const Attempt& developed);
    void Convert(boost::intrusive_ptr<Proc::IDataVideo>& frame) const;

    const Proc::ICoreFactories* m_factories;
    Core::PerformanceTimer& m_timer;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
    /// The converter's settings, which readers that can are asked to decode
    /// into; empty when nothing is converted.
    std::shared_ptr<const Proc::SettingsColorspaceConverter> m_conversion;
    /// Serialises the runs of the converter that copies share.
    std::shared_ptr<std::mutex> m_converterLock;
};

} // namespace Orvane::PhotoUtil

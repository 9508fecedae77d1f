#pragma once

#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"
#include "XylIO/IDataInput.h"

#include <initializer_list>
#include <string>

namespace Orvane::Proc {

class SettingsColorspaceConverter;

/// Decodes a whole still-image file with the library of its format: JPEG with
/// libjpeg-turbo and PNG with libpng, both reading the file as they decode and
/// writing the frame's own rows; TIFF with libtiff where OpenCV would alter
/// the picture (unassociated alpha); every other picture with OpenCV's codecs.
/// Frames are 8-bit grey, BGR or BGRA as stored (deeper samples scaled to 8
/// bits, alpha straight), never turned by an orientation the file records,
/// time 0, duration 1,000,000.
class StillImageDecoder
{
public:
    /// What the caller asks of the picture.
    struct Request
    {
        /// The conversion the caller runs on every frame; null for none. A
        /// decoder that can write the format this conversion would give the
        /// picture writes it directly, so that the conversion passes the frame
        /// unchanged: the picture is the same either way, one pass cheaper.
        const SettingsColorspaceConverter* conversion = nullptr;
        uint32_t aspectX = 1;
        uint32_t aspectY = 1;

        /// The format to write a picture whose own format is `natural` (grey,
        /// BGR or BGRA) in: the conversion's choice when the decoder can write
        /// it (`writable`) and no alpha of the picture is at stake, else
        /// `natural`.
        PixFmt Choose(PixFmt natural, std::initializer_list<PixFmt> writable) const;
    };

    /// The picture of the image file the input holds, read from its start.
    /// Throws DecoderException "Cannot decode image" (TagCodecID `codecId`)
    /// when the input holds no picture it decodes; before decoding anything,
    /// the refusal of CheckSize when the declared size is beyond the limit.
    static boost::intrusive_ptr<IDataVideo> Decode(Core::IDataInput& input, const std::string& codecId,
                                                   const Request& request);

    /// Throws DecoderException with PictureSizeLimit's text and TagPixelLimit
    /// when a picture of this size may not be decoded.
    static void CheckSize(uint64_t width, uint64_t height, const std::string& codecId);
    /// Throws DecoderException "Cannot decode image: <detail>".
    [[noreturn]] static void Fail(const std::string& detail, const std::string& codecId);

    StillImageDecoder() = delete;
};

} // namespace Orvane::Proc

#pragma once

#include <string>

namespace Orvane::Proc {

/// Implementation names: the keys under which implementations of one effect
/// class id, or decoders of one codec id, are registered and requested.
struct ImplNames
{
    /// Asks for the first implementation known for a class id.
    inline static const std::string DEFAULT{"DEFAULT"};
    /// The processing framework's own effects and image codecs.
    inline static const std::string FFMPEG{"FFMPEG_IMPL"};
    /// The system's photo effects.
    inline static const std::string ORVANE{"ORVANE_IMPL"};
    /// The stock-content effects.
    inline static const std::string STOCK{"STOCK_IMPL"};
    /// Implementations that run on the graphics device; their frames are
    /// uploaded before and downloaded after.
    inline static const std::string OGL{"OGL_IMPL"};
    /// The camera-RAW decoder.
    inline static const std::string LIBRAW{"LIBRAW_IMPL"};

    ImplNames() = delete;
};

} // namespace Orvane::Proc

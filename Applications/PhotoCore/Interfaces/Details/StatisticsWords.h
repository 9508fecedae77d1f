#pragma once

#include <string>

namespace Orvane::PhotoCore {

/// The words from which several statistics constants and tool names are made:
/// every constant of one word copies it, so they always agree.
struct StatisticsWords
{
    static const std::string ADJUST;
    static const std::string ALBUM;
    static const std::string AUTO;
    static const std::string BORDER;
    static const std::string BRUSH;
    static const std::string COLLAGE;
    static const std::string COLOUR;
    static const std::string COPYPASTE;
    static const std::string CROP;
    static const std::string DELETE;
    static const std::string FRAME;
    static const std::string MANUAL;
    static const std::string PRESET_ID;
    static const std::string RESIZE;
    static const std::string ROTATE;
    static const std::string TEXT;
    static const std::string TRANSFORMCROP;
};

} // namespace Orvane::PhotoCore

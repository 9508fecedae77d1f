#pragma once

#include "SettingsGlimmoraExport.h"

#include <string>

namespace Orvane::Proc {

/// Implementation names under which the photo modules' effect implementations
/// are registered with the effect factory and requested from it. Inline, like
/// the class ids, so that static initialisers of any library may read them.
class SETTINGSGLIMMORA_EXPORT ImplPhotoNames
{
public:
    inline static const std::string DLIB{"DLIB"};
    inline static const std::string GMIC{"GMIC"};
    inline static const std::string IMAGEMAGICK{"IMAGEMAGICK_IMPL"};
    inline static const std::string ITK{"ITK_IMPL"};
    inline static const std::string NN{"NN"};
    inline static const std::string OPENCV{"OPENCV_IMPL"};
    inline static const std::string RAW{"RAW"};

    ImplPhotoNames() = delete;
};

} // namespace Orvane::Proc

#pragma once

#include "GlimmoraNeuralExport.h"

#include <string>

namespace Orvane::Proc::Neural {

/// The JSON resource files that ship with the program beside the neural
/// library's models.
/// @code
/// PhotoUtil::Config::SimplePropertyConfig tags(ioPath(Resource::GetName(Resource::AutoTag)));
/// @endcode
class GLIMMORANEURAL_EXPORT Resource
{
public:
    /// The auto-tag vocabulary, "AutoTag.json".
    inline static const std::string AutoTag{"AutoTag"};

    /// The UTF-8 path of the resource's file: the application folder joined
    /// with the name and ".json". The name is used as it is, and the file
    /// system is not asked whether the file exists.
    static std::string GetName(const std::string& name);

    Resource& operator=(const Resource&) = default;
    Resource& operator=(Resource&&) = default;
};

} // namespace Orvane::Proc::Neural

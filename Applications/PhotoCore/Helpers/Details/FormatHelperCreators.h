#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Orvane {

class IBlob;

namespace PhotoCore::Helpers {

class FormatHelper;

/// The creators of the format helpers by codec id, one map for helpers over
/// encoded bytes and one for helpers reading a file; built when the library
/// loads and only read afterwards. A creator throws when the bytes or the file
/// are not of its format.
typedef std::map<std::string, std::function<std::unique_ptr<FormatHelper>(const boost::intrusive_ptr<IBlob>&)>>
    FormatHelperCreatorsFromBlob;
typedef std::map<std::string, std::function<std::unique_ptr<FormatHelper>(const ioPath&)>> FormatHelperCreatorsFromPath;

GLIMMORAPHOTOCORE_EXPORT const FormatHelperCreatorsFromBlob& GetFormatHelperCreatorsFromBlob();
GLIMMORAPHOTOCORE_EXPORT const FormatHelperCreatorsFromPath& GetFormatHelperCreatorsFromPath();

} // namespace PhotoCore::Helpers

} // namespace Orvane

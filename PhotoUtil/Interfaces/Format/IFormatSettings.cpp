#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"

#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <algorithm>
#include <functional>
#include <map>

namespace Orvane::PhotoUtil {

namespace {

typedef std::function<boost::intrusive_ptr<IFormatSettings>()> Creator;

// The creators by class id. Built on first use, so that it is complete
// whenever it is read, even from another library's static initialisation.
const std::map<std::string, Creator>& Creators()
{
    static const std::map<std::string, Creator> creators{
        {CompressionSettings::CLASS_ID, &CompressionSettings::CreateBase},
        {JpegFormatSettings::CLASS_ID, &JpegFormatSettings::CreateBase},
        {TiffFormatSettings::CLASS_ID, &TiffFormatSettings::CreateBase},
    };
    return creators;
}

} // namespace

IFormatSettings::IFormatSettings() = default;
IFormatSettings::IFormatSettings(const IFormatSettings&) = default;
IFormatSettings::IFormatSettings(IFormatSettings&&) noexcept = default;
IFormatSettings& IFormatSettings::operator=(const IFormatSettings&) = default;
IFormatSettings& IFormatSettings::operator=(IFormatSettings&&) noexcept = default;
IFormatSettings::~IFormatSettings() = default;

bool IFormatSettings::CopyFromReplacement(const boost::intrusive_ptr<IFormatSettings>&)
{
    return false;
}

bool IFormatSettings::operator!=(const IFormatSettings& other) const
{
    return !(*this == other);
}

boost::intrusive_ptr<IFormatSettings> IFormatSettings::CreateFormatSettings(const std::string& classId)
{
    const std::map<std::string, Creator>& creators = Creators();
    const auto found = creators.lower_bound(classId);
    if (found == creators.end() || found->first != classId)
        BOOST_THROW_EXCEPTION(PhotoUtilException() << TagDescription("Unknown Format Setting type (" + classId + ")!")
                                                   << TagCallStack(GetCallStack()));
    return found->second();
}

std::vector<boost::intrusive_ptr<IFormatSettings>>
IFormatSettings::CloneSettings(const std::vector<boost::intrusive_ptr<IFormatSettings>>& settings)
{
    std::vector<boost::intrusive_ptr<IFormatSettings>> clones;
    clones.reserve(settings.size());
    for (const boost::intrusive_ptr<IFormatSettings>& setting : settings)
        clones.push_back(setting->Clone());
    return clones;
}

void IFormatSettings::SetFormatSetting(std::vector<boost::intrusive_ptr<IFormatSettings>>& settings,
                                       const boost::intrusive_ptr<IFormatSettings>& setting)
{
    const std::string& classId = setting->GetClassId();
    const auto same = std::find_if(
        settings.begin(), settings.end(),
        [&classId](const boost::intrusive_ptr<IFormatSettings>& element) { return element->GetClassId() == classId; });
    if (same != settings.end())
        *same = setting;
    else
        settings.push_back(setting);
}

} // namespace Orvane::PhotoUtil

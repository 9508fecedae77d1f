#include "Applications/PhotoCore/Helpers/FormatHelper.h"

#include "Applications/PhotoCore/Helpers/Details/FormatHelperCreators.h"
#include "ProcBridge/IBlob.h"
#include "XylException/Exception.h"

#include <glog/logging.h>

namespace Orvane::PhotoCore::Helpers {

namespace {

constexpr int32_t DEFAULT_RESOLUTION = 96;
/// Lower than any print resolution: readers take it for "none given".
constexpr int32_t NO_RESOLUTION = 1;

/// Runs a creator; a failure is logged with `prefix` in front and gives a
/// plain helper, so that neither opening nor saving fails over a header.
template <typename Creators, typename Source>
std::unique_ptr<FormatHelper> CreateFrom(const Creators& creators, const std::string& codecId, const Source& source,
                                         const std::string& prefix)
{
    const auto it = creators.find(codecId);
    if (it == creators.end())
        return std::make_unique<FormatHelper>();
    try {
        return it->second(source);
    } catch (const Exception& e) {
        const std::string* description = boost::get_error_info<TagDescription>(e);
        LOG(WARNING) << prefix << (description ? *description : std::string("Unknown exception"));
    } catch (const std::exception& e) {
        LOG(WARNING) << prefix << e.what();
    } catch (...) {
        LOG(WARNING) << prefix << "Unknown IO error";
    }
    return std::make_unique<FormatHelper>();
}

} // namespace

std::unique_ptr<FormatHelper> FormatHelper::Create(const std::string& codecId, const boost::intrusive_ptr<IBlob>& data)
{
    return CreateFrom(GetFormatHelperCreatorsFromBlob(), codecId, data, std::string());
}

std::unique_ptr<FormatHelper> FormatHelper::Create(const std::string& codecId, const ioPath& path)
{
    return CreateFrom(GetFormatHelperCreatorsFromPath(), codecId, path, path.utf8string() + ": ");
}

FormatHelper::FormatHelper() : m_resolution(DEFAULT_RESOLUTION, NO_RESOLUTION)
{
}

FormatHelper::FormatHelper(const boost::intrusive_ptr<IBlob>& data)
    : m_resolution(DEFAULT_RESOLUTION, NO_RESOLUTION), m_data(data)
{
}

FormatHelper::~FormatHelper() = default;

const FormatHelper::Resolution& FormatHelper::GetResolution() const
{
    return m_resolution;
}

void FormatHelper::SetResolution(int32_t x, int32_t y)
{
    m_resolution = Resolution(x, y);
}

} // namespace Orvane::PhotoCore::Helpers

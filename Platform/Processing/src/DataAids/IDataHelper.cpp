#include "DataAids/IDataHelper.h"

#include "DataAids/IPreset.h"

#include "ConfBridge/IFormatCodec.h"
#include "MediaKinds/MediaType.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <charconv>
#include <stdexcept>

namespace Orvane::Conf {

namespace {

[[noreturn]] void ThrowUnreadable(const std::string& text, const std::string& why)
{
    boost::throw_exception(Proc::ProcException()
                           << TagDescription("Cannot read the codec description \"" + text + "\": " + why)
                           << TagCallStack(GetCallStack()));
}

/// A tree made once from a preset text.
class DataHelper final : public IDataHelper
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    explicit DataHelper(Core::Property property) : m_property(std::move(property)) {}

    Core::Property GetProperty() const override { return m_property; }

private:
    ~DataHelper() override = default;

    RefCountImpl m_refCount;
    const Core::Property m_property;
};

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Core::Property ReadVideoCodec(const std::string& text)
{
    Core::Property tree;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string part = Trimmed(text.substr(start, end - start));
        if (first) {
            if (part.empty())
                ThrowUnreadable(text, "no codec id");
            tree.SetChild(IFormatCodec::TAG_CODEC_ID, part);
            tree.SetChild(IFormatCodec::TAG_MEDIA_TYPE, static_cast<int64_t>(MEDIA_TYPE_VIDEO));
            first = false;
        } else {
            const size_t equals = part.find('=');
            if (equals == std::string::npos || equals == 0)
                ThrowUnreadable(text, "an option is not name=value");
            const std::string name = Trimmed(part.substr(0, equals));
            const std::string value = Trimmed(part.substr(equals + 1));
            int64_t number = 0;
            const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
            if (!value.empty() && parsed.ec == std::errc() && parsed.ptr == value.data() + value.size())
                tree.SetChild(name, number);
            else
                tree.SetChild(name, value);
        }
        start = end + 1;
    }
    return tree;
}

} // namespace

IDataHelper::~IDataHelper() = default;

boost::intrusive_ptr<IDataHelper> CreateDataHelper(const std::string& key, const std::string& text)
{
    if (key != IPreset::KEY_FILTER_VIDEO_CODEC)
        throw std::invalid_argument("Unknown preset key: " + key);
    return boost::intrusive_ptr<IDataHelper>(new DataHelper(ReadVideoCodec(text)));
}

} // namespace Orvane::Conf

#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"

#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylException/Exception.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvane::PhotoUtil {

struct SerializerString::Impl
{
    explicit Impl(std::string* targetText) : target(targetText), root(std::string("data")) {}

    std::string* target;
    Core::Property root;
    boost::intrusive_ptr<ISerializer> serializer;
};

boost::intrusive_ptr<ISerializer> SerializerString::Create(std::string& text)
{
    auto impl = std::make_unique<Impl>(&text);
    if (!text.empty())
        Core::PropertySerializer::Deserialize(impl->root, Core::DataInputString::Create(&text), true);
    impl->serializer = SerializerProperty::Create(impl->root);
    return boost::intrusive_ptr<ISerializer>(new SerializerString(std::move(impl)));
}

boost::intrusive_ptr<ISerializer> SerializerString::Create(const std::string& text)
{
    auto impl = std::make_unique<Impl>(nullptr);
    Core::PropertySerializer::Deserialize(impl->root, Core::DataInputString::Create(&text), true);
    impl->serializer = SerializerProperty::Create(impl->root);
    return boost::intrusive_ptr<ISerializer>(new SerializerString(std::move(impl)));
}

SerializerString::SerializerString(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    SetSerializer(m_impl->serializer);
}

SerializerString::~SerializerString()
{
    // Decided on the string's state now, not at creation: a caller that emptied
    // its string meanwhile gets it written.
    if (m_impl->target && m_impl->target->empty())
        WriteTarget();
    SetSerializer(nullptr);
    m_impl.reset();
}

void SerializerString::WriteTarget() noexcept
{
    try {
        // Written aside first, so that a failure never leaves half a text in
        // the caller's string.
        std::string text;
        Core::IDataOutputPtr output = Core::DataOutputString::Create(&text);
        Core::PropertySerializer::Serialize(m_impl->root, output, true);
        if (!output->Close()) {
            LOG(ERROR) << "Cannot write the serialised text";
            return;
        }
        output.reset();
        m_impl->target->swap(text);
    } catch (const std::exception& e) {
        LOG(ERROR) << "Cannot write the serialised text: " << GetExceptionDescription(e);
    } catch (...) {
        LOG(ERROR) << "Cannot write the serialised text: " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Orvane::PhotoUtil

// Painter settings come back from session files and masks' records, which a
// user can hand us: a stored painter node ({"Painter": {"name": class id,
// "data": keys}}) must end in a refused or a successful read, never in a
// crash or a hang. A read is refused only with the documented failures: a
// malformed tree or a value of the wrong kind (Core::CoreException), an
// unknown class id of the painter or of an effect it holds
// (PhotoCore::PhotoCoreException). Settings that were read must write out
// and read back into a new object of their class to the very same text.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Fuzz/FuzzJson.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/JsonException.h"
#include "XylProperty/PropertySerializer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Orvane;

namespace {
const std::string kKey = "Painter";

/// The settings stored under the key, or null when the read is refused.
boost::intrusive_ptr<PhotoCore::ISettingsPainter> Read(Core::Property& node)
{
    try {
        const auto serializer = PhotoUtil::SerializerProperty::Create(node);
        const auto child = static_cast<const PhotoUtil::ISerializer&>(*serializer).GetChild(kKey);
        if (!child)
            return nullptr;
        auto settings = PhotoCore::ISettingsPainter::CreatePainterSettings(child->GetName());
        static_cast<const PhotoUtil::ISerializer&>(*serializer).Get(kKey, *settings);
        return settings;
    } catch (const Core::CoreException&) {
    } catch (const PhotoCore::PhotoCoreException&) {
    }
    return nullptr;
}

/// The JSON text of the node holding the settings, as a session stores it.
std::string Write(const PhotoCore::ISettingsPainter& settings)
{
    Core::Property node("root");
    PhotoUtil::SerializerProperty::Create(node)->Set(kKey, settings);
    std::string text;
    Core::PropertySerializer::Serialize(node, Core::DataOutputString::Create(&text), false);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Core::Property node("root");
    if (!Testing::ReadFuzzJson(data, size, node))
        return 0;
    const auto settings = Read(node);
    if (!settings)
        return 0;
    (void)settings->Clone();

    std::string first;
    try {
        first = Write(*settings);
    } catch (const Core::JsonException&) {
        return 0; // written with one more level than the reader takes
    }
    Core::Property again("root");
    Core::PropertySerializer::Deserialize(again, Core::DataInputString::Create(&first), false);
    const auto reread = Read(again);
    const std::string second = reread ? Write(*reread) : std::string();
    if (first != second) {
        std::fprintf(stderr, "Round trip changed the settings:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}

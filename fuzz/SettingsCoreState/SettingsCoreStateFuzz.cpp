// Editing states come back from session and project files the user can hand
// us: any JSON must end in a read state or a reported failure (an exception),
// never in a crash, a hang or a huge allocation; and a state that was read
// must write out and read back without failing, to the same stored form.
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Fuzz/FuzzJson.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

using namespace Orvane;

namespace {
bool Read(Core::Property& root, PhotoCore::SettingsCore& state)
{
    try {
        state.Deserialize(PhotoUtil::SerializerProperty::Create(root));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Write(const PhotoCore::SettingsCore& state)
{
    Core::Property root("data");
    state.Serialize(PhotoUtil::SerializerProperty::Create(root));
    std::string text;
    Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), false);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Core::Property root("data");
    if (!Testing::ReadFuzzJson(data, size, root))
        return 0;
    PhotoCore::SettingsCore state;
    if (!Read(root, state))
        return 0;

    const std::string first = Write(state);
    Core::Property written("data");
    if (!Testing::ReadFuzzJson(reinterpret_cast<const uint8_t*>(first.data()), first.size(), written))
        std::abort();
    PhotoCore::SettingsCore again;
    if (!Read(written, again))
        std::abort();
    const std::string second = Write(again);
    if (first != second) {
        std::fprintf(stderr, "Reading the state back changed it:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}

// Effect lists come from session and project files the user can hand us: any
// JSON must end in a read list or a reported failure (an exception), never in
// a crash, a hang or a huge allocation; and a list that was read must write
// out and read back without failing, to the same stored form.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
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
#include <vector>

using namespace Orvane;

namespace {
using EffectList = std::vector<boost::intrusive_ptr<PhotoCore::IEffectSettings>>;

const std::string KEY = "effects";

bool Read(Core::Property& root, EffectList& list)
{
    try {
        PhotoCore::EffectSettings::Deserialize(PhotoUtil::SerializerProperty::Create(root), KEY, list);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Text(const Core::Property& root)
{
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
    EffectList list;
    if (!Read(root, list))
        return 0;

    Core::Property written("data");
    PhotoCore::EffectSettings::Serialize(PhotoUtil::SerializerProperty::Create(written), KEY, list);
    EffectList again;
    if (!Read(written, again) || again.size() != list.size())
        std::abort();
    // What was read once is what is stored: reading it back and writing it
    // again changes nothing.
    Core::Property rewritten("data");
    PhotoCore::EffectSettings::Serialize(PhotoUtil::SerializerProperty::Create(rewritten), KEY, again);
    const std::string first = Text(written);
    const std::string second = Text(rewritten);
    if (first != second) {
        std::fprintf(stderr, "Reading the list back changed it:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}

// A stored effect list from outside JSON, as sessions, project archives and
// presets hold them: every effect is created by the class id the data names
// and reads its own form. Reading may fail with an exception, never crash;
// an effect list that was read must write out, read back and write out again
// to the same text.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylIO/DataInputMemory.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/PropertySerializer.h"

#include <glog/logging.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

typedef std::vector<boost::intrusive_ptr<PhotoCore::IEffectSettings>> Effects;

const std::string kKey = PhotoCore::IEffectSettings::EFFECTS;

Effects Read(Core::Property& root)
{
    Effects effects;
    PhotoCore::EffectSettings::Deserialize(PhotoUtil::SerializerProperty::Create(root), kKey, effects);
    return effects;
}

std::string Write(const Effects& effects)
{
    Core::Property root("data");
    PhotoCore::EffectSettings::Serialize(PhotoUtil::SerializerProperty::Create(root), kKey, effects);
    std::string text;
    Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), false);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        FLAGS_minloglevel = google::GLOG_FATAL;
        return true;
    }();
    (void)quiet;
    Core::Property root("data");
    Effects effects;
    try {
        Core::PropertySerializer::Deserialize(root, Core::DataInputMemory::Create(data, size), false);
        effects = Read(root);
    } catch (const std::exception&) {
        return 0;
    }
    const std::string first = Write(effects);
    Core::Property again("data");
    Core::PropertySerializer::Deserialize(again, Core::DataInputString::Create(&first), false);
    const std::string second = Write(Read(again));
    if (first != second) {
        std::fprintf(stderr, "Round trip changed the list:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}

// Effect lists come from session and project files the user can hand us: any
// JSON must end in a read list or a reported failure (an exception), never in
// a crash, a hang or a huge allocation; and a list that was read must write
// out and read back without failing.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylIO/DataInputMemory.h"
#include "XylProperty/Property.h"
#include "XylProperty/PropertySerializer.h"

#include <glog/logging.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        FLAGS_minloglevel = google::GLOG_FATAL;
        return true;
    }();
    (void)quiet;
    Core::Property root("data");
    try {
        Core::PropertySerializer::Deserialize(root, Core::DataInputMemory::Create(data, size), false);
    } catch (const std::exception&) {
        return 0;
    }
    EffectList list;
    if (!Read(root, list))
        return 0;

    Core::Property written("data");
    PhotoCore::EffectSettings::Serialize(PhotoUtil::SerializerProperty::Create(written), KEY, list);
    EffectList again;
    if (!Read(written, again) || again.size() != list.size())
        std::abort();
    return 0;
}

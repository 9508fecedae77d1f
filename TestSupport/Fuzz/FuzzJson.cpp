#include "TestSupport/Fuzz/FuzzJson.h"

#include "XylIO/DataInputMemory.h"
#include "XylIO/JsonException.h"
#include "XylProperty/PropertySerializer.h"

namespace Orvane::Testing {

bool ReadFuzzJson(const uint8_t* data, size_t size, Core::Property& root)
{
    try {
        Core::PropertySerializer::Deserialize(root, Core::DataInputMemory::Create(data, size), false);
        return true;
    } catch (const Core::JsonException&) {
        return false;
    }
}

} // namespace Orvane::Testing

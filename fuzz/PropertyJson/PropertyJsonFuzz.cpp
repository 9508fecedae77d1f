// Outside JSON into a property tree, in both modes. Malformed input must end
// in Core::JsonException; a tree that was read must write out and read back
// to the same text.
#include "XylIO/DataInputMemory.h"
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
std::string Write(const Core::Property& root, bool wrapRoot)
{
    std::string text;
    Core::PropertySerializer::Serialize(root, Core::DataOutputString::Create(&text), wrapRoot);
    return text;
}

void Check(const uint8_t* data, size_t size, bool wrapRoot)
{
    Core::Property root("data");
    try {
        Core::PropertySerializer::Deserialize(root, Core::DataInputMemory::Create(data, size), wrapRoot);
    } catch (const Core::JsonException&) {
        return;
    }
    std::string first;
    try {
        first = Write(root, wrapRoot);
    } catch (const Core::JsonException&) {
        return; // an empty node at the depth limit needs one level more as {}
    }
    Core::Property again("data");
    Core::PropertySerializer::Deserialize(again, Core::DataInputString::Create(&first), wrapRoot);
    const std::string second = Write(again, wrapRoot);
    if (first != second) {
        std::fprintf(stderr, "Round trip changed the text:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Check(data, size, false);
    Check(data, size, true);
    return 0;
}

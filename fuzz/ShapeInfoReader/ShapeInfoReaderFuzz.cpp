// Shapes come back from session files and from the editor's clipboard data,
// which a user can hand us: a stored shape node ({"name": class id, "data":
// keys}, groups holding further such nodes) must end in a refused or a
// successful read, never in a crash, a hang or unbounded recursion. A read is
// refused only with the documented failures: a malformed tree or a value of
// the wrong kind (Core::CoreException), an unknown class id or groups nested
// too deep (PhotoCore::PhotoCoreException), a collage cell that is no number
// (std::invalid_argument, std::out_of_range). A shape that was read must
// survive the image's geometry, and write out and read back to the very same
// text.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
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
#include <map>
#include <stdexcept>
#include <string>

using namespace Orvane;

namespace {
/// Reads a shape from a stored node; false when the read is refused.
bool Read(Core::Property& node, PhotoCore::ShapeInfo& shape)
{
    try {
        shape.Deserialize(PhotoUtil::SerializerProperty::Create(node));
        return true;
    } catch (const Core::CoreException&) {
    } catch (const PhotoCore::PhotoCoreException&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return false;
}

/// The JSON text of the shape's node, as a session stores it.
std::string Write(const PhotoCore::ShapeInfo& shape)
{
    Core::Property node("shape");
    node.SetChild("name", shape.GetClassId());
    node.SetChild("data");
    shape.Serialize(PhotoUtil::SerializerProperty::Create(node));
    std::string text;
    Core::PropertySerializer::Serialize(node, Core::DataOutputString::Create(&text), false);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Core::Property node("shape");
    if (!Testing::ReadFuzzJson(data, size, node))
        return 0;
    PhotoCore::ShapeInfo shape;
    if (!Read(node, shape))
        return 0;

    const Conf::FrameInfo frame(640, 480);
    (void)shape.Crop(frame, PhotoCore::ROI(10, 20, 320, 240));
    (void)shape.Resize(frame, Conf::FrameInfo(1280, 200));
    (void)shape.Transpose(frame, Proc::SettingsEffectTranspose(90));
    (void)(shape == PhotoCore::ShapeInfo(shape.GetImpl()));
    std::map<std::string, std::string> params;
    shape->FillStatisticsParams(params);

    std::string first;
    try {
        first = Write(shape);
    } catch (const Core::JsonException&) {
        return 0; // written with one more level than the reader takes
    }
    Core::Property again("shape");
    Core::PropertySerializer::Deserialize(again, Core::DataInputString::Create(&first), false);
    PhotoCore::ShapeInfo reread;
    reread.Deserialize(PhotoUtil::SerializerProperty::Create(again));
    const std::string second = Write(reread);
    if (first != second) {
        std::fprintf(stderr, "Round trip changed the shape:\n%s\n----\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}

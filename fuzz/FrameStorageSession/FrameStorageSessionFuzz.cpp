// The frame and background lists of a session come back from files the user
// can hand us: any JSON must end in restored lists or a reported failure,
// never in a crash, a read outside the storage folder or a frame that does
// not match its file. The folder holds one real frame file, "frame-a".
#include "Applications/PhotoCore/Undo/BackgroundStorage.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "ConfBridge/FrameInfo.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "TestSupport/Fuzz/FuzzFolder.h"
#include "TestSupport/Fuzz/FuzzJson.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

using namespace Orvane;

namespace {

const Testing::TestCoreFactories& Factories()
{
    static const Testing::TestCoreFactories factories;
    return factories;
}

/// A folder with one frame file, made once per run and removed at its end.
const ioPath& Folder()
{
    static const Testing::FuzzFolder folder("frame-session", [](const ioPath& path) {
        PhotoCore::FrameStorage writer(&Factories(), path, [] { return std::string("frame-a"); });
        writer.AddFrame(Testing::TestFrames::Make(PIX_FMT_RGB24, 3, 2));
        Core::Property session("session");
        writer.Serialize(PhotoUtil::SerializerProperty::Create(session));
    });
    return folder.Path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ioPath& folder = Folder();
    Core::Property root("data");
    if (!Testing::ReadFuzzJson(data, size, root))
        return 0;
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> session = PhotoUtil::SerializerProperty::Create(root);

    PhotoCore::FrameStorage frames(&Factories(), folder, nullptr);
    PhotoCore::BackgroundStorage backgrounds(&Factories(), &frames);
    try {
        if (const auto stored = session->GetChild("Frames"))
            frames.Deserialize(stored);
        if (const auto stored = session->GetChild("Background"))
            backgrounds.Deserialize(stored);
    } catch (const std::exception&) {
    }
    if (backgrounds.GetMaxFrameIndex() >= static_cast<int32_t>(frames.GetCount()))
        std::abort();
    for (uint32_t index = 0; index < frames.GetCount(); ++index) {
        try {
            const auto frame = frames.GetFrame(index);
            // A frame read back is the one in the file, whatever the session claims.
            if (frame && (frame->GetFrameInfo().width != 3 || frame->GetFrameInfo().height != 2))
                std::abort();
        } catch (const std::exception&) {
        }
    }
    return 0;
}

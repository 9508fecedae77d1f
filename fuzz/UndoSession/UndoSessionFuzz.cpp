// The undo history of a session comes back from a file the user can hand us:
// any JSON must end in a restored history or a reported failure, and a
// restored history must answer, undo and redo without a crash. The folder
// holds the frame files of a real history: three steps, a selection on the
// second, two shapes.
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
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

PhotoCore::SettingsCore State(const std::string& package)
{
    PhotoCore::SettingsCore settings;
    settings.SettingsEffects().PackageSettings().SetPackageName(package);
    return settings;
}

/// The history of the seed "three-steps.json": three steps, a selection on
/// the second, two shapes.
void WriteHistory(const ioPath& folder)
{
    int names = 0;
    const auto writer =
        PhotoCore::IPhotoCoreUndo::Create(&Factories(), folder, [&] { return "frame-" + std::to_string(names++); });
    for (uint8_t i = 0; i < 3; ++i) {
        writer->AddStep(State(i == 0 ? "valEffectSettingsPackageNameReset" : "step"),
                        Testing::TestFrames::Make(PIX_FMT_RGB24, 6, 4), nullptr, PhotoCore::MaskInfo());
        if (i == 1)
            writer->PushMask(Testing::TestFrames::Make(PIX_FMT_GRAY8, 6, 4),
                             PhotoCore::MaskInfo(Proc::CropInfo(1, 4, 1, 3), PhotoCore::MaskInfo::MaskInfoEx()));
    }
    writer->ApplyShape(PhotoCore::ShapeInfo(PhotoCore::RectangleInfo::Create(PhotoCore::IToolsId::ADJUST)), nullptr);
    writer->ApplyShape(PhotoCore::ShapeInfo(PhotoCore::TextInfo::Create(PhotoCore::IToolsId::TEXT)), nullptr);
    Core::Property session("Undo");
    writer->Serialize(PhotoUtil::SerializerProperty::Create(session));
}

/// A folder with the frame files "frame-0" ... of that history, made once per
/// run and removed at its end.
const ioPath& Folder()
{
    static const Testing::FuzzFolder folder("undo-session", WriteHistory);
    return folder.Path();
}

template <typename Call>
void Quietly(Call call)
{
    try {
        call();
    } catch (const std::exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ioPath& folder = Folder();
    Core::Property root("data");
    if (!Testing::ReadFuzzJson(data, size, root))
        return 0;

    // No names: the history may read the folder's files but never writes.
    const auto undo = PhotoCore::IPhotoCoreUndo::Create(&Factories(), folder, nullptr);
    try {
        undo->Deserialize(PhotoUtil::SerializerProperty::Create(root));
    } catch (const std::exception&) {
        return 0;
    }
    const uint64_t steps = undo->GetStepCount();
    if (steps > 0 && undo->GetCurrentStep() >= steps)
        std::abort();
    for (uint32_t step = 0; step < steps; ++step) {
        Quietly([&] { undo->GetStepFrame(step); });
        Quietly([&] { undo->GetStepMask(step); });
    }
    Quietly([&] { undo->HasChanges(); });
    Quietly([&] { undo->GetMaskPixelCount({}); });
    Quietly([&] { undo->GetVisibleShapes(PhotoCore::ShapeType::All); });
    for (int i = 0; i < 4; ++i)
        Quietly([&] {
            if (undo->CanUndo())
                undo->Undo();
        });
    for (int i = 0; i < 4; ++i)
        Quietly([&] {
            if (undo->CanRedo())
                undo->Redo();
        });
    Quietly([&] { undo->HasChanges(); });
    return 0;
}

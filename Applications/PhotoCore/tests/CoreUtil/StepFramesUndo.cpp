#include "Applications/PhotoCore/tests/CoreUtil/StepFramesUndo.h"

#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/IDataOutput.h"

#include <stdexcept>

namespace Orvane::PhotoCore::Fakes {

StepFramesUndo::StepFramesUndo() = default;
StepFramesUndo::~StepFramesUndo() = default;

void StepFramesUndo::NotUsed()
{
    throw std::logic_error("not used by these tests");
}

boost::intrusive_ptr<Proc::IDataVideo> StepFramesUndo::GetStepFrame(uint32_t index)
{
    ++frameRequests[index];
    const auto found = frames.find(index);
    return found == frames.end() ? nullptr : found->second;
}

boost::intrusive_ptr<Proc::IDataVideo> StepFramesUndo::GetStepMask(uint32_t index)
{
    const auto found = masks.find(index);
    return found == masks.end() ? nullptr : found->second;
}

const std::string& StepFramesUndo::GetClassId() const
{
    static const std::string id("PhotoCoreUndo");
    return id;
}

void StepFramesUndo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    std::string names;
    for (const auto& [index, frame] : frames) {
        const std::string name = "frame" + std::to_string(index) + ".raw";
        names += name + ";";
        const boost::intrusive_ptr<Core::IDataOutput> output = m_creator(ioPath("storage"), ioPath(name));
        const auto plane = frame->GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            output->Write(plane.GetOffsetPtr(0, y), plane.GetWidth());
        // As the real storage does with every frame file it writes.
        if (!output->Close())
            throw std::runtime_error("The frame output did not close");
    }
    serializer->Set("Frames", names);
}

} // namespace Orvane::PhotoCore::Fakes

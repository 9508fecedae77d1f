// Outside bytes as a raw frame record, as a project archive hands one over.
// The reader must refuse a record whose pixels are not there before it
// allocates a frame, fail only with PhotoCoreException, and a frame it gives
// must write back the record that was read.
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreUtil/RawDataVideoStorage.h"
#include "CoreRegistry/RegistryCoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "XylIO/DataInputMemory.h"
#include "XylIO/DataOutputString.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Core::RegistryCoreFactories factories;
    const boost::intrusive_ptr<Core::IDataInput> input = Core::DataInputMemory::Create(data, size);
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    try {
        PhotoCore::CoreUtil::LoadRawFrame(&factories, frame, input);
    } catch (const PhotoCore::PhotoCoreException&) {
        if (frame)
            std::abort(); // every check comes before the frame, and memory inputs never fail mid-way
        return 0;
    }
    std::string record;
    PhotoCore::CoreUtil::SaveRawFrame(frame, Core::DataOutputString::Create(&record));
    // The same record again, but for the pixel aspect (bytes 12 to 19), which
    // the framework keeps in lowest terms.
    const char* bytes = reinterpret_cast<const char*>(data);
    if (record.size() != input->GetPosition() || record.compare(0, 12, bytes, 12) != 0
        || record.compare(20, record.size() - 20, bytes + 20, record.size() - 20) != 0)
        std::abort();
    return 0;
}

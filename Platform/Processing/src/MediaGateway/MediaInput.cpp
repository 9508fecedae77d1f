#include "Platform/Processing/src/MediaGateway/MediaInput.h"

#include "XylIO/DataInputFile.h"
#include "XylIO/DataInputMemory.h"

namespace Orvane::Proc {

boost::intrusive_ptr<MediaInput> MediaInput::OpenFile(const ioPath& path)
{
    return boost::intrusive_ptr<MediaInput>(new MediaInput(Core::DataInputFile::Create(path), path, nullptr));
}

boost::intrusive_ptr<MediaInput> MediaInput::OpenBlob(const boost::intrusive_ptr<const IBlob>& blob)
{
    boost::intrusive_ptr<Core::IDataInput> input =
        Core::DataInputMemory::Create(blob->GetData(), static_cast<size_t>(blob->GetSize()));
    return boost::intrusive_ptr<MediaInput>(new MediaInput(input, ioPath(), blob));
}

MediaInput::MediaInput(boost::intrusive_ptr<Core::IDataInput> input, const ioPath& path,
                       boost::intrusive_ptr<const IBlob> blob)
    : m_input(std::move(input)), m_path(path), m_blob(std::move(blob))
{
}

MediaInput::~MediaInput() = default;

int64_t MediaInput::Read(void* data, uint64_t size)
{
    return m_input->Read(data, size);
}

uint64_t MediaInput::GetSize() const
{
    return m_input->GetSize();
}

uint64_t MediaInput::GetPosition() const
{
    return m_input->GetPosition();
}

void MediaInput::Seek(int64_t offset, Core::SeekOrigin origin)
{
    m_input->Seek(offset, origin);
}

bool MediaInput::IsEOF() const
{
    return m_input->IsEOF();
}

ioPath MediaInput::GetPath() const
{
    return m_path;
}

} // namespace Orvane::Proc

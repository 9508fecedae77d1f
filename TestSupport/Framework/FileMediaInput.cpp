#include "TestSupport/Framework/FileMediaInput.h"

#include "XylIO/DataInputFile.h"

namespace Orvane::Testing {

boost::intrusive_ptr<Proc::IMediaInput> FileMediaInput::Create(const ioPath& path)
{
    return boost::intrusive_ptr<Proc::IMediaInput>(new FileMediaInput(path));
}

FileMediaInput::FileMediaInput(const ioPath& path) : m_path(path)
{
    if (!path.empty())
        m_file = Core::DataInputFile::Create(path);
}

FileMediaInput::~FileMediaInput() = default;

int64_t FileMediaInput::Read(void* data, uint64_t size)
{
    return m_file ? m_file->Read(data, size) : 0;
}

uint64_t FileMediaInput::GetSize() const
{
    return m_file ? m_file->GetSize() : 0;
}

uint64_t FileMediaInput::GetPosition() const
{
    return m_file ? m_file->GetPosition() : 0;
}

void FileMediaInput::Seek(int64_t offset, Core::SeekOrigin origin)
{
    if (m_file)
        m_file->Seek(offset, origin);
}

bool FileMediaInput::IsEOF() const
{
    return m_file ? m_file->IsEOF() : true;
}

} // namespace Orvane::Testing

#include "Proc/Effects/Interfaces/SaveFrameToFile.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "CoreRegistry/CoreRegistry.h"
#include "DataAids/IDataBlob.h"
#include "DataAids/IDataHelper.h"
#include "DataAids/IEncodingStream.h"
#include "DataAids/IPreset.h"
#include "DataAids/StreamOneFrameVideo.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/ProcException.h"
#include "XylException/Exception.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/CoreException.h"
#include "XylIO/DataOutputFile.h"
#include "XylIO/IDataOutput.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Proc {

namespace {

/// Writes into an existing device or pipe, which cannot be replaced by a
/// renamed file.
bool WriteInPlace(const ioPath& path, const uint8_t* data, uint64_t size)
{
    const int fd = ::open(path.native().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        LOG(ERROR) << "Cannot open " << path.utf8string() << ": " << std::strerror(errno);
        return false;
    }
    uint64_t done = 0;
    bool ok = true;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, static_cast<size_t>(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            LOG(ERROR) << "Cannot write " << path.utf8string() << ": " << std::strerror(errno);
            ok = false;
            break;
        }
        done += static_cast<uint64_t>(n);
    }
    if (::close(fd) != 0 && ok) {
        LOG(ERROR) << "Cannot write " << path.utf8string() << ": " << std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool WriteFile(const ioPath& path, const uint8_t* data, uint64_t size)
{
    struct stat existing
    {};
    if (::stat(path.native().c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode))
        return WriteInPlace(path, data, size);

    boost::intrusive_ptr<Core::IDataOutput> output;
    try {
        output = Core::DataOutputFile::Create(path);
    } catch (const Core::CoreException& e) {
        LOG(ERROR) << GetExceptionDescription(e);
        return false;
    }
    if (output->Write(data, size) != static_cast<int64_t>(size)) {
        output->Cancel();
        return false;
    }
    return output->Close();
}

} // namespace

bool SaveFrameToFile(const std::string& path, const std::string& codecDescription,
                     const boost::intrusive_ptr<IDataVideo>& frame)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
    const boost::intrusive_ptr<Conf::IDataHelper> helper =
        Conf::CreateDataHelper(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, codecDescription);
    format->SetParameters(helper->GetProperty());

    boost::intrusive_ptr<IStreamVideo> oneFrame = StreamOneFrameVideo::Create(frame);
    boost::intrusive_ptr<IEncodingStream> encoder =
        CreateEncodingStream(Core::CoreManager::Instance().GetCodecFactory(), oneFrame, format->GetParameters());
    oneFrame.reset();

    const boost::intrusive_ptr<IDataBlob> unit = encoder ? encoder->ReadData() : nullptr;
    const boost::intrusive_ptr<IBlob> blob = unit ? unit->GetBlob() : nullptr;
    if (!blob) {
        boost::throw_exception(ProcException() << TagDescription("The encoder gave no data for " + path)
                                               << TagCallStack(GetCallStack()));
    }
    return WriteFile(ioPath(path), blob->GetData(), blob->GetSize());
}

} // namespace Orvane::Proc

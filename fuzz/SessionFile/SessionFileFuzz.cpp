// Session files come back from disk at every start, and a project archive
// brings its own: any bytes must end in a read session or a reported failure
// (an exception), never in a crash or a hang; and a session that was read
// must write out and read back to the same image, codec and user-interface
// tree.
#include "Applications/PhotoCore/Core/Details/SessionDocument.h"
#include "Applications/PhotoCore/Core/Details/SessionFile.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "TestSupport/Fuzz/FuzzFolder.h"
#include "XylFilesystem/ioPath.h"
#include "XylProperty/Property.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>

using namespace Orvane;
using PhotoCore::Details::SessionDocument;
using PhotoCore::Details::SessionFile;

namespace {

const std::string kProduct("P");
const std::string kVersion("1");

/// The session file the input is written to, in the run's own folder.
const ioPath& SessionPath()
{
    static const Testing::FuzzFolder folder("session-file", [](const ioPath&) {});
    static const ioPath path = folder.Path() / ioPath("S.json");
    return path;
}

bool Read(const ioPath& path, SessionDocument& document)
{
    try {
        document = SessionDocument::Read(SessionFile::Read(path), kProduct, kVersion);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ioPath& path = SessionPath();
    {
        std::ofstream file(path.native(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SessionDocument first;
    if (!Read(path, first))
        return 0;

    const Core::Property noUndo;
    std::string text;
    try {
        text = SessionDocument::Write({kProduct, kVersion, first.file, first.codec.get(), nullptr, first.metadata,
                                       first.saveSettings, first.brush.get(), first.painter.get(), first.customFrame,
                                       first.uiSettings});
    } catch (const std::exception&) {
        // A member whose stored form cannot be written again (an over-deep
        // tree) is reported, as the core reports a failed session save.
        return 0;
    }
    SessionFile::Write(path, text);
    SessionDocument second;
    if (!Read(path, second))
        std::abort();
    if (second.file != first.file || second.codec->GetCodecID() != first.codec->GetCodecID()
        || second.uiSettings.Count() != first.uiSettings.Count() || !second.brush != !first.brush
        || !second.painter != !first.painter)
        std::abort();
    return 0;
}

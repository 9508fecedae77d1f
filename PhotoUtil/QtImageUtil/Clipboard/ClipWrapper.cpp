#include "PhotoUtil/QtImageUtil/Clipboard/ClipWrapper.h"

#include "PhotoUtil/QtImageUtil/Clipboard/ClipboardLock.h"
#include "PhotoUtil/QtImageUtil/Clipboard/DibParser.h"
#include "PhotoUtil/QtImageUtil/Clipboard/IDibClipboard.h"

#include "CoreRegistry/CoreRegistry.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"

#include <glog/logging.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace Orvane::PhotoUtil {

namespace {

std::mutex g_clipboardMutex;

std::shared_ptr<IDibClipboard>& ClipboardSlot()
{
    static std::shared_ptr<IDibClipboard> clipboard = IDibClipboard::CreateSystemClipboard();
    return clipboard;
}

std::shared_ptr<IDibClipboard> CurrentClipboard()
{
    std::lock_guard<std::mutex> guard(g_clipboardMutex);
    return ClipboardSlot();
}

/// The clip library's image test: a bitmap entry that gives data.
bool HoldsBitmap(const IDibClipboard& clipboard)
{
    return !clipboard.GetBlock(ClipWrapper::CF_DIBV5).IsEmpty() || !clipboard.GetBlock(ClipWrapper::CF_DIB).IsEmpty();
}

void LogInaccessible(const std::runtime_error& e)
{
    LOG(ERROR) << "Unable to access clipboard, reason: " << e.what();
}

} // namespace

bool ClipWrapper::HasImage()
{
    const std::shared_ptr<IDibClipboard> clipboard = CurrentClipboard();
    try {
        ClipboardLock lock(*clipboard);
        return lock.IsLocked() && HoldsBitmap(*clipboard);
    } catch (const std::runtime_error& e) {
        LogInaccessible(e);
        return false;
    }
}

boost::intrusive_ptr<Proc::IDataVideo> ClipWrapper::GetFrame()
{
    const std::shared_ptr<IDibClipboard> clipboard = CurrentClipboard();
    try {
        ClipboardLock lock(*clipboard);
        if (!lock.IsLocked() || !HoldsBitmap(*clipboard))
            return nullptr;
        boost::intrusive_ptr<Proc::IDataVideo> frame = ReadDibFrame(CF_DIBV5);
        if (!frame)
            frame = ReadDibFrame(CF_DIB);
        return frame;
    } catch (const std::runtime_error& e) {
        LogInaccessible(e);
        return nullptr;
    }
}

boost::intrusive_ptr<Proc::IDataVideo> ClipWrapper::ReadDibFrame(uint32_t format)
{
    if (format != CF_DIB && format != CF_DIBV5)
        return nullptr;
    const std::shared_ptr<IDibClipboard> clipboard = CurrentClipboard();
    const IDibClipboard::Block block = clipboard->GetBlock(format);
    if (block.IsEmpty())
        return nullptr;
    const boost::intrusive_ptr<const Proc::IFactoryDataVideo> factory =
        Core::CoreManager::Instance().GetDataVideoFFFactory();
    return DibParser::Parse(block.data, block.size, format == CF_DIBV5 ? DibParser::Kind::DibV5 : DibParser::Kind::Dib,
                            *factory);
}

std::shared_ptr<IDibClipboard> ClipWrapper::SetDibClipboard(std::shared_ptr<IDibClipboard> clipboard)
{
    if (!clipboard)
        clipboard = IDibClipboard::CreateSystemClipboard();
    std::lock_guard<std::mutex> guard(g_clipboardMutex);
    std::swap(ClipboardSlot(), clipboard);
    return clipboard;
}

} // namespace Orvane::PhotoUtil

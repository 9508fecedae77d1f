#include "PhotoUtil/QtImageUtil/Clipboard/ClipboardLock.h"

#include "PhotoUtil/QtImageUtil/Clipboard/IDibClipboard.h"

#include <boost/throw_exception.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Orvane::PhotoUtil {

ClipboardLock::ClipboardLock(IDibClipboard& clipboard) : m_clipboard(clipboard)
{
    for (int attempt = 0; attempt < ATTEMPTS && !m_locked; ++attempt) {
        m_locked = m_clipboard.TryOpen();
        if (!m_locked)
            std::this_thread::sleep_for(std::chrono::milliseconds(PAUSE_MS));
    }
    if (!m_locked)
        boost::throw_exception(std::runtime_error("Cannot lock clipboard"));
}

ClipboardLock::~ClipboardLock()
{
    if (m_locked)
        m_clipboard.Close();
}

} // namespace Orvane::PhotoUtil

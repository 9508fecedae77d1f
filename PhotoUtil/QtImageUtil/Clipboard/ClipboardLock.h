#pragma once

#include "QtGlimmoraImageUtilExport.h"

namespace Orvane::PhotoUtil {

class IDibClipboard;

/// Holds the system clipboard open for one use. Construction tries up to
/// five times, 20 ms apart, and throws std::runtime_error "Cannot lock
/// clipboard" when another program keeps it; destruction closes it.
class QTGLIMMORAIMAGEUTIL_EXPORT ClipboardLock
{
public:
    static constexpr int ATTEMPTS = 5;
    static constexpr int PAUSE_MS = 20;

    explicit ClipboardLock(IDibClipboard& clipboard);
    ClipboardLock(const ClipboardLock&) = delete;
    ClipboardLock& operator=(const ClipboardLock&) = delete;
    ~ClipboardLock();

    bool IsLocked() const { return m_locked; }

private:
    IDibClipboard& m_clipboard;
    bool m_locked = false;
};

} // namespace Orvane::PhotoUtil

#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Orvane::PhotoUtil {

/// The system clipboard as the bitmap path sees it: opened and closed around
/// each use, and read by clipboard format number (CF_DIB, CF_DIBV5). On
/// systems whose clipboard has no bitmap entries (everything but Windows) the
/// default answers that no entry is there, which leaves pasting to Qt's image
/// data.
class QTGLIMMORAIMAGEUTIL_EXPORT IDibClipboard
{
public:
    /// A block the clipboard owns, valid until the clipboard is closed.
    struct Block
    {
        const uint8_t* data = nullptr;
        size_t size = 0;

        bool IsEmpty() const { return data == nullptr || size == 0; }
    };

    IDibClipboard();
    IDibClipboard(const IDibClipboard&) = delete;
    IDibClipboard& operator=(const IDibClipboard&) = delete;
    virtual ~IDibClipboard();

    /// One try to open the clipboard for this process; false when another
    /// program holds it.
    virtual bool TryOpen() = 0;
    virtual void Close() = 0;
    /// The entry of that format while the clipboard is open; empty when the
    /// format is not available or gives no data.
    virtual Block GetBlock(uint32_t format) const = 0;

    /// The clipboard of this system.
    static std::shared_ptr<IDibClipboard> CreateSystemClipboard();
};

} // namespace Orvane::PhotoUtil

#pragma once

#include "QtGlimmoraImageUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoUtil {

class IDibClipboard;

/// The direct bitmap path to the system clipboard: whether it holds a
/// device-independent bitmap, and that bitmap as a frame (DibParser), read
/// while the clipboard is held open. The clipboard paste of this library falls
/// back on it when Qt offers no better image. GUI thread.
class QTGLIMMORAIMAGEUTIL_EXPORT ClipWrapper
{
public:
    /// Clipboard format numbers of the two bitmap entries.
    static constexpr uint32_t CF_DIB = 8;
    static constexpr uint32_t CF_DIBV5 = 17;

    ClipWrapper() = delete;

    /// A bitmap entry (CF_DIBV5, else CF_DIB) is there and gives data. False,
    /// after an error log line, when the clipboard cannot be opened.
    static bool HasImage();
    /// The frame of the CF_DIBV5 entry, or else of the CF_DIB entry; empty
    /// when neither gives one or the clipboard cannot be opened. Failures
    /// other than a busy clipboard reach the caller.
    static boost::intrusive_ptr<Proc::IDataVideo> GetFrame();
    /// The frame of one entry; call only while the clipboard is held open.
    static boost::intrusive_ptr<Proc::IDataVideo> ReadDibFrame(uint32_t format);

    /// Replaces the system clipboard the path reads (tests); returns the one
    /// used before. Null restores the system's.
    static std::shared_ptr<IDibClipboard> SetDibClipboard(std::shared_ptr<IDibClipboard> clipboard);
};

} // namespace Orvane::PhotoUtil

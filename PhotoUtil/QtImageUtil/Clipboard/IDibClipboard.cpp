#include "PhotoUtil/QtImageUtil/Clipboard/IDibClipboard.h"

namespace Orvane::PhotoUtil {

namespace {

/// A clipboard that never holds a device-independent bitmap: what the
/// clipboards of X11 and Wayland are to the bitmap path.
class ClipboardWithoutBitmaps final : public IDibClipboard
{
public:
    bool TryOpen() override { return true; }
    void Close() override {}
    Block GetBlock(uint32_t) const override { return Block(); }
};

} // namespace

IDibClipboard::IDibClipboard() = default;
IDibClipboard::~IDibClipboard() = default;

std::shared_ptr<IDibClipboard> IDibClipboard::CreateSystemClipboard()
{
    return std::make_shared<ClipboardWithoutBitmaps>();
}

} // namespace Orvane::PhotoUtil

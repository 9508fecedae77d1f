#include "ConfBridge/RawFormatList.h"

namespace Orvane::Conf {

const std::vector<std::string>& GetRawFormatList()
{
    // The same extensions as the camera-RAW entry of the system's image-format
    // table, so that a file the editor offers as RAW reaches the RAW parser.
    static const std::vector<std::string> formats{"3fr", "arw", "bay", "bmq", "cine", "cr2", "crw", "cs1", "dc2", "dcr",
                                                  "dng", "erf", "fff", "hdr", "ia",   "k25", "kc2", "kdc", "mdc", "mef",
                                                  "mos", "mrw", "nef", "nrw", "orf",  "pef", "pxn", "qtk", "raf", "raw",
                                                  "rw2", "rdc", "rwl", "sr2", "srf",  "srw", "sti", "x3f"};
    return formats;
}

} // namespace Orvane::Conf

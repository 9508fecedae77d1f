#pragma once

#include "XylFilesystem/ioPath.h"

#include <functional>
#include <string>

namespace Orvane::Testing {

/// The folder of a fuzz run whose targets read files: made once, under the
/// system's temporary folder with a unique name starting with `prefix`, and
/// filled by `fill`; removed with everything in it when the run ends. A
/// folder that cannot be made ends the run.
/// @code
/// const ioPath& Folder()
/// {
///     static const Testing::FuzzFolder folder("frame-session", [](const ioPath& path) { WriteFrames(path); });
///     return folder.Path();
/// }
/// @endcode
class FuzzFolder
{
public:
    FuzzFolder(const std::string& prefix, const std::function<void(const ioPath&)>& fill);
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const ioPath& Path() const { return m_path; }

private:
    ioPath m_path;
};

} // namespace Orvane::Testing

#pragma once

#include "XylFilesystem/ioPath.h"

namespace Orvane::Proc {
class IImageMetadata;
}

namespace Orvane::Glimmora {

/// Adds what the file system knows of an image file to its metadata, where
/// the metadata lacks it: name, extension, path and size in the main base
/// information with the frame's width and height (as the editor core adds
/// them when it opens a file), creation (where the file system keeps it) and modification
/// time in the file-time group, as "yyyy:MM:dd HH:mm:ss" local time.
void AddFileFacts(Proc::IImageMetadata& metadata, const ioPath& path, unsigned width, unsigned height);

} // namespace Orvane::Glimmora

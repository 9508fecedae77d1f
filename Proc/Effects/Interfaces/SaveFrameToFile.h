#pragma once

#include "EffectsGlimmoraIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Proc {

class IDataVideo;

/// Encodes one frame with the codec that `codecDescription` names (the text
/// the framework's data helper reads under Conf::IPreset::
/// KEY_FILTER_VIDEO_CODEC) and writes the encoded bytes to `path` (UTF-8).
///
/// A regular file is replaced atomically: the bytes go to a temporary file
/// beside it, which takes the file's place only when everything was written,
/// so a failed save leaves the old file whole. A device or pipe is written in
/// place. True when every byte reached the target; false (with an error
/// line in the log) when the target cannot be opened or written. Failures of
/// the encoding itself throw, before the target is touched.
/// @code
/// if (!Proc::SaveFrameToFile(path, "png", frame))
///     reportSaveFailure(path);
/// @endcode
EFFECTSGLIMMORAINT_EXPORT bool SaveFrameToFile(const std::string& path, const std::string& codecDescription,
                                               const boost::intrusive_ptr<IDataVideo>& frame);

} // namespace Orvane::Proc

#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {

namespace Core {
class IDataInput;
class IDataOutput;
} // namespace Core

namespace Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Proc

namespace PhotoCore::CoreUtil {

/// The raw frame record: how the undo storage keeps a frame in a temporary
/// file and a project archive keeps it as an entry. It is read back by the
/// same build on the same machine, so it is a plain dump: the pixel format (a
/// 32-bit integer), the frame info (width, height, aspect numerator and
/// denominator, 32 bits each), then every row of every plane in order, each
/// row its length in bytes without the padding to the next (all in native
/// byte order). The frame's time and duration are not kept.
///
/// Writes the record of `frame` (which must be set). A write that takes fewer
/// bytes than given throws PhotoCoreException TEMP_STORAGE_ERROR "Write to
/// temporary storage failed"; what was written stays in the output.
GLIMMORAPHOTOCORE_EXPORT void SaveRawFrame(const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                                           const boost::intrusive_ptr<Core::IDataOutput>& output);

/// Reads one record into a new frame from the factories' frame factory, with
/// time 0 and duration 40 ms, and puts it into `frame`. Records come from
/// project archives too, so the header is checked before anything is
/// allocated: a header cut short, an unknown pixel format, an empty size or
/// one whose pixels do not fit in what the input still holds throws
/// PhotoCoreException TEMP_STORAGE_ERROR "Read from temporary storage failed"
/// and leaves `frame` as it was. Rows that end early throw the same, with
/// `frame` already holding the new, partly filled frame. Failures of the input
/// and of the factory pass through.
GLIMMORAPHOTOCORE_EXPORT void LoadRawFrame(const Proc::ICoreFactories* factories,
                                           boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                           const boost::intrusive_ptr<Core::IDataInput>& input);

} // namespace PhotoCore::CoreUtil

} // namespace Orvane

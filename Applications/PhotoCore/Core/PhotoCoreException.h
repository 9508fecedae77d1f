#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylException/Exception.h"

#include <boost/exception/error_info.hpp>

#include <cstdint>

namespace Orvane::PhotoCore {

/// The codes of the editor core's failures; the user interface picks the
/// message it shows by them.
enum PhotoCoreError : int32_t
{
    /// An operation failed without a more specific cause.
    GENERAL_ERROR = 1,
    /// The area to fill by object removal covers more than 40 % of the image.
    INPAINT_AREA_TOO_LARGE = 2,
    MASK_LOAD_ERROR = 3,
    /// A working folder, a swapped or a raw frame could not be written or read.
    TEMP_STORAGE_ERROR = 4,
    INPAINT_ERROR = 5,
    CROP_NEGATIVE_SIZE = 6,
    /// A crop box starts outside the frame or has no area.
    CROP_OUT_OF_FRAME = 7,
    NOT_ENOUGH_MEMORY = 8,
    OPEN_ERROR = 9,
    IO_ERROR = 10,
    /// Writing the output failed; the partly written file is gone.
    SAVE_INCOMPLETE = 11,
    SAVE_FILE_ERROR = 12,
    COPY_FILE_ERROR = 13,
    DOWNLOAD_ERROR = 14,
    NO_INTERNET_CONNECTION = 15,
    DOWNLOAD_TIMEOUT = 16,
    /// The image is too small for the effect.
    IMAGE_TOO_SMALL = 17,
};

/// The level of the message box the user interface shows for a failure;
/// without one it shows an error.
enum MessageLevelID : int32_t
{
    MESSAGE_LEVEL_WARNING = 0,
    MESSAGE_LEVEL_ERROR = 1,
    MESSAGE_LEVEL_QUESTION = 2,
};

typedef boost::error_info<struct TagPhotoCoreErrorCode_, PhotoCoreError> TagPhotoCoreErrorCode;
typedef boost::error_info<struct TagLevelID_, MessageLevelID> TagLevelID;

/// The editor core's exception. Everything it says travels as error
/// information: the code (TagPhotoCoreErrorCode), the message level
/// (TagLevelID), TagDescription, TagCallStack and, for files, TagFilename.
/// Copies share that information, so an exception caught on a worker thread and
/// rethrown on the user interface's keeps all of it. Throw sites attach the
/// call stack and throw through boost::throw_exception with their location:
/// @code
/// boost::throw_exception(PhotoCore::PhotoCoreException(PhotoCore::CROP_OUT_OF_FRAME)
///                            << PhotoCore::TagLevelID(PhotoCore::MESSAGE_LEVEL_WARNING)
///                            << TagCallStack(GetCallStack()),
///                        BOOST_CURRENT_LOCATION);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCoreException : public virtual Exception
{
public:
    /// No code.
    PhotoCoreException();
    explicit PhotoCoreException(PhotoCoreError error);
    PhotoCoreException(const PhotoCoreException& other);
    PhotoCoreException(PhotoCoreException&& other) noexcept;
    PhotoCoreException& operator=(const PhotoCoreException& other);
    PhotoCoreException& operator=(PhotoCoreException&& other) noexcept;
    ~PhotoCoreException() override;

    /// The description; without one "PhotoCoreError <code>", so that a log
    /// that knows only std::exception still tells the failure.
    const char* what() const noexcept override;
};

} // namespace Orvane::PhotoCore

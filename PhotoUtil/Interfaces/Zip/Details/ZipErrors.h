#pragma once

#include "PhotoUtil/Interfaces/Exceptions/SerializerException.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

// Throws PhotoUtil::SerializerException with the description and the call
// stack, recording the throw site's file, line and function.
#define ORVANE_THROW_SERIALIZER_EXCEPTION(description)                                                                 \
    BOOST_THROW_EXCEPTION(::Orvane::PhotoUtil::SerializerException() << ::Orvane::TagDescription(                      \
                              description) << ::Orvane::TagCallStack(::Orvane::GetCallStack()))

namespace Orvane::PhotoUtil::ZipErrors {

// Descriptions of the zip blob writer and reader.
inline constexpr const char* CANNOT_CREATE = "Cannot create memory zip file";
inline constexpr const char* CANNOT_ADD = "Cannot add file into zip";
inline constexpr const char* CANNOT_WRITE_ARCHIVE = "Cannot write zip archive";
inline constexpr const char* CANNOT_OPEN = "Cannot open zip archive";
inline constexpr const char* CANNOT_OPEN_ENTRY = "Cannot open file in zip archive";
inline constexpr const char* READING_ERROR = "Archive file reading error";
inline constexpr const char* CHECKSUM_ERROR =
    "Archive file checksum error: the entry is damaged or the password is wrong";
inline constexpr const char* OUTPUT_ERROR = "Cannot write archive file to output";

} // namespace Orvane::PhotoUtil::ZipErrors

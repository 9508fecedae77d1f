#pragma once

#include <boost/exception/error_info.hpp>

#include <cstdint>

namespace Orvane::Proc {

/// Codes of photo-effect failures that the user can act on.
enum EffectsPhotoError : int32_t
{
    /// The effect cannot work with the area the user selected; another
    /// selection may succeed.
    UnluckySelection = 1,
};

/// Names the error-info record that carries an EffectsPhotoError inside an
/// exception. Assigning one tag to another does nothing.
struct TagEffectsPhotoErrorCode
{
    TagEffectsPhotoErrorCode() = default;
    TagEffectsPhotoErrorCode(const TagEffectsPhotoErrorCode&) = default;
    TagEffectsPhotoErrorCode(TagEffectsPhotoErrorCode&&) = default;
    TagEffectsPhotoErrorCode& operator=(const TagEffectsPhotoErrorCode&) { return *this; }
    TagEffectsPhotoErrorCode& operator=(TagEffectsPhotoErrorCode&&) noexcept { return *this; }
};

/// The record itself:
/// @code
/// if (const Proc::EffectsPhotoError* code = boost::get_error_info<Proc::EffectsPhotoErrorInfo>(e)) ...
/// @endcode
typedef boost::error_info<TagEffectsPhotoErrorCode, EffectsPhotoError> EffectsPhotoErrorInfo;

} // namespace Orvane::Proc

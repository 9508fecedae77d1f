#pragma once

namespace Orvane::PhotoUtil {

/// Options a writer may consult while serialising. Every serializer owns one,
/// created with all flags off; the serializers themselves never read it.
struct SerializerSettings
{
    /// When false, writers may leave out values that equal their defaults (the
    /// shape writers do); when true, every value is written.
    bool writeDefaultValues = false;
};

} // namespace Orvane::PhotoUtil

#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"
#include "XylProperty/Property.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::Conf {

/// A preset text read into the property tree of what it describes.
/// Reference counted; immutable once made, so any thread may read it.
class PROCFRAMEWORK_EXPORT IDataHelper : public virtual IRefCountable
{
public:
    /// A copy of the tree.
    virtual Core::Property GetProperty() const = 0;

protected:
    ~IDataHelper() override;
};

/// Reads a preset text. For IPreset::KEY_FILTER_VIDEO_CODEC the text is a
/// codec id followed by options, each ";name=value" ("mjpeg;quality=2"); the
/// tree holds the codec id under IFormatCodec::TAG_CODEC_ID, the media type
/// video, and each option under its name (integers as integers, other values
/// as text), ready for IFormatCodec::SetParameters. Throws
/// Proc::ProcException for a text it cannot read and std::invalid_argument
/// for a key it does not know.
/// @code
/// auto codec = Conf::CreateDataHelper(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, "png");
/// format->SetParameters(codec->GetProperty());
/// @endcode
PROCFRAMEWORK_EXPORT boost::intrusive_ptr<IDataHelper> CreateDataHelper(const std::string& key,
                                                                        const std::string& text);

} // namespace Orvane::Conf

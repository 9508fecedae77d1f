#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "XylProperty/Property.h"

#include <boost/intrusive_ptr.hpp>

#include <mutex>

namespace Orvane::Proc {
class IDataVideo;
class IEffectFactory;
class IOneInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::CoreUtil {

/// Brings frames into the core's working pixel format (PIX_FMT_ARGB: alpha,
/// red, green, blue in memory order) before the core processes, previews or
/// paints them. The core holds one converter; its effect (the framework's
/// colour-space converter) is shared by every thread of the core, so each
/// conversion runs under the converter's mutex, one at a time.
/// @code
/// const CoreUtil::WorkingFormatConverter converter = CoreUtil::WorkingFormatConverter::Create(effects);
/// frame = converter.Convert(frame);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT WorkingFormatConverter
{
public:
    /// Creates the converter effect (Proc::ImplNames::DEFAULT) and gives it
    /// the working format with the alpha kept. A factory that cannot create it
    /// throws its own exception.
    static WorkingFormatConverter Create(const boost::intrusive_ptr<Proc::IEffectFactory>& effects);

    WorkingFormatConverter(const WorkingFormatConverter&) = delete;
    WorkingFormatConverter& operator=(const WorkingFormatConverter&) = delete;
    ~WorkingFormatConverter();

    /// The frame in the working format: the converter's result, which may be
    /// a new frame object. An empty frame comes back as it is, without
    /// waiting for the lock; a frame already in the working format is handed
    /// to the effect all the same. The effect's exceptions reach the caller,
    /// the lock released.
    boost::intrusive_ptr<Proc::IDataVideo> Convert(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;

    /// The converter effect's own statistics.
    Core::Property GetStatistic() const;

private:
    explicit WorkingFormatConverter(boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter);

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
    mutable std::mutex m_mutex;
};

} // namespace Orvane::PhotoCore::CoreUtil

#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ICacheInfo.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectMaskBlender.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore {

/// The frames that painting an effects package with a brush keeps between
/// strokes, and the blender settings they were made with. The painters own
/// the meaning of each slot: they empty the first when the background effects
/// change, the second when the foreground effects change, the third when the
/// alpha changes, and keep a further frame in the fourth. The record checks
/// nothing and fills no slot itself; each filled slot holds one reference.
/// @code
/// auto cache = std::make_shared<PhotoCore::CacheEffectsPackageWithBrush>();
/// if (!cache->settings.IsBgEffectsEqual(blender))
///     cache->frame1.reset();
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT CacheEffectsPackageWithBrush : public ICacheInfo
{
public:
    /// Four empty slots and default blender settings.
    CacheEffectsPackageWithBrush();
    /// Drops the settings, then the frames from the fourth slot to the first.
    ~CacheEffectsPackageWithBrush() override;

    CacheEffectsPackageWithBrush(const CacheEffectsPackageWithBrush&) = delete;
    CacheEffectsPackageWithBrush& operator=(const CacheEffectsPackageWithBrush&) = delete;

    /// The record's own blender settings.
    SettingsEffectMaskBlender& GetSettings() override;

    // Declared in this order so that the frames go after the settings, the
    // fourth first.
    boost::intrusive_ptr<Proc::IDataVideo> frame1;
    boost::intrusive_ptr<Proc::IDataVideo> frame2;
    boost::intrusive_ptr<Proc::IDataVideo> frame3;
    boost::intrusive_ptr<Proc::IDataVideo> frame4;
    SettingsEffectMaskBlender settings;
};

} // namespace Orvane::PhotoCore

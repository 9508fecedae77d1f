#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"

#include <string>

namespace Orvane::PhotoCore {

/// The base of the brushes that paint an effects package: the package, the
/// chosen preset and its group, and two options of the package brush. The
/// region of interest and the reset flag belong to the running painter and
/// are not stored, so reading keeps them.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectsPackage : public virtual SettingsPainter
{
public:
    SettingsPainterEffectsPackage(const SettingsPainterEffectsPackage& other);
    SettingsPainterEffectsPackage& operator=(const SettingsPainterEffectsPackage& other);

    const std::string& GetPackageName() const;
    void SetPackageName(const std::string& name);
    const std::string& GetPresetName() const;
    void SetPresetName(const std::string& name);
    unsigned int GetPresetGroupIndex() const;
    void SetPresetGroupIndex(unsigned int index);
    bool GetIsNeedRestoreAlpha() const;
    void SetIsNeedRestoreAlpha(bool restore);
    bool GetInvertFrames() const;
    void SetInvertFrames(bool invert);
    bool GetResetBasicFrameIndex() const;
    /// Const: the painter raises it on settings it only holds as const.
    void SetResetBasicFrameIndex(bool reset) const;
    const Proc::CropInfo& GetROI() const;
    void SetROI(const Proc::CropInfo& roi);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterEffectsPackage();
    ~SettingsPainterEffectsPackage() override;

private:
    std::string m_packageName;
    std::string m_presetName;
    unsigned int m_presetGroupIndex = 0;
    bool m_needRestoreAlpha = false;
    bool m_invertFrames = false;
    mutable bool m_resetBasicFrameIndex = false;
    Proc::CropInfo m_roi;
};

} // namespace Orvane::PhotoCore

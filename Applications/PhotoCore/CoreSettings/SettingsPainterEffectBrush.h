#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// An effect brush: the package, its preset and its index in the package
/// list (all bits set for none), and how the effect is applied.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectBrush : public virtual SettingsPainter
{
public:
    /// "typePaintEffectBrush"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectBrush> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectBrush(const SettingsPainterEffectBrush& other);
    SettingsPainterEffectBrush& operator=(const SettingsPainterEffectBrush& other);

    const std::string& GetPackageName() const;
    void SetPackageName(const std::string& name);
    const std::string& GetPresetName() const;
    void SetPresetName(const std::string& name);
    unsigned int GetPackageIndex() const;
    void SetPackageIndex(unsigned int index);
    bool GetApplyLocal() const;
    void SetApplyLocal(bool applyLocal);
    bool GetSingleEffect() const;
    void SetSingleEffect(bool singleEffect);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterEffectBrush();
    ~SettingsPainterEffectBrush() override;

private:
    std::string m_packageName;
    std::string m_presetName;
    unsigned int m_packageIndex = 4294967295u;
    bool m_applyLocal = false;
    bool m_singleEffect = false;
};

} // namespace Orvane::PhotoCore

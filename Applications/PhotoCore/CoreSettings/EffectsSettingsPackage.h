#pragma once

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <string>

namespace Orvane::PhotoCore {

/// Where an effect list came from: the package and preset a tool took it from,
/// the drawing tool, the effect's index within the package, the blend source
/// and the current tool id. The core only stores, copies and compares these;
/// the tools that set them and the painters that read them give them meaning.
/// The indices are Const::NO_VALUE when they name nothing.
///
/// In a request to the core the package index is the undo step whose image
/// the list is applied to (NO_VALUE: the current one). In the list the core
/// keeps with a step it is the step whose image was the source, or, when the
/// result replaced the current step, the package index of the replaced list;
/// the effect index is then the step's own index.
/// @code
/// PhotoCore::EffectsSettingsPackage package;
/// package.SetPackageName(PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST);
/// package.SetCurrentTool(PhotoCore::IToolsId::ADJUST);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT EffectsSettingsPackage : public virtual PhotoUtil::ISerializable, public ToolsId
{
public:
    /// "tagEffectSettingsPackage": the child node of the package in an effect
    /// list.
    static const std::string TAG;

    EffectsSettingsPackage();
    /// Every field, the tool id and its undo flag included.
    EffectsSettingsPackage(const EffectsSettingsPackage& other);
    EffectsSettingsPackage& operator=(const EffectsSettingsPackage& other);
    ~EffectsSettingsPackage() override;

    const std::string& GetPackageName() const { return m_packageName; }
    void SetPackageName(const std::string& name) { m_packageName = name; }
    unsigned int GetPackageIndex() const { return m_packageIndex; }
    void SetPackageIndex(unsigned int index) { m_packageIndex = index; }
    const std::string& GetPresetName() const { return m_presetName; }
    void SetPresetName(const std::string& name) { m_presetName = name; }
    unsigned int GetPresetGroupIndex() const { return m_presetGroupIndex; }
    void SetPresetGroupIndex(unsigned int index) { m_presetGroupIndex = index; }
    const std::string& GetDrawingToolName() const { return m_drawingToolName; }
    void SetDrawingToolName(const std::string& name) { m_drawingToolName = name; }
    unsigned int GetEffectIndex() const { return m_effectIndex; }
    void SetEffectIndex(unsigned int index) { m_effectIndex = index; }
    int GetBlendSource() const { return m_blendSource; }
    void SetBlendSource(int source) { m_blendSource = source; }

    /// The package's own keys, then the tool id's.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    std::string m_packageName;
    unsigned int m_packageIndex = Const::NO_VALUE;
    std::string m_presetName;
    unsigned int m_presetGroupIndex = Const::NO_VALUE;
    std::string m_drawingToolName;
    unsigned int m_effectIndex = Const::NO_VALUE;
    int m_blendSource = 0;
};

} // namespace Orvane::PhotoCore

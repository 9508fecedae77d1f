#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::PhotoCore {

/// How one effect is applied, apart from its own parameters: the apply-mode
/// bits, the undo flag, the frame index, a limit on the input size and an
/// optional selection. Every effect-settings object carries one; tools set it,
/// the effect-application helpers add their own bits, the engine reads it.
/// Only the undo flag, the frame index, the apply mode and the size limit are
/// stored; the selection and its mask info travel with the effect only.
/// @code
/// PhotoCore::HelperSettings helper;
/// helper.SetApplyMode(helper.GetApplyMode() | PhotoCore::HelperSettings::APPLY_UNDO_STEP);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT HelperSettings : public virtual PhotoUtil::ISerializable
{
public:
    /// A set of ApplyMode bits.
    typedef int32_t ApplySettings;

    enum ApplyMode : ApplySettings
    {
        /// On the last effect of a list: the result replaces the frame of the
        /// current undo step instead of adding a step.
        APPLY_REPLACE_STEP = 0x01,
        /// A one-input effect applied with a selection takes the current mask
        /// into the result and also runs on it, so that the selection follows.
        APPLY_RUN_ON_MASK = 0x02,
        /// A one-input effect applied with a selection takes the current mask
        /// into the result unchanged.
        APPLY_KEEP_MASK = 0x04,
        /// The effect is prepared only, and reported as not applied.
        APPLY_PREPARE_ONLY = 0x08,
        /// The effect-application helper keeps no alpha.
        APPLY_NO_ALPHA = 0x10,
        /// The result after this effect becomes an undo step of its own.
        APPLY_UNDO_STEP = 0x20,
    };

    /// No limit, no frame index, no bits, no selection.
    HelperSettings();
    /// Shares the selection frame and copies its mask info.
    HelperSettings(const HelperSettings& other);
    HelperSettings& operator=(const HelperSettings& other);
    ~HelperSettings() override;

    bool GetUndoSet() const { return m_undoSet; }
    void SetUndoSet(bool undoSet) { m_undoSet = undoSet; }
    /// 4294967295: no frame index.
    unsigned int GetFrameIndex() const { return m_frameIndex; }
    void SetFrameIndex(unsigned int index) { m_frameIndex = index; }
    ApplySettings GetApplyMode() const { return m_applyMode; }
    void SetApplyMode(ApplySettings mode) { m_applyMode = mode; }
    const boost::intrusive_ptr<Proc::IDataVideo>& GetSelection() const { return m_selection; }
    void SetSelection(const boost::intrusive_ptr<Proc::IDataVideo>& selection) { m_selection = selection; }
    const MaskInfo& GetSelectionInfo() const { return m_selectionInfo; }
    void SetSelectionInfo(const MaskInfo& info) { m_selectionInfo = info; }
    /// The input is halved until it fits; 4294967295: no limit.
    unsigned int GetMaxWidth() const { return m_maxWidth; }
    void SetMaxWidth(unsigned int width) { m_maxWidth = width; }
    unsigned int GetMaxHeight() const { return m_maxHeight; }
    void SetMaxHeight(unsigned int height) { m_maxHeight = height; }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field; the selection stays as it is.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    bool m_undoSet = false;
    unsigned int m_frameIndex = 0xFFFFFFFF;
    ApplySettings m_applyMode = 0;
    boost::intrusive_ptr<Proc::IDataVideo> m_selection;
    MaskInfo m_selectionInfo;
    unsigned int m_maxWidth = 0xFFFFFFFF;
    unsigned int m_maxHeight = 0xFFFFFFFF;
};

} // namespace Orvane::PhotoCore

#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylPointer/IRefCountable.h"

#include <string>

namespace Orvane::PhotoCore {

/// The brush with which the selection and mask painters paint: the mask index
/// it writes (a role of IPhotoCoreBrush's palette), its size and smoothing.
/// Stored as a child object of class "typeBrush".
class GLIMMORAPHOTOCORE_EXPORT SettingsBrush : public virtual IRefCountable, public virtual PhotoUtil::ISerializable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// "typeBrush"
    static const std::string CLASS_ID;

    /// Index IPhotoCoreBrush::INDEX_DEFAULT, size and smoothing 0.
    SettingsBrush();
    SettingsBrush(const SettingsBrush& other);
    SettingsBrush& operator=(const SettingsBrush& other);
    ~SettingsBrush() override;

    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    unsigned int GetSize() const { return m_size; }
    void SetSize(unsigned int size) { m_size = size; }
    unsigned int GetSmooth() const { return m_smooth; }
    void SetSmooth(unsigned int smooth) { m_smooth = smooth; }

    /// Index, size and smoothing equal.
    bool operator==(const SettingsBrush& other) const;
    bool operator!=(const SettingsBrush& other) const;

    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    RefCountImpl m_refCount;
    int m_index;
    unsigned int m_size = 0;
    unsigned int m_smooth = 0;
};

} // namespace Orvane::PhotoCore

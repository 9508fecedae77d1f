#pragma once

#include "GlimmoraSceneItemExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A stored item that can be the selected one.
class GLIMMORASCENEITEM_EXPORT ISelectable : public virtual PhotoUtil::ISerializableBase
{
public:
    ISelectable();
    ISelectable(const ISelectable&);
    ISelectable& operator=(const ISelectable&);
    ~ISelectable() override;

    virtual bool IsSelected() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem

#pragma once

#include "GlimmoraConfigExport.h"
#include "PhotoUtil/Config/IParserConfigBase.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoUtil {
class ISerializer;
class ISerializerCollection;
} // namespace Orvane::PhotoUtil

namespace Orvane::PhotoUtil::Config {

/// Target of a file made of groups ({"groups":[{"name":..,"items":[..]},..]}):
/// BaseConfig::Parse hands over each enabled group in file order, and only
/// once the whole file has passed its checks.
///
/// Every node and collection received lives only for the call: copy what you
/// keep.
class GLIMMORACONFIG_EXPORT IParserConfigGroup : public IParserConfigBase
{
public:
    IParserConfigGroup();
    IParserConfigGroup(const IParserConfigGroup&);
    IParserConfigGroup& operator=(const IParserConfigGroup&);

    /// One enabled group: its name, its "items" and a node that is the group
    /// itself or its "intensity" object, depending on the reader (null when
    /// the group has none).
    virtual void ParseGroup(const std::string& groupName,
                            const boost::intrusive_ptr<const ISerializerCollection>& items,
                            const boost::intrusive_ptr<const ISerializer>& node) = 0;

    /// Further content beside the groups (the "settingsEditors" of a preset
    /// file); does nothing by default.
    virtual void ParseAdditionalInfo(const boost::intrusive_ptr<const ISerializerCollection>& info);
    /// Further content as a node (the user's custom presets); does nothing by default.
    virtual void ParseAdditionalInfo(const boost::intrusive_ptr<const ISerializer>& info);

protected:
    ~IParserConfigGroup() override;
};

} // namespace Orvane::PhotoUtil::Config

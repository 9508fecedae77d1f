#pragma once

#include "GlimmoraConfigExport.h"

#include <boost/intrusive_ptr.hpp>

#include <QString>

#include <string>

namespace Orvane::PhotoUtil {
class ISerializer;
} // namespace Orvane::PhotoUtil

namespace Orvane::PhotoUtil::Config {

class IParserConfigBase;
class IParserConfigGroup;

/// Reads and writes the JSON configuration files.
///
/// A file is looked for in two places: on disk (an absolute path as given, a
/// bare name under the folder of the installed application), then in the
/// calling module's Qt resources at ":/<module>/configs/<file>". The first copy
/// that reads and passes the checks ("schemaVersion" 0; for a group target a
/// "groups" array whose enabled groups all have "name" and an "items" array;
/// either of another kind makes a damaged copy) fills the target. A copy is
/// checked whole before anything reaches the target, so a copy the reader
/// rejects delivers nothing, and the installed copy read next never lands on
/// top of half of it. A target that itself throws from Deserialize or
/// ParseGroup fails the attempt too: it must drop what that attempt gave it,
/// since the installed copy is read into it next.
/// @code
/// FontsParser fonts;
/// PhotoUtil::Config::BaseConfig().Parse(fonts, "GlimmoraUtil", "Fonts-utf8-photo.json", true);
/// @endcode
class GLIMMORACONFIG_EXPORT BaseConfig
{
public:
    BaseConfig();
    BaseConfig(const BaseConfig&);
    BaseConfig& operator=(const BaseConfig&);
    virtual ~BaseConfig();

    /// Fills the target from the disk copy, else from the resource copy, and
    /// returns whether one of them succeeded. Failures are logged (verbosity
    /// 20); with `required` set a failure of the resource copy throws
    /// PhotoUtil::ConfigLoaderException ("Cannot read configuration: file
    /// \"<name>\" <reason>"). Temporary files that killed writes of the disk
    /// copy left beside it are removed first.
    bool Parse(IParserConfigBase& target, const std::string& moduleName, const std::string& fileName,
               bool required) const;

    /// The disk copy: an absolute path unchanged, a bare name under the
    /// application folder; native separators.
    static QString LocalPath(const std::string& fileName);
    /// ":/<module>/<folder>/<file>", nothing changed.
    static QString ResourcePath(const std::string& moduleName, const std::string& fileName, const std::string& folder);

    /// Writes "schemaVersion" 0 and what the target's Serialize writes into the
    /// file at `fileName` exactly as given; the file is replaced only by a
    /// complete new text, and temporary files that killed writes of it left
    /// are removed.
    static void Fill(const IParserConfigBase& target, const std::string& fileName);

protected:
    /// Checks the version and the structure of a document and hands its
    /// content to the target. Throws Core::JsonException for a wrong version
    /// or structure.
    virtual void LoadVersion(IParserConfigBase& target, const boost::intrusive_ptr<ISerializer>& root,
                             int version) const;
    /// Hands one enabled group to the target; does nothing here.
    virtual void ParseGroupImpl(IParserConfigGroup& target, const std::string& groupName,
                                const boost::intrusive_ptr<const ISerializer>& group) const;
    /// The whole file, or an empty string after reporting why ("not found",
    /// "is empty"); throws for those with `raise` set.
    virtual std::string ReadOptionalFile(const QString& path, bool raise) const;

    /// The group checks of LoadVersion without delivering anything: "groups"
    /// is present and every enabled group has "name" and "items".
    static void CheckGroups(const ISerializer& root);

private:
    bool ParseImpl(IParserConfigBase& target, const QString& path, bool raise) const;
};

} // namespace Orvane::PhotoUtil::Config

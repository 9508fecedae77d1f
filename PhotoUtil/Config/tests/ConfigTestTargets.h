#pragma once

#include "PhotoUtil/Config/IParserConfigGroup.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Testing {

/// The module name under which the configuration tests load their files.
inline const std::string kConfigTestModule = "ConfigTest";

/// A group target that writes down, in order, every call it receives.
class RecordingGroupTarget : public PhotoUtil::Config::IParserConfigGroup
{
public:
    void ParseGroup(const std::string& groupName,
                    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& items,
                    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& node) override;
    void ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& info) override;
    void ParseAdditionalInfo(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& info) override;

    /// One line per call: "group Nature items=2 node=intensity",
    /// "editors 0", "custom empty" or "custom <first key value>".
    std::vector<std::string> calls;
    /// Throws std::runtime_error when asked for this group.
    std::string failOnGroup;
};

/// A whole-document target: keeps "title" and the number of "items".
class DocumentTarget : public PhotoUtil::Config::IParserConfigBase
{
public:
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    std::string title;
    uint64_t itemCount = 0;
    int deserializeCalls = 0;
};

/// Points the application folder (where bare configuration names are read) at
/// a fresh temporary folder for the test.
class ConfigFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes a file into the application folder; returns its absolute path.
    std::string WriteFile(const std::string& name, const std::string& text) const;

    QTemporaryDir m_folder;
};

/// A reader that reads one given file for every candidate, so that the
/// reason a document is rejected reaches the caller as the last attempt's.
template <class TConfig>
class FromFile : public TConfig
{
public:
    template <class... TArgs>
    explicit FromFile(std::string path, TArgs&&... args)
        : TConfig(std::forward<TArgs>(args)...), m_path(std::move(path))
    {
    }

protected:
    std::string ReadOptionalFile(const QString&, bool raise) const override
    {
        return TConfig::ReadOptionalFile(QString::fromStdString(m_path), raise);
    }

private:
    std::string m_path;
};

/// The description of the PhotoUtil::ConfigLoaderException that `action`
/// throws, or "no exception".
std::string LoaderFailure(const std::function<void()>& action);

} // namespace Orvane::Testing

#include "Applications/PhotoCore/Core/Details/SessionDocument.h"

#include "Applications/PhotoCore/Core/Details/SessionFile.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrush.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "XylIO/DataInputString.h"
#include "XylIO/JsonException.h"
#include "XylProperty/PropertySerializer.h"

#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using PhotoCore::Details::SessionDocument;
using PhotoCore::Details::SessionFile;

namespace {

/// The core's session members, as a test fills them.
struct CoreMembers
{
    CoreMembers()
    {
        codec->SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_PNG);
        codec->InitByPixelAspect(640, 480, 1, 1);
        save.SetFileName("/pictures/photo.png");
        save.SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_PNG);
        brush->SetIndex(91);
        brush->SetSize(30);
        painter->SetDrawingToolName("SelectionBrush");
        customFrame.SetSettingsName("frame-settings");
        ui.SetChild("Tool", std::string("crop"));
        ui.SetChild("Zoom", 2.5);
    }

    SessionDocument::Source Source(bool painterSettings = true) const
    {
        return {productId,
                version,
                file,
                codec.get(),
                &undo,
                metadata,
                save,
                painterSettings ? brush.get() : nullptr,
                painterSettings ? painter.get() : nullptr,
                customFrame,
                ui};
    }

    std::string productId = "Glimmora";
    std::string version = "2.1.0";
    std::string file = "/pictures/photo.png";
    boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    // Anything serialisable stands for the undo engine here.
    PhotoCore::SettingsBrush undo;
    PhotoCore::MetadataSettings metadata;
    PhotoCore::SettingsSave save;
    boost::intrusive_ptr<PhotoCore::SettingsBrush> brush = new PhotoCore::SettingsBrush();
    boost::intrusive_ptr<PhotoCore::ISettingsPainter> painter = PhotoCore::SettingsPainterSelBrush::Create();
    PhotoCore::CustomFrameSettings customFrame;
    Core::Property ui;
};

Core::Property Parse(const std::string& text)
{
    QTemporaryDir dir;
    const ioPath path(dir.filePath("session.json").toStdString());
    SessionFile::Write(path, text);
    return SessionFile::Read(path);
}

std::vector<std::string> Keys(const Core::Property& node)
{
    std::vector<std::string> keys;
    for (const Core::Property& child : node)
        keys.push_back(child.Name());
    return keys;
}

std::string Description(const std::exception& error)
{
    const std::string* description =
        boost::get_error_info<TagDescription>(dynamic_cast<const boost::exception&>(error));
    return description ? *description : std::string();
}

TEST(SessionDocument, EveryMemberComesBackThroughTheSessionFile)
{
    const CoreMembers core;
    const Core::Property root = Parse(SessionDocument::Write(core.Source()));
    const SessionDocument read = SessionDocument::Read(root, core.productId, core.version);

    EXPECT_EQ(read.file, core.file);
    ASSERT_TRUE(read.codec);
    EXPECT_EQ(read.codec->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
    EXPECT_EQ(read.codec->GetWidth(), 640u);
    EXPECT_EQ(read.codec->GetHeight(), 480u);
    EXPECT_EQ(read.saveSettings.GetFileName(), "/pictures/photo.png");
    ASSERT_TRUE(read.brush);
    EXPECT_EQ(*read.brush, *core.brush);
    ASSERT_TRUE(read.painter);
    EXPECT_EQ(read.painter->GetClassId(), PhotoCore::SettingsPainterSelBrush::CLASS_ID);
    EXPECT_EQ(read.painter->GetDrawingToolName(), "SelectionBrush");
    EXPECT_EQ(read.customFrame.GetSettingsName(), "frame-settings");
    EXPECT_EQ(read.uiSettings["Tool"].GetString(), "crop");
    EXPECT_EQ(Core::GetValue<double>(read.uiSettings["Zoom"]), 2.5);
}

TEST(SessionDocument, KeysAreWrittenInTheSessionOrder)
{
    const CoreMembers core;
    const Core::Property root = Parse(SessionDocument::Write(core.Source()));
    EXPECT_EQ(Keys(root), (std::vector<std::string>{"ProductID", "VersionNumber", "File", "FormatCodec", "Undo",
                                                    "ImageMetaData", "SaveSettings", "BrushSettings", "PainterSettings",
                                                    "CustomFrame", "UISettings"}));
}

TEST(SessionDocument, WithoutBrushAndPainterTheCoreKeepsItsOwn)
{
    const CoreMembers core;
    const Core::Property root = Parse(SessionDocument::Write(core.Source(false)));
    EXPECT_FALSE(root.ChildExists("BrushSettings"));
    EXPECT_FALSE(root.ChildExists("PainterSettings"));
    const SessionDocument read = SessionDocument::Read(root, core.productId, core.version);
    EXPECT_FALSE(read.brush);
    EXPECT_FALSE(read.painter);
}

TEST(SessionDocument, PlainBasePainterSettingsAreNeverWritten)
{
    CoreMembers core;
    core.painter = PhotoCore::SettingsPainter::Create();
    const Core::Property root = Parse(SessionDocument::Write(core.Source()));
    EXPECT_TRUE(root.ChildExists("BrushSettings"));
    EXPECT_FALSE(root.ChildExists("PainterSettings"));
}

TEST(SessionDocument, AnotherProductsSessionIsRefused)
{
    const CoreMembers core;
    const Core::Property root = Parse(SessionDocument::Write(core.Source()));
    try {
        SessionDocument::Read(root, "OtherProduct", core.version);
        FAIL() << "read";
    } catch (const PhotoCore::PhotoCoreException& error) {
        EXPECT_EQ(Description(error), "Cannot load another product session");
    }
}

TEST(SessionDocument, MissingProductCountsAsOursAndAnotherVersionIsOnlyAWarning)
{
    const CoreMembers core;
    Core::Property root = Parse(SessionDocument::Write(core.Source()));
    Core::Property withoutProduct(root.Name());
    for (const Core::Property& child : root)
        if (child.Name() != "ProductID")
            withoutProduct.Add(Core::Property(child));

    Testing::LogCapture log(google::GLOG_WARNING);
    const SessionDocument read = SessionDocument::Read(withoutProduct, core.productId, "3.0.0");
    EXPECT_EQ(read.file, core.file);
    EXPECT_EQ(log.Count(google::GLOG_WARNING, "Version was changed from last session"), 1);
}

TEST(SessionDocument, BrokenCodecTextFailsTheRead)
{
    const CoreMembers core;
    Core::Property root = Parse(SessionDocument::Write(core.Source()));
    root.SetChild("FormatCodec", std::string("{\"codec\":"));
    EXPECT_THROW(SessionDocument::Read(root, core.productId, core.version), Core::JsonException);
}

TEST(SessionDocument, UnknownPainterClassFailsTheRead)
{
    const CoreMembers core;
    const std::string text = SessionDocument::Write(core.Source());
    std::string renamed = text;
    const std::string id = PhotoCore::SettingsPainterSelBrush::CLASS_ID;
    renamed.replace(renamed.find("\"" + id + "\""), id.size() + 2, "\"typePaintNoSuchPainter\"");
    EXPECT_THROW(SessionDocument::Read(Parse(renamed), core.productId, core.version), PhotoCore::PhotoCoreException);
}

} // namespace

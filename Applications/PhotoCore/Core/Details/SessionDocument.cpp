#include "Applications/PhotoCore/Core/Details/SessionDocument.h"

#include "Applications/PhotoCore/Core/Details/SessionFile.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/Settings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "XylException/Exception.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/PropertySerializer.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

namespace Orvane::PhotoCore::Details {

const std::string SessionDocument::KEY_FORMAT_CODEC("FormatCodec");
const std::string SessionDocument::KEY_IMAGE_METADATA("ImageMetaData");
const std::string SessionDocument::KEY_SAVE_SETTINGS("SaveSettings");
const std::string SessionDocument::KEY_BRUSH_SETTINGS("BrushSettings");
const std::string SessionDocument::KEY_PAINTER_SETTINGS("PainterSettings");
const std::string SessionDocument::KEY_CUSTOM_FRAME("CustomFrame");
const std::string SessionDocument::KEY_UI_SETTINGS("UISettings");

namespace {

[[noreturn]] void ThrowSessionError(const std::string& description)
{
    boost::throw_exception(PhotoCoreException() << TagDescription(description) << TagCallStack(GetCallStack()),
                           BOOST_CURRENT_LOCATION);
}

std::string ToText(const Core::Property& tree)
{
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(&text), true);
    return text;
}

void CopyChildren(const Core::Property& from, Core::Property& to)
{
    to.Reserve(from.Count());
    for (const Core::Property& child : from)
        to.Add(Core::Property(child));
}

} // namespace

std::string SessionDocument::Write(const Source& source)
{
    Core::Property root(SessionFile::ROOT_NAME);
    const boost::intrusive_ptr<PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerProperty::Create(root);
    serializer->Set(Settings::PRODUCT_ID, source.productId);
    serializer->Set(Settings::VERSION_NUMBER, source.version);
    serializer->Set(Settings::FILE, source.file);
    serializer->Set(KEY_FORMAT_CODEC, ToText(source.codec ? source.codec->GetParameters() : Core::Property()));
    if (source.undo)
        serializer->Set(Settings::UNDO, *source.undo);
    serializer->Set(KEY_IMAGE_METADATA, source.metadata);
    serializer->Set(KEY_SAVE_SETTINGS, source.saveSettings);
    if (source.brush)
        serializer->Set(KEY_BRUSH_SETTINGS, *source.brush);
    if (source.painter && source.painter->GetClassId() != SettingsPainter::CLASS_ID)
        serializer->Set(KEY_PAINTER_SETTINGS, *source.painter);
    serializer->Set(KEY_CUSTOM_FRAME, source.customFrame);
    CopyChildren(source.uiSettings, root.SetChild(KEY_UI_SETTINGS));
    return ToText(root);
}

SessionDocument SessionDocument::Read(const Core::Property& root, const std::string& productId,
                                      const std::string& version)
{
    // The serializer only reads; it takes a non-const tree for its writing half.
    Core::Property& tree = const_cast<Core::Property&>(root);
    const boost::intrusive_ptr<const PhotoUtil::ISerializer> serializer = PhotoUtil::SerializerProperty::Create(tree);

    if (serializer->Get(Settings::PRODUCT_ID, productId) != productId)
        ThrowSessionError("Cannot load another product session");
    if (serializer->Get(Settings::VERSION_NUMBER, std::string()) != version)
        LOG(WARNING) << "Version was changed from last session";

    SessionDocument document;
    document.file = serializer->Get(Settings::FILE, std::string());

    if (!serializer->HasKey(KEY_FORMAT_CODEC))
        ThrowSessionError("The session holds no format codec");
    const std::string codecText = serializer->Get(KEY_FORMAT_CODEC, std::string());
    Core::Property codecTree;
    Core::PropertySerializer::Deserialize(codecTree, Core::DataInputString::Create(&codecText), true);
    document.codec = Conf::IFormatCodecVideo::Create();
    document.codec->SetParameters(codecTree);

    serializer->Get(KEY_IMAGE_METADATA, document.metadata);
    serializer->Get(KEY_SAVE_SETTINGS, document.saveSettings);
    if (serializer->HasKey(KEY_BRUSH_SETTINGS)) {
        document.brush = new SettingsBrush();
        serializer->Get(KEY_BRUSH_SETTINGS, *document.brush);
    }
    if (const boost::intrusive_ptr<const PhotoUtil::ISerializer> painter = serializer->GetChild(KEY_PAINTER_SETTINGS)) {
        document.painter = ISettingsPainter::CreatePainterSettings(painter->GetName());
        serializer->Get(KEY_PAINTER_SETTINGS, *document.painter);
    }
    serializer->Get(KEY_CUSTOM_FRAME, document.customFrame);
    if (root.ChildExists(KEY_UI_SETTINGS))
        document.uiSettings = root[KEY_UI_SETTINGS];
    return document;
}

} // namespace Orvane::PhotoCore::Details

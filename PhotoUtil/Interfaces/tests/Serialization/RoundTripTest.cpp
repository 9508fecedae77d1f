// A document with every kind of value, nested objects and lists comes back
// equal from each serializer.
#include "PhotoUtil/Interfaces/Serialization/SerializerFile.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"
#include "SerializableTestTypes.h"
#include "XylFilesystem/ioPath.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Orvane;
using Orvane::Testing::TestDocument;

namespace {

TEST(RoundTrip, DocumentUnderAKeyThroughStringAndConstForm)
{
    const TestDocument original = TestDocument::MakeFilled();
    std::string text;
    PhotoUtil::SerializerString::Create(text)->Set("document", original);

    const std::string& stored = text;
    boost::intrusive_ptr<PhotoUtil::ISerializer> reader = PhotoUtil::SerializerString::Create(stored);
    TestDocument copy;
    ASSERT_TRUE(reader->Get("document", copy));
    EXPECT_TRUE(copy == original) << text;
    EXPECT_EQ(reader->GetChild("document")->GetName(), "TestDocument");
}

TEST(RoundTrip, DocumentAtTheRootThroughAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ioPath path(folder.filePath("document.json").toStdString());
    const TestDocument original = TestDocument::MakeFilled();
    {
        boost::intrusive_ptr<PhotoUtil::ISerializer> writer =
            PhotoUtil::SerializerFile::Create(path, PhotoUtil::SerializerFile::Write);
        writer->Set("schemaVersion", 0);
        original.Serialize(writer);
    }

    boost::intrusive_ptr<PhotoUtil::ISerializer> reader =
        PhotoUtil::SerializerFile::Create(path, PhotoUtil::SerializerFile::Read);
    TestDocument copy;
    copy.Deserialize(reader);
    EXPECT_TRUE(copy == original);
    EXPECT_EQ(reader->Get("schemaVersion", -1), 0);
}

} // namespace

#include "PhotoUtil/Interfaces/tests/Zip/ZipTestSupport.h"

#include "PhotoUtil/Interfaces/Zip/BlobDeserializerZip.h"
#include "PhotoUtil/Interfaces/Zip/BlobSerializerZip.h"
#include "ProcBridge/IBlob.h"
#include "XylIO/DataOutputString.h"
#include "XylIO/IDataOutput.h"

#include <QDir>
#include <QFile>

#include <random>
#include <stdexcept>

namespace Orvane::Testing {

std::string MemoryArchive(const std::string& password, const Blobs& blobs)
{
    boost::intrusive_ptr<PhotoUtil::IBlobSerializer> writer = PhotoUtil::BlobSerializerZip::Create(password, ioPath());
    for (const auto& blob : blobs) {
        boost::intrusive_ptr<Core::IDataOutput> output = writer->AddBlob(blob.first);
        if (output->Write(blob.second.data(), blob.second.size()) != static_cast<int64_t>(blob.second.size()))
            throw std::runtime_error("short write");
    }
    boost::intrusive_ptr<IBlob> archive = writer->Finish();
    return std::string(reinterpret_cast<const char*>(archive->GetData()), archive->GetSize());
}

ioPath WriteFile(const QString& folder, const std::string& name, const std::string& bytes)
{
    const QString path = QDir(folder).filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
    return ioPath(path.toStdString());
}

std::string ReadFile(const ioPath& path)
{
    QFile file(QString::fromStdString(path.utf8string()));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.utf8string());
    return file.readAll().toStdString();
}

std::string Extract(const ioPath& archive, const std::string& password, const std::string& name)
{
    std::string bytes;
    PhotoUtil::BlobDeserializerZip::Create(archive, password)->Write(name, Core::DataOutputString::Create(&bytes));
    return bytes;
}

std::string NoisyBytes(size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

namespace {

size_t U16(const std::string& archive, size_t at)
{
    return static_cast<size_t>(static_cast<unsigned char>(archive.at(at)))
           | static_cast<size_t>(static_cast<unsigned char>(archive.at(at + 1))) << 8;
}

} // namespace

size_t LocalHeaderOffset(const std::string& archive, const std::string& name)
{
    const std::string signature("PK\x03\x04", 4);
    for (size_t at = archive.find(signature); at != std::string::npos; at = archive.find(signature, at + 1))
        if (U16(archive, at + 26) == name.size() && archive.compare(at + 30, name.size(), name) == 0)
            return at;
    throw std::runtime_error("no local header for " + name);
}

size_t EntryDataOffset(const std::string& archive, const std::string& name)
{
    const size_t header = LocalHeaderOffset(archive, name);
    return header + 30 + U16(archive, header + 26) + U16(archive, header + 28);
}

} // namespace Orvane::Testing

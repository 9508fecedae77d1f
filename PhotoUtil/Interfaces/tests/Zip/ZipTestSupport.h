#pragma once

#include "XylFilesystem/ioPath.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace Orvane::Testing {

typedef std::vector<std::pair<std::string, std::string>> Blobs;

/// The bytes of a memory archive holding the blobs, in order.
std::string MemoryArchive(const std::string& password, const Blobs& blobs);
/// Writes the bytes into a file of the folder; returns its path.
ioPath WriteFile(const QString& folder, const std::string& name, const std::string& bytes);
std::string ReadFile(const ioPath& path);
/// Every entry of the archive file read back with the password.
std::string Extract(const ioPath& archive, const std::string& password, const std::string& name);
/// Bytes that deflate poorly, so that an entry is as long as its blob.
std::string NoisyBytes(size_t size, unsigned seed);
/// The offset of an entry's local header.
size_t LocalHeaderOffset(const std::string& archive, const std::string& name);
/// The offset of the first byte of an entry's data (after its local header).
size_t EntryDataOffset(const std::string& archive, const std::string& name);

} // namespace Orvane::Testing

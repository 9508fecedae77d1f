#pragma once

#include "ProcBridge/IBlob.h"

#include <QBuffer>

namespace Orvane::PhotoUtil {

/// The result of a memory archive: the archive bytes, written through the
/// buffer device while the archive is built.
class BlobBuffer final : public IBlob
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    BlobBuffer();

    /// The device the archive is written to.
    QIODevice* Device();

    const uint8_t* GetData() const override;
    /// Throws std::runtime_error "Not implemented".
    uint8_t* GetWritableData() override;
    uint64_t GetSize() const override;
    uint64_t GetCapacity() const override;
    /// Writes every byte in one call; throws PhotoUtil::SerializerException
    /// when the output takes fewer.
    void Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const override;

private:
    ~BlobBuffer() override;

    RefCountImpl m_refCount;
    QBuffer m_buffer;
};

} // namespace Orvane::PhotoUtil

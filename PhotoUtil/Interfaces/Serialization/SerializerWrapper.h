#pragma once

#include "GlimmoraPhotoUtilIntExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoUtil {

/// A serializer that forwards every operation to an inner serializer. Subclasses
/// own what the inner serializer works on and implement the reference counting.
class GLIMMORAPHOTOUTILINT_EXPORT SerializerWrapper : public ISerializer
{
public:
    using ISerializer::Get;
    using ISerializerBase::Set;

    const SerializerSettings& Settings() const override;
    SerializerSettings& Settings() override;
    void Set(const std::string& key, const ISerializableBase& object) override;
    void Set(const std::string& key, const boost::rational<int64_t>& value) override;
    void Set(const std::string& key, double value) override;
    void Set(const std::string& key, bool value) override;
    void Set(const std::string& key, uint64_t value) override;
    void Set(const std::string& key, const std::string& value) override;

    const std::string& GetName() const override;
    bool HasKey(const std::string& key) const override;
    bool Get(const std::string& key, ISerializableBase& object) const override;
    boost::rational<int64_t> Get(const std::string& key, boost::rational<int64_t> defaultValue) const override;
    double Get(const std::string& key, double defaultValue) const override;
    bool Get(const std::string& key, bool defaultValue) const override;
    uint64_t Get(const std::string& key, uint64_t defaultValue) const override;
    std::string Get(const std::string& key, std::string defaultValue) const override;
    double GetAsDouble(const std::string& key, double defaultValue) const override;

    boost::intrusive_ptr<ISerializer> CreateChild(const std::string& key) override;
    boost::intrusive_ptr<const ISerializer> GetChild(const std::string& key) const override;
    boost::intrusive_ptr<ISerializer> GetChild(const std::string& key) override;
    boost::intrusive_ptr<ISerializerCollection> CreateCollection(const std::string& key) override;
    boost::intrusive_ptr<const ISerializerCollection> GetCollection(const std::string& key) const override;
    boost::intrusive_ptr<ISerializerCollection> GetCollection(const std::string& key) override;

protected:
    SerializerWrapper();
    ~SerializerWrapper() override;

    /// Replaces the inner serializer; the new one is referenced before the old
    /// one is released.
    void SetSerializer(const boost::intrusive_ptr<ISerializer>& serializer);

private:
    boost::intrusive_ptr<ISerializer> m_serializer;
};

} // namespace Orvane::PhotoUtil

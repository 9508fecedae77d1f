#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/ResourceValidator.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ConfigProvider/ConfigProvider.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceParser/ResourceParser.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceValidator/Details/ResourceHash.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Helpers/ThreadWorker.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"
#include "XylHash/CRC32.h"
#include "ZQtUtil/FunctorExecutionForwarder.h"

#include <glog/logging.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <memory>
#include <vector>

namespace Orvane::Glimmora {

namespace {

struct ValidatorParam
{
    IValidationRequester* requester;
    QString path;
};

struct ValidatorResult
{
    QString path;
    bool valid;
};

bool ResourceCheckDisabled()
{
    static const bool disabled = qgetenv("GLIMMORA_DISABLE_RESOURCE_CHECK") == "1";
    return disabled;
}

// The configured hashes, by folder and base name; validator thread only.
std::map<QString, QString>& ResourceHashes()
{
    static std::map<QString, QString> hashes;
    return hashes;
}

QString HashKey(const QString& folder, const QString& baseName)
{
    return folder + QDir::separator() + baseName;
}

// Reads a folder's resource list into the cache and answers the hash of
// `key`. A list that cannot be read answers the empty-hash marker.
QString LoadFolderHashes(const QString& folder, const QString& key)
{
    QString result;
    ResourceParser parser([&](const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& items) {
        for (uint64_t i = 0, count = items->Count(); i < count; ++i) {
            const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(i);
            if (!item)
                continue;
            const QString name = QString::fromStdString(item->Get("name", std::string()));
            const QString hash = QString::fromStdString(item->Get("hash", std::string()));
            const QString itemKey = HashKey(folder, name);
            ResourceHashes().emplace(itemKey, hash);
            if (!hash.isEmpty() && itemKey == key)
                result = hash;
        }
    });
    const QString path = GetConfigPath(folder, false);
    if (!path.isEmpty() && QFileInfo(path).isFile()
        && PhotoUtil::Config::BaseConfig().Parse(parser, std::string(), path.toStdString(), false))
        return result;
    const std::pair<std::string, std::string> additional = GetAdditionalConfigPath(folder);
    if (!additional.first.empty() && !additional.second.empty()) {
        result.clear();
        if (PhotoUtil::Config::BaseConfig().Parse(parser, additional.first, additional.second, false))
            return result;
    }
    return ResourceNames::EMPTY_HASH;
}

QString ConfiguredHash(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.dir().dirName();
    const QString key = HashKey(folder, info.baseName());
    const auto cached = ResourceHashes().find(key);
    if (cached != ResourceHashes().end())
        return cached->second;
    return LoadFolderHashes(folder, key);
}

bool CheckResource(const QString& path)
{
    if (ResourceCheckDisabled())
        return true;
    const std::string quoted = "\"" + path.toStdString() + "\"";
    if (!QFileInfo(path).isFile()) {
        VLOG(30) << quoted << ", not found and needs to download";
        return false;
    }
    const QString configured = ConfiguredHash(path);
    if (configured == ResourceNames::EMPTY_HASH) {
        LOG(WARNING) << quoted << ", crc not configured, file already exists";
        return true;
    }
    const QString calculated = FileCrcText(path);
    if (calculated == configured) {
        VLOG(30) << quoted << ", crc: " << calculated.toStdString() << ", ok";
        return true;
    }
    if (!calculated.isEmpty())
        LOG(WARNING) << quoted << " corrupted, crc configured: " << configured.toStdString()
                     << ", calculated: " << calculated.toStdString();
    else
        VLOG(30) << quoted << ", crc configured: " << configured.toStdString() << ", needs to download";
    return false;
}

class ResourceValidatorWorker final : public PhotoUtil::ThreadWorker<ValidatorParam, ValidatorResult>
{
public:
    ResourceValidatorWorker() : ThreadWorker("Resource validator") { Start(false); }

    ~ResourceValidatorWorker() override { Stop(); }

    void Validate(IValidationRequester* requester, const QString& path)
    {
        const auto found = requesters.find(path);
        if (found != requesters.end()) {
            found->second.push_back(requester);
            return;
        }
        requesters.emplace(path, std::vector<IValidationRequester*>{requester});
        AddTask(std::make_unique<ValidatorParam>(ValidatorParam{requester, path}));
    }

    void UnRegister(IValidationRequester* requester, const QString& path)
    {
        const auto found = requesters.find(path);
        if (found == requesters.end())
            return;
        std::vector<IValidationRequester*>& waiting = found->second;
        for (auto it = waiting.begin(); it != waiting.end(); ++it) {
            if (**it == *requester) {
                std::swap(*it, waiting.back());
                waiting.pop_back();
                return;
            }
        }
    }

private:
    void Push(ParamPtr&& task) override { queue.push_back(std::move(task)); }

    // The newest request first: the one the user just asked for.
    void Pop(ParamPtr& task) override
    {
        if (queue.empty())
            return;
        task = std::move(queue.back());
        queue.pop_back();
    }

    void Clear() override { queue.clear(); }

    bool HasTasks() const override { return !queue.empty(); }

    ValidatorResult Process(const ValidatorParam& task) override { return {task.path, CheckResource(task.path)}; }

    void OnResult(const ValidatorResult& result) override { Answer(result); }

    // A check that failed answers "not valid": left unanswered, the path
    // would keep its requesters waiting for good and every later request for
    // it would only join them.
    void OnException(const ParamPtr& task, std::exception_ptr) override { Answer({task->path, false}); }

    void Answer(const ValidatorResult& result)
    {
        forwarder.Forward([this, result] {
            const auto found = requesters.find(result.path);
            if (found == requesters.end())
                return;
            // Requesters unregister themselves from inside Response.
            const std::vector<IValidationRequester*> waiting = found->second;
            for (IValidationRequester* requester : waiting)
                requester->Response(result.valid);
            requesters.erase(result.path);
        });
    }

    std::vector<ParamPtr> queue;
    Util::FunctorExecutionForwarder forwarder;
    std::map<QString, std::vector<IValidationRequester*>> requesters;
};

std::unique_ptr<ResourceValidatorWorker>& TheValidator()
{
    static std::unique_ptr<ResourceValidatorWorker> validator;
    return validator;
}

} // namespace

QString FileCrcText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Read in blocks: model files are hundreds of megabytes.
    constexpr qint64 blockSize = 1 << 20;
    std::vector<char> block(static_cast<size_t>(blockSize));
    uint32_t crc = 0;
    for (;;) {
        const qint64 read = file.read(block.data(), blockSize);
        if (read < 0)
            return QString();
        if (read == 0)
            break;
        crc = Core::CRC32::Update(crc, block.data(), static_cast<size_t>(read));
    }
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

ResourceValidatorManager::ResourceValidatorManager()
{
    if (!TheValidator())
        TheValidator() = std::make_unique<ResourceValidatorWorker>();
}

ResourceValidatorManager::~ResourceValidatorManager()
{
    TheValidator().reset();
}

void ValidateResource(IValidationRequester* requester, const QString& path)
{
    if (!TheValidator()) {
        LOG(WARNING) << "No resource validator: the check of " << path.toStdString() << " is ignored";
        return;
    }
    TheValidator()->Validate(requester, path);
}

void UnRegisterValidateResource(IValidationRequester* requester, const QString& path)
{
    if (TheValidator())
        TheValidator()->UnRegister(requester, path);
}

} // namespace Orvane::Glimmora

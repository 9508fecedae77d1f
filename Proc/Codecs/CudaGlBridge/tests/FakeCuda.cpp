#include "FakeCuda.h"

namespace Orvane::Testing::CudaFake {

namespace {

unsigned int TextureOf(CUgraphicsResource resource)
{
    return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(resource) >> 4);
}

} // namespace

FakeCuda::FakeCuda(std::shared_ptr<Journal> journal) : m_journal(std::move(journal))
{
    ++m_journal->interfaces;
}

FakeCuda::~FakeCuda()
{
    ++m_journal->destroyed;
}

CUresult FakeCuda::Answer(const std::string& call)
{
    m_journal->calls.push_back(call);
    const auto failure = m_journal->failures.find(call);
    return failure == m_journal->failures.end() ? CUDA_SUCCESS : failure->second;
}

CUgraphicsResource FakeCuda::ResourceOf(unsigned int texture)
{
    return reinterpret_cast<CUgraphicsResource>(static_cast<uintptr_t>(texture) << 4);
}

CUarray FakeCuda::ArrayOf(unsigned int texture)
{
    return reinterpret_cast<CUarray>((static_cast<uintptr_t>(texture) << 4) | 8);
}

CUresult FakeCuda::CtxPushCurrent(CUcontext context)
{
    const CUresult result = Answer("push");
    if (result == CUDA_SUCCESS)
        m_journal->pushed.push_back(context);
    return result;
}

CUresult FakeCuda::CtxPopCurrent(CUcontext* context)
{
    const CUresult result = Answer("pop");
    *context = nullptr;
    if (!m_journal->pushed.empty()) {
        *context = m_journal->pushed.back();
        m_journal->pushed.pop_back();
    }
    return result;
}

CUresult FakeCuda::Memcpy2D(const CUDA_MEMCPY2D& copy)
{
    const CUresult result = Answer("copy");
    if (result == CUDA_SUCCESS)
        m_journal->copies.push_back(copy);
    return result;
}

CUresult FakeCuda::GraphicsGLRegisterImage(CUgraphicsResource* resource, unsigned int texture, unsigned int target,
                                           unsigned int flags)
{
    const CUresult result = Answer("register " + std::to_string(texture));
    if (result != CUDA_SUCCESS || target != GL_TEXTURE_2D)
        return result == CUDA_SUCCESS ? 1 : result;
    *resource = ResourceOf(texture);
    m_journal->registered[texture] = flags;
    m_journal->registrationFlags.push_back(flags);
    return CUDA_SUCCESS;
}

CUresult FakeCuda::GraphicsUnregisterResource(CUgraphicsResource resource)
{
    m_journal->registered.erase(TextureOf(resource));
    return Answer("unregister " + std::to_string(TextureOf(resource)));
}

CUresult FakeCuda::GraphicsMapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream)
{
    if (count != 1 || stream != nullptr)
        return Answer("map with odd arguments");
    return Answer("map " + std::to_string(TextureOf(resources[0])));
}

CUresult FakeCuda::GraphicsUnmapResources(unsigned int count, CUgraphicsResource* resources, CUstream stream)
{
    if (count != 1 || stream != nullptr)
        return Answer("unmap with odd arguments");
    return Answer("unmap " + std::to_string(TextureOf(resources[0])));
}

CUresult FakeCuda::GraphicsSubResourceGetMappedArray(CUarray* array, CUgraphicsResource resource,
                                                     unsigned int arrayIndex, unsigned int mipLevel)
{
    const CUresult result = Answer("array " + std::to_string(TextureOf(resource)) + " " + std::to_string(arrayIndex)
                                   + " " + std::to_string(mipLevel));
    *array = ArrayOf(TextureOf(resource));
    return result;
}

std::string FakeCuda::GetErrorString(CUresult result)
{
    const auto text = m_journal->texts.find(result);
    return text == m_journal->texts.end() ? std::string() : text->second;
}

} // namespace Orvane::Testing::CudaFake

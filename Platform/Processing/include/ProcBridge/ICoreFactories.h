#pragma once

#include "ProcFrameworkExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {

class ICodecFactory;
class IDeepNeuralFactory;
class IEffectFactory;
class IFactoryDataVideo;
class IFilterFactory;
class IStreamReaderFactory;

/// Hands out the processing factories to everything that makes, decodes or
/// processes images. Users receive a const pointer and never own it; the
/// references returned stay valid as long as the object lives, and the
/// operations only read, so any thread may call them.
class PROCFRAMEWORK_EXPORT ICoreFactories
{
public:
    virtual ~ICoreFactories();
    virtual const boost::intrusive_ptr<ICodecFactory>& GetCodecFactory() const = 0;
    virtual const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const = 0;
    virtual const boost::intrusive_ptr<const IFactoryDataVideo>& GetDataVideoFFFactory() const = 0;
    virtual const boost::intrusive_ptr<IFilterFactory>& GetFilterFactory() const = 0;
    /// The folder of the neural model files.
    virtual ioPath GetLibrariesPath() const = 0;
    /// The neural model factory; not owned, may be null.
    virtual IDeepNeuralFactory* GetNeuralFactory() const = 0;
    /// The factory of stream readers (decoding streams over packet streams).
    virtual const boost::intrusive_ptr<IStreamReaderFactory>& GetStreamReaderFactory() const = 0;
};

} // namespace Orvane::Proc

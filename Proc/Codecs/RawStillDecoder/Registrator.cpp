// The plug-in's only export: the media framework loads the module by name and
// calls it once with its registrator.
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "Proc/Codecs/CodecBase/DecoderCreatorsDefault.h"
#include "Proc/Codecs/RawStillDecoder/CreateDecoderStream.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IMediaPluginRegistrator.h"
#include "ProcBridge/IStreamVideo.h"
#include "RawStillDecoderExport.h"

#include <boost/intrusive_ptr.hpp>

extern "C" RAWSTILLDECODER_EXPORT void Registrator(Orvane::Proc::IMediaPluginRegistrator* registrator)
{
    using namespace Orvane;
    const Proc::Codec::DecoderStreamFunction<Proc::IStreamVideo> create = &Proc::Codec::LIBRAW::CreateDecoderStream;
    {
        // The registrator takes a reference of its own; ours ends here.
        const boost::intrusive_ptr<Proc::IImplInfo> creator = Proc::Codec::CreateDecoderCreator<Proc::IStreamVideo>(
            Conf::IFormatCodecVideo::CODEC_ID_LIBRAW, Proc::ImplNames::LIBRAW, true, create);
        registrator->RegisterCreator(creator);
    }
    registrator->SetPreference(Proc::ImplNames::LIBRAW, 1, Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
}

// A module that opens but has no Registrator export.

#include "GlimmoraFactoryTestNoExportExport.h"

extern "C" GLIMMORAFACTORYTESTNOEXPORT_EXPORT int GlimmoraFactoryTestNoExportMarker()
{
    return 1;
}

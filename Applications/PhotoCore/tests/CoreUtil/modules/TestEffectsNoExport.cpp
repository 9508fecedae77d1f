// A test module without the registration export.
#include "TestEffectsNoExportExport.h"

extern "C" TESTEFFECTSNOEXPORT_EXPORT int NotTheRegistrator()
{
    return 0;
}

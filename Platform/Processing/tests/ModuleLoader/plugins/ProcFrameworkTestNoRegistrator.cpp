// A module without the registration export.

#include "ProcFrameworkTestNoRegistratorExport.h"

extern "C" PROCFRAMEWORKTESTNOREGISTRATOR_EXPORT int SomethingElse()
{
    return 1;
}

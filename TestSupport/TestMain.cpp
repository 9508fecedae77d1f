#include "TestSupport/TestEnvironment.h"

int main(int argc, char** argv)
{
    return Orvane::Testing::RunTestProgram(argc, argv);
}

#include "Xyl/CrashHandler/CustomUnhandledExceptionFilter.h"

#include "WinSEH/ExceptionRecord.h"
#include "Xyl/CrashHandler/Details/ReportWriter.h"
#include "Xyl/CrashHandler/SEHInformation.h"
#include "XylException/StackTrace.h"

#include <glog/logging.h>

#include <atomic>
#include <cerrno>
#include <ctime>

#include <execinfo.h>
#include <link.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Orvane::Core {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
constexpr int kMaxFrames = 64;
// Stack overflows are seen this far below the lowest address of the stack.
constexpr uintptr_t kGuardMargin = 64 * 1024;

// Everything the handler touches is static: a crashed process may have a
// broken heap.
alignas(16) char g_alternateStack[128 * 1024];
char g_report[32 * 1024];
void* g_frames[kMaxFrames];
StackGuardZone g_stackGuard;
long g_utcOffsetSeconds = 0;
// The thread that writes the report; 0 while none does.
std::atomic<long> g_reportingThread{0};

void WriteAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void Flush(Detail::ReportWriter& writer)
{
    WriteAll(writer.Data(), writer.Size());
    writer.Clear();
}

// Days since 1970-01-01 to a civil date (H. Hinnant's algorithm).
void CivilFromDays(long long days, int& year, unsigned& month, unsigned& day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The head of a glog record: "E20261217 12:59:37.938331 18079 SEHHandler:100] ".
// Local time comes from the offset taken at installation: localtime_r is not
// async-signal-safe.
void WriteLogPrefix(Detail::ReportWriter& writer)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + g_utcOffsetSeconds;
    long long days = local / 86400;
    long long seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    CivilFromDays(days, year, month, day);
    writer.Append('E');
    writer.AppendDecimal(static_cast<unsigned long long>(year), 4);
    writer.AppendDecimal(month, 2);
    writer.AppendDecimal(day, 2);
    writer.Append(' ');
    writer.AppendDecimal(static_cast<unsigned long long>(seconds / 3600), 2);
    writer.Append(':');
    writer.AppendDecimal(static_cast<unsigned long long>(seconds / 60 % 60), 2);
    writer.Append(':');
    writer.AppendDecimal(static_cast<unsigned long long>(seconds % 60), 2);
    writer.Append('.');
    writer.AppendDecimal(static_cast<unsigned long long>(now.tv_nsec / 1000), 6);
    writer.Append(' ');
    writer.AppendDecimal(static_cast<unsigned long long>(::syscall(SYS_gettid)));
    writer.Append(" SEHHandler:100] ");
}

void WriteStack()
{
    const int count = ::backtrace(g_frames, kMaxFrames);
    if (count <= 0) {
        WriteAll("No stack frames recorded\n", 25);
        return;
    }
    // Writes straight to the descriptor, without malloc.
    ::backtrace_symbols_fd(g_frames, count, STDERR_FILENO);
}

int WriteModule(struct dl_phdr_info* info, size_t, void* data)
{
    auto& writer = *static_cast<Detail::ReportWriter*>(data);
    uintptr_t low = UINTPTR_MAX;
    uintptr_t high = 0;
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD)
            continue;
        const uintptr_t start = info->dlpi_addr + header.p_vaddr;
        if (start < low)
            low = start;
        if (start + header.p_memsz > high)
            high = start + header.p_memsz;
    }
    if (low > high)
        low = high = info->dlpi_addr;
    writer.Append("0x");
    writer.AppendHex(low);
    writer.Append("-0x");
    writer.AppendHex(high);
    writer.Append(' ');
    writer.Append(info->dlpi_name != nullptr && info->dlpi_name[0] != '\0' ? info->dlpi_name : "(main program)");
    writer.Append('\n');
    Flush(writer);
    return 0;
}

void WriteModules(Detail::ReportWriter& writer)
{
    writer.Append("Loaded modules:\n");
    Flush(writer);
    ::dl_iterate_phdr(&WriteModule, &writer);
}

StackGuardZone CurrentThreadStackGuard()
{
    StackGuardZone zone;
    pthread_attr_t attributes;
    if (::pthread_getattr_np(::pthread_self(), &attributes) != 0)
        return zone;
    void* lowest = nullptr;
    size_t size = 0;
    if (::pthread_attr_getstack(&attributes, &lowest, &size) == 0 && lowest != nullptr) {
        const auto low = reinterpret_cast<uintptr_t>(lowest);
        zone.low = low > kGuardMargin ? low - kGuardMargin : 0;
        zone.high = low + kGuardMargin;
    }
    ::pthread_attr_destroy(&attributes);
    return zone;
}

} // namespace

void CustomUnhandledExceptionFilter(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    const long thread = ::syscall(SYS_gettid);
    long expected = 0;
    bool report = g_reportingThread.compare_exchange_strong(expected, thread);
    if (!report && expected != thread) {
        // Another thread crashed at the same time: let its report finish (its
        // re-raise ends the process) before this one ends it.
        for (int i = 0; i < 50 && g_reportingThread.load() != 0; ++i) {
            timespec pause{0, 100 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    // A fault inside the report itself goes straight to the default action.
    if (report) {
        siginfo_t empty{};
        const ExceptionRecord record = ExceptionRecordFromSignal(signal, info ? *info : empty, context, g_stackGuard);
        const bool logsReady = StackTrace::IsLogsInitialized();

        Detail::ReportWriter writer(g_report, sizeof(g_report));
        if (logsReady)
            WriteLogPrefix(writer);
        else
            writer.Append("Unrecoverable error occured. Please copy information and send to developers:\n");
        writer.Append("Unhandled exception : ");
        Detail::WriteSEHInformation(writer, record);
        writer.Append(". Stack: \n");
        Flush(writer);
        WriteStack();
        if (logsReady) {
            writer.Append(" StackDebugInfo:\n");
            Flush(writer);
            WriteModules(writer);
            writer.Append(". Flushing log\n");
            Flush(writer);
            // glog's variant for signal handlers: takes no lock.
            google::FlushLogFilesUnsafe(google::GLOG_INFO);
        }
        g_reportingThread.store(0);
    }

    // The signal is blocked while this handler runs: the raise is delivered
    // with the default action when the handler returns (a returning hardware
    // fault would also fault again), so the process ends by this signal.
    struct sigaction defaultAction
    {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

bool InstallUnhandledExceptionFilter()
{
    // Loads the unwinder now: its first use may allocate.
    ::backtrace(g_frames, kMaxFrames);

    const time_t now = ::time(nullptr);
    tm local{};
    if (::localtime_r(&now, &local) != nullptr)
        g_utcOffsetSeconds = local.tm_gmtoff;
    g_stackGuard = CurrentThreadStackGuard();

    stack_t stack{};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    stack.ss_flags = 0;
    bool installed = ::sigaltstack(&stack, nullptr) == 0;

    struct sigaction action
    {};
    action.sa_sigaction = &CustomUnhandledExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        installed = ::sigaction(signal, &action, nullptr) == 0 && installed;
    return installed;
}

} // namespace Orvane::Core

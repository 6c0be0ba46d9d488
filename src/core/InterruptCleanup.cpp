#include "core/InterruptCleanup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#include <pthread.h>
#include <unistd.h>

namespace qw {
namespace {

// Each picture in work has a handful of leftovers at a time: a write's
// temporary, the export's folder with its three files and the assembler;
// a batch works on up to 32 pictures at once.
constexpr int SlotCount = 256;
constexpr std::size_t PathCapacity = 4096;

enum class SlotState : int { Free, Filling, File, Folder, Child };

struct Slot {
    std::atomic<SlotState> State{SlotState::Free};
    pid_t Child = 0;
    char Path[PathCapacity]{};
};

std::array<Slot, SlotCount> Slots;

constexpr int CleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal that reaches one thread while another is between making a
// leftover (starting a child, making a temporary) and registering it waits
// for the last such thread to finish; once a signal has come, no thread
// makes another.
std::atomic<int> StartsUnderway{0};
std::atomic<int> DeferredSignal{0};
std::atomic<bool> Ending{false};

void RemoveLeftovers(int signal)
{
    DeferredSignal.store(signal);
    Ending.store(true);
    if (StartsUnderway.load() > 0)
        return;
    for (Slot& slot : Slots)
        if (slot.State.load() == SlotState::Child)
            kill(slot.Child, SIGKILL);
    for (Slot& slot : Slots)
        if (slot.State.load() == SlotState::File)
            unlink(slot.Path);
    for (Slot& slot : Slots)
        if (slot.State.load() == SlotState::Folder)
            rmdir(slot.Path);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

int Claim(SlotState state, const std::string& path, pid_t child)
{
    if (path.size() >= PathCapacity)
        return -1;
    for (int i = 0; i < SlotCount; ++i) {
        SlotState expected = SlotState::Free;
        if (Slots[i].State.compare_exchange_strong(expected, SlotState::Filling)) {
            std::memcpy(Slots[i].Path, path.c_str(), path.size() + 1);
            Slots[i].Child = child;
            Slots[i].State.store(state);
            return i;
        }
    }
    return -1;
}

sigset_t CleanedSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : CleanedSignals)
        sigaddset(&set, signal);
    return set;
}

// The last thread to register what it made takes the signal that came
// meanwhile.
void FinishStart()
{
    if (StartsUnderway.fetch_sub(1) == 1)
        if (const int signal = DeferredSignal.exchange(0); signal != 0)
            RemoveLeftovers(signal);
}

} // namespace

InterruptsHeld::InterruptsHeld()
{
    const sigset_t held = CleanedSignalSet();
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
    StartsUnderway.fetch_add(1);
    if (Ending.load()) {
        // The run is ending: the thread that takes the signal ends it.
        FinishStart();
        for (;;)
            pause();
    }
}

InterruptsHeld::~InterruptsHeld()
{
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    FinishStart();
}

void AcceptInterruptsInChild()
{
    const sigset_t held = CleanedSignalSet();
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

void InstallInterruptCleanup()
{
    struct sigaction action {};
    action.sa_handler = RemoveLeftovers;
    action.sa_mask = CleanedSignalSet();
    // A signal that waits for a registration returns from the handler: what
    // the thread it reached was doing goes on uninterrupted.
    action.sa_flags = SA_RESTART;
    for (const int signal : CleanedSignals) {
        // A signal the caller's parent ignores (nohup) stays ignored.
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

InterruptCleanup::InterruptCleanup(Kind kind, const std::string& path)
    : slot_(Claim(kind == Kind::File ? SlotState::File : SlotState::Folder, path, 0))
{
}

InterruptCleanup::InterruptCleanup(pid_t child) : slot_(child > 0 ? Claim(SlotState::Child, {}, child) : -1) {}

InterruptCleanup::~InterruptCleanup()
{
    if (slot_ >= 0)
        Slots[slot_].State.store(SlotState::Free);
}

} // namespace qw

#pragma once

#include <string>

#include <csignal>

#include <sys/types.h>

namespace qw {

// What a run stopped by SIGINT, SIGTERM or SIGHUP would leave behind: the
// temporary files and folders and the child processes registered here. The
// handler kills the children, removes the files and then the (emptied)
// folders, and lets the signal take its usual course, so that the exit
// status still tells how the run ended. Only what the handler may do safely
// is done in it: kill, unlink and rmdir of names copied beforehand.

// Installs the handler; both programs call it first thing.
void InstallInterruptCleanup();

// Holds the cleaned signals back while it lives, in the calling thread and,
// for a signal that reaches another thread, in the handler: a child started
// or a temporary made meanwhile is registered before a signal can ask to
// remove it. Once a signal has come, a thread that asks to hold them waits
// for the end of the run instead. A child must take the signals again
// (AcceptInterruptsInChild), since it inherits the held mask.
class InterruptsHeld {
public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

private:
    sigset_t previous_;
};

// For a child between fork and exec: the cleaned signals reach it again.
void AcceptInterruptsInChild();

// One registered leftover for as long as the object lives.
class InterruptCleanup {
public:
    enum class Kind { File, Folder };
    InterruptCleanup(Kind kind, const std::string& path);
    explicit InterruptCleanup(pid_t child);
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup&) = delete;
    InterruptCleanup& operator=(const InterruptCleanup&) = delete;

private:
    int slot_ = -1; // -1 when the table was full: nothing to remove
};

} // namespace qw

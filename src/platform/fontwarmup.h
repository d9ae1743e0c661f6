#pragma once
// The system's font configuration, loaded on a thread of its own while the application object
// and the program's start files are made.
//
// The first text a window measures makes Qt load the font configuration: fontconfig's XML
// files and font caches, about a fifth of the start's work, none of which depends on the
// program. Made first thing in main() (after the process's environment is set), this thread
// loads it; when Qt asks for it later it is there.
//
// Nothing waits for the thread. fontconfig publishes its configuration with one atomic
// exchange and takes no lock while it loads: a window that measures text before the thread
// is done loads the configuration itself, as it would without the thread, and the copy that
// comes second is dropped. So a busy machine, where the thread may wait for a core, makes
// the start no slower than one without it. (An earlier version filled Qt's own font
// database on the thread, under Qt's lock; there the window waited for the thread.)
//
// What the application object changes in the process while the thread reads it is made
// harmless first: the locale is set from the environment as the application object sets it
// (setting it again to the same locale changes no data the thread reads), and a startup
// notification's identifier, which the X platform removes from the environment, is moved to
// the environment's end, where removing it moves no other variable.
//
// Destroy it after the application object; it waits for the thread. Where fontconfig is not
// loaded, it does nothing.

#include <thread>

namespace havrion {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Whether a thread was started (fontconfig is loaded in the process).
    bool started() const { return m_thread.joinable(); }

private:
    std::thread m_thread;
};

}  // namespace havrion

#pragma once
// The system's font configuration, loaded on a thread of its own while the program starts.
//
// The first text a window measures makes Qt load the font configuration: its XML files
// and the font caches, about 5 ms. Nothing of it depends on the program, so a thread
// started first thing in main() loads it while the application object, the national
// tables and the start files are made; Qt then finds it loaded.
//
// Start it after the environment is set up (it reads HOME and the XDG folders) and wait
// for it before the first window is made, so that the two never load it twice at once.
// Where the font configuration is already loaded, or cannot be, the thread does nothing
// more and Qt loads it as it always does.

#include <thread>

namespace havrion {

class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Blocks until the configuration is loaded; later calls return at once.
    void wait();

private:
    std::thread m_thread;
};

}  // namespace havrion

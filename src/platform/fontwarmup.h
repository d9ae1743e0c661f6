#pragma once
// The font database, filled on a thread of its own while the program starts.
//
// The first text a window measures makes Qt read the system's font configuration (its
// XML files and font caches) and register every font. Reading the configuration is the
// larger part (some 6 to 8 ms) and needs no application object, so the thread starts
// before it: made at the top of main, it reads the configuration while the application
// object is made, and registers the fonts with Qt once the program says the application
// object exists (applicationMade). Qt guards the database with a lock of its own: a window
// that measures text before the thread is done waits for it, and the database is filled
// once.
//
// Finish it (or destroy it) before the application object is destroyed: it waits for the
// thread.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace havrion {

class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

    // The application object exists: the thread registers the fonts with Qt's database.
    void applicationMade();
    // Waits for the thread (which registers nothing more once told to stop).
    void finish();

private:
    enum class Next { Wait, Register, Stop };
    void run();
    void tell(Next next);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Next m_next = Next::Wait;
    std::thread m_thread;
};

}  // namespace havrion

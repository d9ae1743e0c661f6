#pragma once
// The font database, filled on a thread of its own while the program starts.
//
// The first text a window measures makes Qt read the system's font configuration (its
// XML files and font caches) and register every font: about 6 ms, which nothing of the
// program's own start needs. Made right after the application object, this thread fills
// the database while the national tables, the start files and the main window's widgets
// are made. Qt guards the database with a lock of its own: a window that measures text
// before the thread is done waits for it, and the database is filled once.
//
// The program's start does not use it: on a busy machine the thread waits for a core
// while the window it should serve waits for the thread's lock, so a start with it took
// longer than one that fills the database when its first text is measured.
//
// Destroy it before the application object (it waits for the thread).

#include <thread>

namespace havrion {

class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

private:
    std::thread m_thread;
};

}  // namespace havrion

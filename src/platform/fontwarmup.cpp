#include "platform/fontwarmup.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QGuiApplication>

namespace havrion {

FontDatabaseWarmUp::FontDatabaseWarmUp() : m_thread([this] { run(); }) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() { finish(); }

void FontDatabaseWarmUp::finish()
{
    tell(Next::Stop);
    if (m_thread.joinable())
        m_thread.join();
}

void FontDatabaseWarmUp::applicationMade() { tell(QGuiApplication::instance() ? Next::Register : Next::Stop); }

void FontDatabaseWarmUp::tell(Next next)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_next != Next::Wait)
            return;
        m_next = next;
    }
    m_changed.notify_one();
}

void FontDatabaseWarmUp::run()
{
    // The system's font configuration, read once for the process: Qt's font database
    // finds it read.
    FcInit();
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_next != Next::Wait; });
    if (m_next == Next::Register) {
        lock.unlock();
        QFontDatabase::families();
    }
}

}  // namespace havrion

#include "platform/fontwarmup.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace havrion {

FontDatabaseWarmUp::FontDatabaseWarmUp()
{
    if (QGuiApplication::instance())
        m_thread = std::thread([] { QFontDatabase::families(); });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace havrion

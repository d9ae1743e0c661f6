#include "platform/fontwarmup.h"

#include <system_error>

#include <dlfcn.h>

#include <clocale>

#include <QByteArray>
#include <QtGlobal>

namespace havrion {
namespace {

constexpr char kStartupIdentifier[] = "DESKTOP_STARTUP_ID";

// fontconfig's own entry that loads the configuration once per process (FcInit), from the
// copy the toolkit's libraries already loaded; null where none is.
using LoadConfiguration = int (*)();
LoadConfiguration loadedFontConfig()
{
    void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    auto *load = reinterpret_cast<LoadConfiguration>(dlsym(library, "FcInit"));
    dlclose(library);  // the toolkit's reference keeps it loaded
    return load;
}

}  // namespace

FontConfigWarmUp::FontConfigWarmUp()
{
    const LoadConfiguration load = loadedFontConfig();
    if (!load)
        return;
    std::setlocale(LC_ALL, "");
    if (qEnvironmentVariableIsSet(kStartupIdentifier)) {
        const QByteArray identifier = qgetenv(kStartupIdentifier);
        qunsetenv(kStartupIdentifier);
        qputenv(kStartupIdentifier, identifier);
    }
    try {
        m_thread = std::thread([load] { load(); });
    } catch (const std::system_error &) {
        // No thread to be had (a process at its limits): the first text measured loads it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace havrion

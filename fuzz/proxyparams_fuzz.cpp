// Fuzz target for the proxy settings file: any input must load or be refused, never
// crash; settings that load save into a file that loads back the same.

#include "foundation/proxyparams.h"
#include "fuzzsupport.h"

using namespace havrion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::inputFile(input, QStringLiteral("proxyparams.xml"));

    // A new object is made from a file that reads, and also, with empty settings, from a
    // missing or foreign one; only a port that cannot be read gives none.
    const Result<Reported<std::unique_ptr<TProxyParams>>> created = TProxyParams::CreateFromFile(path);
    TProxyParams params;
    const Outcome loaded = params.LoadfromFile(path);
    if (loaded && !created)
        fuzz::failure("a new object from the file differs from the file read", created.error(), loaded.error());
    if (loaded && !(*created->value == params))
        fuzz::failure("a new object from the file differs from the file read", QString(), QString());
    if (!loaded && created && !(*created->value == TProxyParams()))
        fuzz::failure("a file that does not read gives settings", loaded.error(), QString());
    if (!loaded)
        return 0;  // refused, with its reason
    params.GetSettings();
    const QString savedPath = fuzz::root() + QStringLiteral("work/saved.xml");
    if (const Outcome saved = params.SaveToFile(savedPath); !saved)
        fuzz::failure("proxy settings do not save", saved.error());
    TProxyParams back;
    if (const Outcome reloaded = back.LoadfromFile(savedPath); !reloaded)
        fuzz::failure("saved proxy settings do not load", reloaded.error(), params.GetAsXml());
    if (back.GetAsXml() != params.GetAsXml())
        fuzz::failure("saved proxy settings read back different", params.GetAsXml(), back.GetAsXml());
    return 0;
}

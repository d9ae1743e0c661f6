#include "register/opensourcedownload.h"

#include <QFileInfo>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/initfeedsystem.h"
#include "feeds/opensourcecontroller.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

// A reply replaces the list file only when it reads as a feed list.
Outcome FeedListReply(const QByteArray &body)
{
    registerFeedListClasses();
    const Result<std::unique_ptr<StreamedObject>> read = ComponentFromText(body, QStringLiteral("reply"));
    if (read && qobject_cast<TForListe *>(read->get()))
        return {};
    return Fail(read ? registertexts::AntwoordGeenVoederlijst : read.error());
}

}  // namespace

QString OpenSourceDiagnosticsText(int country, const QString &listFile, bool exists, const QDate &lastDownload,
                                  const QDate &lastListUpdate)
{
    return registertexts::Diagnostics + QLatin1Char('\n') + QString::number(country) + QLatin1Char('\n') +
           registertexts::Funnet + listFile + QStringLiteral("= ") + BoolToText(exists) + QLatin1Char('\n') +
           QStringLiteral("preferences.OpenSourceLastDownloadDate = ") + DateToText(lastDownload) + QLatin1Char('\n') +
           QStringLiteral("OpensourceController.LastFeedListUpdate(CountryID) = ") + DateToText(lastListUpdate);
}

bool OpenSourceListIsCurrent(bool exists, const QDate &lastListUpdate, const QDate &lastDownload)
{
    return exists && lastListUpdate == lastDownload;
}

Result<QString> DownloadAndInstallOpenSourceFile(HttpClient &http, ModelRegister &reg, int country, const QDate &today)
{
    const QString name = TOpenSourceController::OpenSourceFeedListFileName(country);
    const QString file = preferences().FeedsDirectory() + name;
    if (const Outcome downloaded = DownloadToFile(http, Vendrel_havrion_data_resourceURL(name), file, FeedListReply);
        !downloaded) {
        QString message = foundationtexts::Fout + QLatin1Char(' ') + registertexts::HavrionServer + QLatin1Char('\n') +
                          feedtexts::BestandNietGevonden + QStringLiteral(": ") + name;
        if (!downloaded.error().isEmpty())
            message += QLatin1Char('\n') + downloaded.error();
        return Fail(message);
    }
    // The list is read anew from the file: the old one leaves the tree first.
    if (TForListe *old = reg.OpenSourceForliste())
        reg.TakeForliste(old);
    if (const Outcome read = reg.LegginnForliste(file, GuarantyFeedListName(country), name); !read)
        return Fail(file + QStringLiteral(": ") + read.error());
    preferences().SetOpenSourceLastDownloadDate(today);
    return OpenSourceForListeNavn(country) + QStringLiteral(". ") + registertexts::Afgerond;
}

}  // namespace havrion

#include "feeds_xml/vendrelfeedupdate.h"

#include <QDomDocument>
#include <exception>
#include <memory>

#include "feeds_xml/brands.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/textroutines.h"
#include "foundation/vendrelfeedio.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "platform/codepage.h"
#include "platform/httpclient.h"
#include "platform/safesave.h"

namespace havrion {

const QString FeedOrderListVersion = ProgramVersionText();

namespace {

const QChar CR = QLatin1Char('\r');

// A number text of the server: empty counts as 0; anything but a whole number throws.
int serverNumber(const QString &text, const QString &what)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int value = t.toInt(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenGeldige.arg(t, what));
    return value;
}

}  // namespace

TFeedTemplate TemplateIDToFeedTemplate(const QString &text)
{
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok || id < 100 || id > 110)
        return TFeedTemplate::TemplateFeed_NotTemplate;
    return TFeedTemplate(id - 99);
}

Outcome LoadfromVendrelFeed(TFeed &feed, const QString &reply)
{
    auto fail = [](const QString &why) { return Outcome(Fail(why)); };
    if (reply.contains(QLatin1String("<error>")))
        return fail(feedxmltexts::DownloadTerminated);
    const QString returnFile = UserTempFolder() + QStringLiteral("VendrelReturn.xml");
    // A copy of the reply for the user to look into; the reply itself is read from memory.
    static_cast<void>(SaveTextAsUTF8(returnFile, reply));
    QDomDocument doc;
    QString parseError;
    if (!doc.setContent(reply, &parseError) || doc.documentElement().isNull())
        return fail(returnFile + feedxmltexts::NotAFeedFile + QStringLiteral(" (") + parseError + QLatin1Char(')'));

    const QDomElement root = doc.documentElement();
    const QString name = root.attribute(QStringLiteral("name"));
    QString description = root.attribute(QStringLiteral("description"));
    if (description == feedxmltexts::DescriptionMissing)
        description.clear();
    QString url = root.attribute(QStringLiteral("url"));
    if (url == feedxmltexts::UrlMissing)
        url.clear();
    const QString content = root.firstChildElement(QStringLiteral("content")).text().trimmed();
    const QString feedText = DecodeBase64Text(content);
    const QString feedFile = UserTempFolder() + QStringLiteral("tempfeed.xml");
    static_cast<void>(SaveTextAsUTF8(feedFile, feedText));

    QDomDocument inner;
    if (!inner.setContent(feedText) || inner.documentElement().tagName() != QLatin1String("Feed"))
        return fail(feedFile + feedxmltexts::NotAFeedFile);
    try {
        const int brandNumber = serverNumber(root.attribute(QStringLiteral("brand_id")), QStringLiteral("brand_id"));
        FeedElementData data = FeedElementData::fromNode(inner.documentElement());
        data.texts[QStringLiteral("FeedTemplate")] =
            FeedTemplateToText(TemplateIDToFeedTemplate(data.text("TemplateID")));
        data.texts.erase(QStringLiteral("Brand"));
        TFeed read(&feed.NutrientOrganizer());
        read.LoadFeedFromXMLData(data);
        read.SetFeedName(name);
        read.SetFeedUrl(url);
        read.SetUserText(description);
        read.SetBrandName(GlobalBrands().GetBrandName(brandNumber));
        read.Documentation = feed.Documentation;
        feed = std::move(read);
    } catch (const std::exception &e) {
        return fail(feedFile + feedxmltexts::NotAFeedFile + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    return {};
}

// ---- The update --------------------------------------------------------------------

TVendrelFeedUpdate::TVendrelFeedUpdate(TFeedCollection &collection, HttpClient &http, qint64 userNumber)
    : TempDirectory(HasPreferences() ? preferences().TempDirectory() : UserTempFolder()), m_collection(collection),
      m_http(http), m_userNumber(userNumber)
{}

QString TVendrelFeedUpdate::FeedListFileName() const { return TempDirectory + QStringLiteral("VendrelFeedlist.xml"); }

QString TVendrelFeedUpdate::FeedOrderFileName() const { return TempDirectory + QStringLiteral("FeedOrderList.txt"); }

void TVendrelFeedUpdate::DownloadAuthorizedVendrelFeeds()
{
    Errors.clear();
    StoredFeeds = 0;
    progress().start(feedxmltexts::Checking, 0);
    MakeFeedOrdersFromVendrel();
    if (m_collection.FeedOrderPending()) {
        GetAndStoreVendrelFeedsForUser();
        m_collection.ClearFeedorders();
        VendrelUpdateDone = true;
    } else {
        VendrelUpdateDone = false;
        progress().step(feedxmltexts::NoNewFeeds);
    }
    progress().finish();
}

bool TVendrelFeedUpdate::MakeFeedOrdersFromVendrel()
{
    m_collection.ClearFeedorders();
    const HttpReply reply = FetchUserFeedList(m_http, m_userNumber, FeedOrderListVersion);
    if (!reply.ok) {
        Errors << feedxmltexts::Offline + CR + feedxmltexts::ErrorMessage + feedxmltexts::NoFeedOrder;
        return false;
    }
    const QString text = reply.text();
    if (text.trimmed().isEmpty())
        return false;
    if (const Outcome saved = SaveTextAsUTF8(FeedListFileName(), text); !saved)
        Errors << saved.error();

    QDomDocument doc;
    if (!doc.setContent(text) || doc.documentElement().isNull()) {
        Errors << feedxmltexts::NoFeedDocument;
        return false;
    }
    for (QDomElement entry = doc.documentElement().firstChildElement(QStringLiteral("feed")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("feed"))) {
        try {
            processFeedOrderEntry(entry);
        } catch (const std::exception &e) {
            Errors << QString::fromUtf8(e.what());  // that entry is left out, the others count
        }
    }
    saveFeedOrderList();  // once for the whole list: a list of thousands of entries is common
    return true;
}

void TVendrelFeedUpdate::processFeedOrderEntry(const QDomElement &entry)
{
    const int number =
        serverNumber(entry.firstChildElement(QStringLiteral("vendrel_id")).text(), QStringLiteral("vendrel_id"));
    const QString timeText = entry.firstChildElement(QStringLiteral("time")).text();
    const QDateTime time = DecodeServerDateTime(timeText);
    const int status = serverNumber(entry.firstChildElement(QStringLiteral("status")).attribute(QStringLiteral("code")),
                                    QStringLiteral("status code"));
    const QString order = QString::number(number) + QLatin1Char('=') + timeText;
    if (const FeedPtr stored = m_collection.GetFeed(number)) {
        if (status == 404) {
            m_collection.Removefeed(number);
            ForceNewGuarantyFeedlist = true;
            return;
        }
        if (stored->LastUpDated() < time)
            m_collection.AddFeedOrder(order);
    } else if (status != 404) {
        m_collection.AddFeedOrder(order);
    }
}

void TVendrelFeedUpdate::saveFeedOrderList()
{
    QString text;
    for (const QString &line : m_collection.FeedOrderList)
        text += line + QStringLiteral("\r\n");
    const Outcome saved = SaveFileBytes(FeedOrderFileName(), toWindows1252(text), SaveKind::UserData);
    if (!saved)
        Errors << foundationtexts::KanBestandNietSchrijven.arg(FeedOrderFileName(), saved.error());
}

void TVendrelFeedUpdate::GetAndStoreVendrelFeedsForUser()
{
    const QStringList orders = m_collection.FeedOrderList;
    const int count = int(orders.size());
    progress().start(feedxmltexts::FeedsFromServer, count);
    for (int i = 0; i < count; ++i) {
        progress().step(feedxmltexts::Downloading + QStringLiteral(" %1/%2").arg(i + 1).arg(count));
        const QString &order = orders.at(i);
        const qsizetype eq = order.indexOf(QLatin1Char('='));
        const QString numberText = eq < 0 ? order : order.left(eq);
        const QString timeText = eq < 0 ? QString() : order.mid(eq + 1);

        const HttpReply reply = FetchOrderedFeed(m_http, m_userNumber, numberText);
        if (!reply.ok && !(reply.status > 0 && reply.status < 400)) {
            Errors << QStringLiteral(
                          "Error encountered during GET: Could not download feed %1, VendrelID = %2, for User %3")
                              .arg(i)
                              .arg(numberText)
                              .arg(m_userNumber) +
                          CR + reply.error;
            continue;
        }
        try {
            auto feed = std::make_shared<TFeed>(&GlobalNutrientOrganizer());
            if (const Outcome read = LoadfromVendrelFeed(*feed, reply.text()); !read) {
                Errors << read.error() + QStringLiteral(" (VendrelID = ") + numberText + QLatin1Char(')');
                continue;
            }
            const int number = serverNumber(numberText, QStringLiteral("feed number"));
            feed->SetLastUpDated(DecodeServerDateTime(timeText));
            feed->SetVendrelID(number);
            m_collection.Removefeed(number);
            m_collection.AddFeed(number, feed);
            ++StoredFeeds;
        } catch (const std::exception &e) {
            Errors << QString::fromUtf8(e.what()) + QStringLiteral(" (VendrelID = ") + numberText + QLatin1Char(')');
        }
    }
}

}  // namespace havrion

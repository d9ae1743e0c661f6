// Fuzz target for the feed server's replies, through the real download on a stand-in
// server on 127.0.0.1: the order list, the ordered feeds and the version file. The input
// is the order-list reply, a line "=====", and the feed reply served for every ordered feed
// (a bare "Feed" document is wrapped into the server's reply form first). Nothing may
// crash; what the download stores must save into a collection text that loads again.

#include "componentfiles.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/vendrelfeedupdate.h"
#include "foundation/vendrelfeedio.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"
#include "support/fakewebservice.h"

using namespace havrion;

namespace {

QByteArray wrappedFeedReply(const QByteArray &part)
{
    if (part.trimmed().startsWith("<feed") || part.trimmed().startsWith("<?xml"))
        return part;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<feed name=\"Fuzz\" description=\"\" url=\"http://feeds.example/fuzz\" "
                          "brand_id=\"\"><content>\n  %1\n</content></feed>")
        .arg(EncodeBase64Text(QString::fromUtf8(part)))
        .toUtf8();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUpComponentFiles();
    static test::FakeWebService *web = new test::FakeWebService;
    static test::UseFakeWebService *use = new test::UseFakeWebService(*web);
    (void)use;
    const QString folder = fuzz::workFolder();

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf("\n=====\n");
    const QByteArray orderList = cut < 0 ? input : input.left(cut);
    const QByteArray feedReply = wrappedFeedReply(cut < 0 ? QByteArray() : input.mid(cut + 7));

    VersionOfCountry(QString::fromUtf8(input), 31);
    TFeed direct(&GlobalNutrientOrganizer());
    if (const Outcome read = LoadfromVendrelFeed(direct, QString::fromUtf8(feedReply)); !read && read.error().isEmpty())
        fuzz::failure("a refused feed reply gives no reason");

    int served = 0;
    web->setResponder([&](const test::FakeWebService::Request &r) -> std::optional<test::FakeWebService::Reply> {
        if (r.path.startsWith(QStringLiteral("/feed/userlist/")))
            return test::FakeWebService::Reply{200, orderList};
        if (r.path.startsWith(QStringLiteral("/feed/userget/")) && ++served <= 20)
            return test::FakeWebService::Reply{200, feedReply};
        return test::FakeWebService::Reply{404, "no such feed"};
    });
    HttpClient http;
    http.setTimeout(5000);
    TFeedCollection collection;
    TVendrelFeedUpdate update(collection, http, 4711);
    update.TempDirectory = folder;
    try {
        update.DownloadAuthorizedVendrelFeeds();
    } catch (const std::exception &e) {
        fuzz::failure("the download threw", QString::fromUtf8(e.what()));
    }
    web->setResponder({});

    const QString text = collection.CollectionClearText();
    TFeedCollection back;
    if (!back.LoadFromClearText(text, QStringLiteral("saved")))
        fuzz::failure("a downloaded collection does not load after its save", text);
    if (back.CollectionClearText() != text)
        fuzz::failure("a downloaded collection reads back different", text, back.CollectionClearText());
    return 0;
}

#pragma once
// The producer download page of both feed-list windows (tsDownloadAnalysis): the catalogue
// of feed producers and their analyses, the panels of the chosen producer or analysis,
// the producer's mail address and web page, and an analysis downloaded from the feed
// server by its code or from the catalogue. What becomes of a downloaded analysis file is
// the window's: it gets the file through `accept`.

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TForListeInfo;
}

namespace havrion {

struct FeedCatalogueCountry;
struct FeedCompanyInfo;

class FeedDownloadPage : public QObject {
public:
    FeedDownloadPage(const WindowServices &services, Ui::TForListeInfo &ui, std::function<void(const QString &)> accept,
                     QObject *parent);
    ~FeedDownloadPage() override;

    // The page became the current one: online, the catalogue of the program's country is
    // read (once) and the panels wait for a choice.
    void pageShown();

private:
    void loadCatalogue(bool allCountries);
    void showChoice();
    void btnGetFeedByIDClick();
    void lblDownloadFeedAnalysisDblClick();
    void download(const QString &code, const FeedCompanyInfo *producer);

    WindowServices m_services;
    Ui::TForListeInfo &ui;
    std::function<void(const QString &)> m_accept;
    std::unique_ptr<QList<FeedCatalogueCountry>> m_catalogue;
};

}  // namespace havrion

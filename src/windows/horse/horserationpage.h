#pragma once
// The ration page of the horse window: the ration table with kilos and prices, the
// nutrient lines coloured by the deviation flags, the ration report in a browser with its
// short/complete switch, the consultant's advice, the percent/text toggle, the
// nutrient-error choice, and the page's print, clipboard, store and mail buttons.

#include <QWidget>
#include <functional>
#include <memory>

#include "horses/rationview.h"
#include "horses/storedreport.h"
#include "widgets/windowservices.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QTableWidget;
class QUrl;

namespace Ui {
class HorseRationPage;
}

namespace havrion {

class HorseRationSource;
class THest;
class THestFeedingSource;
class TReportView;

class THorseRationPage : public QWidget {
    Q_OBJECT
public:
    // The page over a horse's ration as its window gives it; without a mailer the mail
    // button sends nothing (the window disables it).
    THorseRationPage(HorseRationSource &source, const WindowServices &services, QWidget *parent = nullptr);
    // The page over a horse of the first model with its own source; its reports go out by
    // mail.
    THorseRationPage(THest &horse, const WindowServices &services, QWidget *parent = nullptr);
    ~THorseRationPage() override;
    // Hands a written report file to the mail program.
    void setMailer(std::function<void(const QString &file)> mailer) { m_mailer = std::move(mailer); }

    // Shop mode: the page shows the short report on entry and hides clipboard and store.
    void setShopMode(bool shop);
    // The step a price edit runs again (the window's whole ration page entry); the
    // page's own enterPage() when none is set.
    void setEntryStep(std::function<void()> step) { m_entryStep = std::move(step); }
    // The page entry step: reads requirement and ration, fills table and nutrient lines
    // and shows report 9 (8 in shop mode), made in memory: showing the page writes no file.
    void enterPage();
    // The horse or its feeds changed: table, nutrient lines and the report on view are
    // shown again as they now stand (nothing is written).
    void refresh();
    void BuildNutrientLines();
    const QStringList &Nutrientstrenger() const { return m_nutrientLines; }

    RationViewState viewState() const;
    // The number of the ration report the browser shows, 0 for any other page.
    int shownReport() const { return m_shownReport; }

    void btnSimpleRationsheetClick();
    void browserReached(const QUrl &url);
    void btnAddRationCommentsClick();
    void btnClearClick();
    void btnToggleText_PercentageClick();
    void cbNutrientErrorsInPrintClick();
    // A price typed into row 1.. of the table.
    void priceEdited(int row, double price);
    // Leaving the table: the price notice, once after edits.
    void leaveRationTable();

    // Output commands: print the page shown (the dialog first when askUser), copy,
    // store, mail.
    bool btnPrint_RationClick(QPrinter *printer, bool askUser);
    void btnClipCopy_RationClick();
    Result<StoredReport> btnStore_RationClick(ReportStorePrompts *prompts = nullptr);
    void btnEmail_RationClick();

    // The frame's price line says the price in full: the page's own line hides.
    void hidePriceLine();
    // Whether the ration sheet is to carry the nutrient errors (cbNutrientErrorsInPrint).
    bool nutrientErrorsInPrint() const;
    // The mail button sends nothing for this horse: disabled, with the reason as its hint.
    void setMailUnavailable(const QString &reason);
    // The consultant's advice goes into no report of this horse: its two buttons are
    // disabled, with the reason as their hint.
    void setAdviceUnavailable(const QString &reason);
    // Whether the ration sheet now shown carries the nutrient errors.
    bool nutrientErrorTextIncluded() const { return NutrientErrorTextIncluded; }
    // A price was edited since the last notice: leaving the table tells it.
    bool priceNoticePending() const { return MeldingOmPrisEndret; }
    void forgetPriceNotice() { MeldingOmPrisEndret = false; }
    // The percentage deviation the page shows, from the setting in force.
    void setPercentageDeviationShown(bool shown) { LocalPercentageDeviationInRation = shown; }

signals:
    // btnGrafikk: the nutrient graphics are wanted.
    void graphicsRequested();
    // A double-click on a row of the nutrient list: that row's diet help is wanted.
    void nutrientHelpRequested(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool NutrientErrorTextIncluded = false;
    bool MeldingOmPrisEndret = false;
    bool LocalPercentageDeviationInRation = false;
    // The form's controls the page works with.
    QTableWidget *otRation;
    QListWidget *vlbGetNutrientInfo;
    TReportView *wbForplan;
    QLabel *lblPrice;
    QPushButton *btnSimpleRationsheet;
    QPushButton *btnAddRationComments;
    QPushButton *btnClear;
    QPushButton *btnToggleText_Percentage;
    QCheckBox *cbNutrientErrorsInPrint;
    QPushButton *btnPrint_Ration;
    QPushButton *btnClipCopy_Ration;
    QPushButton *btnStore_Ration;
    QPushButton *btnEmail_Ration;

    THorseRationPage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services, QWidget *parent);
    void setup();
    void fillTable();
    void colourNutrientLines();
    // Shows ration report 1, 9 or 8 made in memory (with or without the nutrient errors).
    void showReport(int reportNo);
    void showReport(int reportNo, bool nutrientErrors);
    // Requirement and ration read, the price line, table and nutrient lines filled.
    void fillFigures();
    void setViewState(RationViewState state);
    bool switchVisible() const;

    std::unique_ptr<THestFeedingSource> m_own;  // set when the page made its own source
    HorseRationSource &m_source;
    std::unique_ptr<Ui::HorseRationPage> ui;
    std::function<void(const QString &)> m_mailer;
    bool m_shop = false;
    bool m_filling = false;
    std::function<void()> m_entryStep;
    QStringList m_nutrientLines;
    int m_shownReport = 0;
    WindowServices m_services;
};

}  // namespace havrion

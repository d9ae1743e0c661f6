// The roughage dialog.

#include "windows/horse/frmroughages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/grovforvalg.h"
#include "horses/hest.h"
#include "ui_frmroughages.h"
#include "widgets/imagelist.h"
#include "widgets/radiogroup.h"
#include "widgets/windowplacement.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace {

void fill(QListWidget *list, const QStringList &names)
{
    list->clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

const QString kSelecteerRuwvoer = QStringLiteral("Selecteer ruwvoer");

// Enter in an analysis field is swallowed and moves the focus on to the next field, from the
// last back to the first.
class AnalysisEnterCycle : public QObject {
public:
    AnalysisEnterCycle(QObject *parent, QList<QWidget *> fields) : QObject(parent), m_fields(std::move(fields))
    {
        for (QWidget *field : m_fields)
            field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        const qsizetype at = m_fields.indexOf(qobject_cast<QWidget *>(watched));
        if (at < 0)
            return false;
        m_fields.at((at + 1) % m_fields.size())->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QList<QWidget *> m_fields;
};

}  // namespace

TfrmRoughages::TfrmRoughages(QWidget *horseWindow, TForListe *list, THest *horse, const WindowServices &services,
                             const TForListe *guaranty, bool alreadyDone)
    : QDialog(horseWindow), ui(std::make_unique<Ui::TfrmRoughages>()), m_list(list), m_horse(horse),
      m_guaranty(guaranty), m_done(alreadyDone), m_services(services)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    QStringList qualities;
    for (int i = 0; i < kRoughageQualityCount; ++i)
        qualities << RoughageQualityItem(i).text;
    ui->rgFeedQuality->setItems(qualities);
    // The analysis labels name the nutrients and units of the national tables.
    auto perKgDM = [](int nutrient, const QString &name) {
        return name + QStringLiteral(", ") + NationalNutrientUnit(nutrient) + QStringLiteral(" per kg droge stof");
    };
    ui->lblEnergy->setText(perKgDM(0, QStringLiteral("Energie")));
    ui->lblProtein->setText(perKgDM(1, m_guaranty ? m_guaranty->ProteinInfoStreng() : NationalNutrientName(1)));
    ui->lblCalcium->setText(perKgDM(3, NationalNutrientName(3)));
    ui->lblFosfor->setText(perKgDM(4, NationalNutrientName(4)));

    connect(ui->rgSelectFeedSource, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        if (item < 0)
            return;
        QWidget *page = item == 0 ? ui->tsOwnFeeds : ui->tsSelectRoughages;
        for (int i = 0; i < ui->pcRoughages->count(); ++i)
            ui->pcRoughages->setTabVisible(i, ui->pcRoughages->widget(i) == page ||
                                                  ui->pcRoughages->widget(i) == ui->tsSelectFeedSource);
        ui->pcRoughages->setCurrentWidget(page);
    });
    connect(ui->rgFeedQuality, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        if (item < 0)
            return;
        ui->pfDryMatter->setValue(RoughageQualityItem(item).dryMatter);
        if (ui->gbEgneAnalyser->isVisible())
            ui->pfDryMatter->setFocus();
    });
    connect(ui->btnCreateMiniFeedWithoutXMLAnalysis, &QPushButton::clicked, this, [this] {
        ui->gbMyOwnRoughage->show();
        ui->gbEgneAnalyser->show();
    });
    connect(ui->btnResetOwnFeed, &QPushButton::clicked, this, [this] { resetOwnFeed(); });
    connect(ui->btnOwnFeedOK, &QPushButton::clicked, this, [this] { btnOwnFeedOKClick(); });
    connect(ui->btnOwnAnalysedFeed, &QPushButton::clicked, this, [this] { btnOwnAnalysedFeedClick(); });
    // The laboratory's file is picked in a file dialog, which a shop's customer does not get.
    ui->btnOwnAnalysedFeed->setVisible(FileDialogAllowed());
    ui->btnOwnAnalysedFeed_Help->setVisible(FileDialogAllowed());
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    new AnalysisEnterCycle(this, {ui->pfDryMatter, ui->pfEnergy, ui->pfProtein, ui->pfCalcium, ui->pfFosfor});
    // The help buttons: the own-feed pages under their titles, the roughage groups' pages
    // under the buttons' hints.
    const struct {
        QToolButton *button;
        RoughageHelp page;
        QString caption;
    } helps[] = {
        {ui->btnFeedAnalysisHelp, RoughageHelp::FeedAnalysis,
         windowtexts::Help + QStringLiteral(": ") + feedtexts::VoederAnalyse},
        {ui->btnOwnAnalysedFeed_Help, RoughageHelp::OwnAnalysedFeed,
         windowtexts::Help + QStringLiteral(": ") + windowtexts::HelpImport},
        {ui->btnDryRoughagesHelp, RoughageHelp::DryRoughages, ui->btnDryRoughagesHelp->toolTip()},
        {ui->btnSilagesHelp, RoughageHelp::Silages, ui->btnSilagesHelp->toolTip()},
        {ui->btnPasturesHelp, RoughageHelp::Pastures, ui->btnPasturesHelp->toolTip()},
        {ui->btnLocalFeedsHelp, RoughageHelp::LocalFeeds, ui->btnLocalFeedsHelp->toolTip()},
    };
    for (const auto &help : helps)
        connect(help.button, &QToolButton::clicked, this, [this, page = help.page, caption = help.caption] {
            VisHelpScreenURL(m_services, caption, RoughageHelpAddress(page, m_services.preferencesOrDefaults()));
        });
    setWindowIcon(TImageList::icon(RoughageDialogIcon(list)));

    fillCheckLists();
    resetOwnFeed();
    if (m_horse)
        setWindowTitle(QStringLiteral("Paard: ") + m_horse->Navn() + QStringLiteral(". ") + kSelecteerRuwvoer);
}

TfrmRoughages::~TfrmRoughages() = default;

void TfrmRoughages::fillCheckLists()
{
    RoughageLists lists;
    if (m_list)
        lists = FillRoughageLists(*m_list);
    fill(ui->clDryRoughages, lists.dry);
    fill(ui->clSilages, lists.silages);
    fill(ui->clPastures, lists.pastures);
    fill(ui->clOwnRoughages, lists.local);
    ui->gbLocalFeeds->setVisible(ui->clOwnRoughages->count() > 0);
}

void TfrmRoughages::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        place();
    }
    // The chosen feeds are ticked in the first list that holds their name.
    if (m_list)
        for (const TFor *feed : m_list->Liste()) {
            if (!feed->Valgt())
                continue;
            for (QListWidget *l : {ui->clDryRoughages, ui->clSilages, ui->clPastures, ui->clOwnRoughages}) {
                const QList<QListWidgetItem *> found = l->findItems(feed->Fornavn(), Qt::MatchExactly);
                if (!found.isEmpty()) {
                    found.first()->setCheckState(Qt::Checked);
                    break;
                }
            }
        }
    ui->pcRoughages->setTabVisible(ui->pcRoughages->indexOf(ui->tsSelectRoughages), false);
    ui->pcRoughages->setTabVisible(ui->pcRoughages->indexOf(ui->tsOwnFeeds), false);
    ui->pcRoughages->setCurrentWidget(ui->tsSelectFeedSource);
}

void TfrmRoughages::place()
{
    // Over the horse's open window: at its place below the main window's top left corner,
    // inside the work area; otherwise in the middle of the screen.
    QWidget *horseWindow = parentWidget();
    if (!m_horse || !m_horse->frmHestChildAktiv() || !horseWindow || !screen()) {
        CentreOnScreen(this);
        return;
    }
    const QRect frame = RoughageDialogGeometry(horseWindow->window()->frameGeometry().topLeft(),
                                               screen()->availableGeometry());
    // The frame the window manager draws around the dialog counts in the size.
    const QSize margins = frameGeometry().size() - size();
    move(frame.topLeft());
    resize(frame.size() - margins);
}

QStringList TfrmRoughages::ticked() const
{
    QStringList names;
    for (QListWidget *l : {ui->clDryRoughages, ui->clSilages, ui->clPastures, ui->clOwnRoughages})
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                names << l->item(i)->text();
    return names;
}

void TfrmRoughages::resetOwnFeed()
{
    ui->FornavnEdit_NyttFor->clear();
    ui->rgFeedQuality->setItemIndex(1);
    ui->pfProtein->setValue(0);
    ui->pfEnergy->setValue(0);
    ui->pfDryMatter->setValue(85);
}

void TfrmRoughages::btnOwnFeedOKClick()
{
    if (!m_horse)
        return;
    OwnRoughageValues v;
    v.name = ui->FornavnEdit_NyttFor->text();
    v.quality = std::max(ui->rgFeedQuality->itemIndex(), 0);
    v.dryMatter = ui->pfDryMatter->value();
    v.energy = ui->pfEnergy->value();
    v.protein = ui->pfProtein->value();
    v.calcium = ui->pfCalcium->value();
    v.phosphorus = ui->pfFosfor->value();
    const Result<TFor *> added = AddOwnRoughageFromTemplate(*m_horse, m_guaranty.data(), v);
    if (!added) {
        m_services.messages().information(added.error());
        if (v.name.trimmed().isEmpty())
            ui->FornavnEdit_NyttFor->setFocus();
        else
            resetOwnFeed();
        return;
    }
    TFor *feed = *added;
    if (v.dryMatter > 0)
        m_services.messages().information(OwnRoughageAddedMessage(*m_horse, *feed));
    ui->gbMyOwnRoughage->hide();
    ui->gbUseMYOwnRoughgage->hide();
    // Only an own feed with its dry matter got a suggested amount.
    ownFeedDone(v.dryMatter > 0 ? feed : nullptr);
}

void TfrmRoughages::btnOwnAnalysedFeedClick()
{
    if (!m_horse)
        return;
    const QString title = windowtexts::HelpImport;
    const QString filter =
        QStringLiteral("Voeder analyse XML-") + LowerFirst(feedtexts::Bestand) + QStringLiteral(" (Eurofins)(*.xml)");
    const QString folder = m_services.hasPreferences() ? m_services.preferences().FeedsDirectory() : QString();
    const QString fileName = m_services.messages().openFileName(title, folder, filter);
    if (fileName.isEmpty())
        return;
    const Result<TFor *> added = AddOwnRoughageFromFile(*m_horse, m_guaranty.data(), fileName);
    if (!added) {
        m_services.messages().error(added.error());
        return;
    }
    TFor *feed = *added;
    if (!feed)
        return;
    feed->AppendDocumentation(QStringLiteral("\r") + feedtexts::VoederS + QStringLiteral("  \"") + feed->Fornavn() +
                           QStringLiteral("\" ") + LowerFirst(feedtexts::IsToegevoegdAan) + QLatin1Char(' ') +
                           (m_list ? m_list->ForlisteNavn() : QString()));
    m_services.messages().information(feed->Documentation());
    feed->SetDocumentation(QString());
    ui->gbUseMYOwnRoughgage->hide();
    ownFeedDone(feed);
}

void TfrmRoughages::ownFeedDone(TFor *suggested)
{
    if (m_done || !m_horse)
        return;
    m_done = true;
    emit roughagesDone();
    if (m_horse->ForListe()->AntallBeitegrasValgt() == 0) {
        nextStep(suggested);
        return;
    }
    m_horseOnPasture = true;
    emit moveToFeedChoice();
    emit openPasture();
}

void TfrmRoughages::nextStep(TFor *suggested)
{
    m_done = true;
    if (!m_horse)
        return;
    const TForListe &list = *m_horse->ForListe();
    if (list.AntallFor() == 0) {
        emit moveToFeedChoice();
        return;
    }
    // The roughage that got the suggested amount is named, wherever it stands in the list.
    if (const QString suggestion = SuggestionMessage(suggested); !suggestion.isEmpty())
        m_services.messages().information(suggestion);
    emit moveToAllocation();
}

void TfrmRoughages::closeEvent(QCloseEvent *event)
{
    if (m_done || !m_horse || !m_list) {
        event->accept();
        return;
    }
    const Result<TFor *> applied = ApplyRoughageChoice(*m_horse, *m_list, ticked());
    if (!applied) {
        m_services.messages().warning(applied.error());
        event->ignore();
        return;
    }
    const QPointer<TFor> suggested = *applied;
    int pastures = 0;
    for (int i = 0; i < ui->clPastures->count(); ++i)
        pastures += ui->clPastures->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (pastures == 1)
        m_horseOnPasture =
            m_services.messages().question(windowtexts::IsHetPaardInDeWei, false) == UserMessages::Answer::Yes;
    m_done = true;
    emit roughagesDone();
    nextStep(suggested.data());
    if (m_horseOnPasture)
        emit openPasture();
    event->accept();
}

}  // namespace havrion

#include "windows/stable/stablewindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>

#include "feeds/feedtexts.h"
#include "foundation/componenttext.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/usermessages.h"
#include "horses/stablemealtimes.h"
#include "horses/stablewindowsource.h"
#include "horses/stallinforules.h"
#include "ui_stallinfo.h"
#include "widgets/focusfilter.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/person/ownerbox.h"
#include "windows/stable/diarytoolbar.h"
#include "windows/stable/mealtimespanel.h"

namespace havrion {

StableWindow::StableWindow(std::unique_ptr<StableWindowSource> source, const WindowServices &program,
                           std::unique_ptr<StableMealTimes> meals, bool enterMovesOn,
                           StableWindowServices windowServices, QWidget *parent)
    : MdiChildWindow(program, parent), ui(std::make_unique<Ui::TStallinfo>()), m_services(std::move(windowServices)),
      m_stable(std::move(source)), m_object(m_stable->object())
{
    ui->setupUi(this);
    {
        const QSignalBlocker quiet(ui->pcStallinfo);
        ui->pcStallinfo->setCurrentWidget(ui->tsOpplysninger);
    }
    ui->pcReports->setCurrentWidget(ui->tsReports);
    ui->cbForlistevalg->hide();
    ui->grbHorseSummaries->hide();
    ui->btnHorseInfo->hide();
    ui->shStartforbud->hide();
    for (TReportView *view : {ui->wbStallenshester, ui->wbStableFeedUse, ui->wbStabletreatments})
        view->setButtonsShown(false);

    buildMenu();
    connect(ui->pcStallinfo, &QTabWidget::currentChanged, this, [this] { pcStallinfoChange(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &StableWindow::closeFrame);
    // The owner box: the chosen line is the owner's name (the book may have changed since
    // the box was filled); "R" and a double-click open the owner in the person register.
    connect(ui->cbStallEier, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < ui->cbStallEier->count())
            ui->cbStallEier->setEditText(ui->cbStallEier->itemText(index));
        ownerToStable();
    });
    ConnectOwnerBox(ui->cbStallEier, ui->btnRegistrer, TAdrKategori::StableOwner, true,
                    [this] { return stable() != nullptr; });
    m_meals =
        new MealTimesPanel(this, {ui->gbMealTimes, ui->nfNoMeals, ui->otMealTimes}, m_object.data(), services(),
                           std::move(meals), {[this] { UpdateVisibleTabs(); }, [this] { closeFrame(); }, enterMovesOn});
    m_diary = new DiaryToolbar(this,
                               {ui->reDivOpplysninger, ui->FontName, ui->FontSize, ui->BoldButton, ui->ItalicButton,
                                ui->UnderlineButton, ui->btnColor, ui->btnPrintDiary},
                               [this] { return stableName(); }, services().messages());

    // Each field reaches the stable as the user leaves or changes it: the name (checked),
    // the owner, the notes and the model-stable mark.
    connect(ui->eStallNavn, &QLineEdit::editingFinished, this, [this] {
        if (stable() && !m_filling && ui->eStallNavn->text().trimmed() != stableName())
            nameToStable();
    });
    connect(ui->cbStallEier->lineEdit(), &QLineEdit::editingFinished, this, &StableWindow::ownerToStable);
    new FocusFilter(ui->reDivOpplysninger, QEvent::FocusOut, [this] { notesToStableIfEdited(); });
    connect(ui->cbStallForModellhester, &QCheckBox::toggled, this, [this](bool checked) {
        if (stable())
            stable()->setModelStable(checked);
    });

    // The stable's changes come back as one refresh.
    if (auto *object = qobject_cast<StreamedObject *>(m_object.data()))
        connect(object, &StreamedObject::changed, this, &StableWindow::requestRefresh);
}

StableWindow::~StableWindow() = default;

QObject *StableWindow::modelObject() const { return m_object; }

StableWindowSource *StableWindow::stable() const { return m_object ? m_stable.get() : nullptr; }

QString StableWindow::stableName() const { return stable() ? stable()->name() : QString(); }

void StableWindow::buildMenu()
{
    m_menu = BuildStableMenu(this, ui->layFrame);
    connect(m_menu.miStableSave, &QAction::triggered, this, &StableWindow::miStableSaveClick);
    connect(m_menu.miStableHelp, &QAction::triggered, this, [this] { showHelp(QStringLiteral("/stable")); });
    connect(m_menu.miDeleteAllfeeds, &QAction::triggered, this, &StableWindow::miDeleteAllfeedsClick);
}

void StableWindow::showHelp(const QString &page)
{
    VisHelpScreenURL(services(), windowtexts::Help, services().preferencesOrDefaults().LocalInfofilePath() + page);
}

void StableWindow::opened()
{
    if (!stable())
        return;
    placeAtTopLeft();
    // A feed block of the stable's file that did not read: the window shows the feeds before
    // the fault and says why (its save is refused for the same reason).
    if (const Outcome feeds = stable()->feedsRead(); !feeds)
        services().messages().error(feeds.error());
}

void StableWindow::firstShow() { FormShow(); }

void StableWindow::FormShow()
{
    if (!stable())
        return;
    const QScopedValueRollback<bool> filling(m_filling, true);
    FillOwnerBox(ui->cbStallEier);
    {
        const QSignalBlocker quiet(ui->cbStallForModellhester);
        ui->cbStallForModellhester->setChecked(stable()->isModelStable());
    }
    StableToControls();
    m_diary->followSelection();
    fillHorseList();
    oversett();
    UpdateVisibleTabs();
    m_meals->fill();
    SetTabShown(ui->pcReports, ui->tsStablePlanning, false);
    formShown();
}

void StableWindow::StableToControls()
{
    if (!stable())
        return;
    ui->eStallNavn->setText(stableName());
    {
        const QSignalBlocker quiet(ui->cbStallEier);
        ui->cbStallEier->setEditText(stable()->owner());
    }
    // Untouched notes are not written back.
    const QSignalBlocker quiet(ui->reDivOpplysninger);
    notesToControls(*ui->reDivOpplysninger->document());
    ui->reDivOpplysninger->document()->setModified(false);
}

void StableWindow::ControlsToStable()
{
    if (!stable())
        return;
    if (ui->eStallNavn->text().trimmed() != stableName())
        nameToStable();
    ownerToStable();
    notesToStableIfEdited();
    stable()->setModelStable(ui->cbStallForModellhester->isChecked());
}

void StableWindow::ownerToStable()
{
    if (stable() && !m_filling)
        stable()->setOwner(ui->cbStallEier->currentText().trimmed());
}

void StableWindow::notesToStableIfEdited()
{
    if (!stable() || !ui->reDivOpplysninger->document()->isModified())
        return;
    notesToStable(*ui->reDivOpplysninger->document());
    ui->reDivOpplysninger->document()->setModified(false);
}

void StableWindow::oversett()
{
    if (!stable())
        return;
    TranslateStableMenu(m_menu, stableName());
    updateFeedListCaption();
    m_meals->setHeadings(MealTableHeadings());
    translated();
}

void StableWindow::refresh()
{
    if (!stable())
        return;
    refreshed();
    if (!ui->eStallNavn->hasFocus())
        ui->eStallNavn->setText(stableName());
    UpdateVisibleTabs();
    m_meals->fill();
    updateFeedListCaption();
}

void StableWindow::UpdateVisibleTabs()
{
    if (!stable())
        return;
    const bool horses = stable()->horseCount() > 0;
    for (QWidget *page : {ui->tsHester, ui->tsForing, ui->tsStallBehandlinger})
        SetTabShown(ui->pcStallinfo, page, horses);
    SetTabShown(ui->pcReports, ui->tsReports, horses);
    ui->lbHorseNameList->setVisible(horses);
    fillHorseList();
    horsesShown(horses);
    ui->otMealTimes->setVisible(stable()->mealCount() > 0);
    if (m_services.programFunctionsChanged)
        m_services.programFunctionsChanged();
}

void StableWindow::fillHorseList()
{
    const QStringList names = stable() ? stable()->horseNames() : QStringList();
    QStringList shown;
    for (int i = 0; i < ui->lbHorseNameList->count(); ++i)
        shown.append(ui->lbHorseNameList->item(i)->text());
    if (shown == names)
        return;
    // The horse that was selected stays selected.
    const QString selected =
        ui->lbHorseNameList->currentItem() ? ui->lbHorseNameList->currentItem()->text() : QString();
    const QSignalBlocker quiet(ui->lbHorseNameList);
    ui->lbHorseNameList->clear();
    ui->lbHorseNameList->addItems(names);
    const auto again = ui->lbHorseNameList->findItems(selected, Qt::MatchExactly);
    if (!selected.isEmpty() && !again.isEmpty())
        ui->lbHorseNameList->setCurrentItem(again.first());
}

void StableWindow::updateFeedListCaption(const QString &prefix)
{
    if (!stable())
        return;
    const int feeds = stable()->feedCount();
    if (prefix.isEmpty())
        ui->gbStallensForliste->setTitle(QString::number(feeds) + QLatin1Char(' ') + feedtexts::Voeders);
    else
        ui->gbStallensForliste->setTitle(prefix + QStringLiteral(": ") + QString::number(feeds) + QLatin1Char(' ') +
                                         feedtexts::VoederS);
}

void StableWindow::enterFeedingPage()
{
    if (!stable())
        return;
    stable()->computeFeedRequirement();
    updateFeedingCaption();
    ui->btnStableMealChart->setVisible(stable()->mealChartEnabled());
    feedingPageEntered();
}

void StableWindow::updateFeedingCaption()
{
    if (stable())
        ui->grbStallForing->setTitle(stable()->feedingCaption(ShownCurrency()));
}

// ---- Commands ------------------------------------------------------------------------------------

void StableWindow::miStableSaveClick()
{
    if (!stable())
        return;
    ControlsToStable();
    if (const Outcome written = stable()->save(); !written)
        services().messages().error(written.error());
    else
        saved();
}

void StableWindow::miDeleteAllfeedsClick()
{
    if (!stable())
        return;
    stable()->clearFeeds();
    updateFeedListCaption();
}

// ---- Closing ------------------------------------------------------------------------------------------

void StableWindow::prepareClose()
{
    // Meal times changed while the focus stayed in the table still reach the horses.
    m_meals->syncBeforeClose();
    ControlsToStable();
}

bool StableWindow::isModified() const { return stable() && stable()->isModified(); }

QString StableWindow::closeQuestionName() const { return stableName(); }

bool StableWindow::saveOnClose()
{
    if (!stable())
        return true;
    ControlsToStable();
    const Outcome written = stable()->save();
    if (!written)
        services().messages().error(written.error());
    return written.ok();
}

void StableWindow::discardOnClose() { m_discard = true; }

void StableWindow::windowClosing()
{
    if (m_discard && stable())
        restoreStored();
    m_meals->detach();
    m_object = nullptr;
    stableReleased();
}

}  // namespace havrion

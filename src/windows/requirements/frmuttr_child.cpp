/*
 * Edits and tests the expressions of one requirement object at a time, straight in the shared
 * list. The window keeps an index into that list, and the grid model asks for the object at that
 * index whenever it needs a cell, so a switch of object means setting the index and resetting the
 * model. An edit runs from the model through the window to EditRequirement, and the list's
 * changed() signal asks for a refresh. Stepping, testing and saving first end an open grid edit.
 * Unsaved work shows as a difference between the list's checksum and the one last remembered.
 */
#include "windows/requirements/frmuttr_child.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "foundation/nationaltables.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/requirementeditorrules.h"
#include "register/modelregister.h"
#include "ui_frmuttr_child.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"

namespace havrion {

// The grid otUttrykk: the category names and the shown object's expressions; an edited
// expression goes to the window, which lets the core decide whether it is taken.
class UttrykkGridModel : public QAbstractTableModel {
public:
    using Shown = std::function<const TBehovsobj *()>;
    using Edit = std::function<bool(int row, const QString &text)>;
    UttrykkGridModel(Shown shown, Edit edit, QObject *parent)
        : QAbstractTableModel(parent), m_shown(std::move(shown)), m_edit(std::move(edit))
    {}

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : EditorKategorier; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 2; }
    // Column 0 gives the category name without a tooltip. Column 1 gives the same expression for
    // display, editing and tooltip, so the editor opens on the stored text and a long expression
    // can be read in full by hovering.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole))
            return {};
        if (index.column() == 0)
            return role == Qt::ToolTipRole ? QVariant() : QVariant(nationalTables().CategoryNames.value(index.row()));
        const TBehovsobj *behov = m_shown();
        return behov ? behov->Uttrykk(index.row()) : QString();
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.column() != 1 || role != Qt::EditRole)
            return false;
        const bool taken = m_edit(index.row(), value.toString());
        // The cell is announced as changed even after a refusal, so the view reads the object
        // again and shows what the list holds, not what was typed.
        emit dataChanged(index, index);
        return taken;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // Without a shown object an edit would have no target, so the cells stay read-only.
        if (index.column() == 1 && m_shown())
            f |= Qt::ItemIsEditable;
        return f;
    }
    // The row and column counts are fixed, but the object behind them changes. A full reset makes
    // the view drop its cells and also an editor still open on the former object.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

private:
    Shown m_shown;
    Edit m_edit;
};

TfrmUttr_Child::TfrmUttr_Child(TBehovsListe &list, const WindowServices &services, UttrChildServices windowServices,
                               QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmUttr_Child>()), m_list(&list),
      m_services(std::move(windowServices))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUttr_Child"));
    // The model gets two callbacks instead of the list. Both read m_list and m_aktivtObjNo at the
    // moment of the call, so the model holds no pointer to an object that a restore might replace.
    m_grid = new UttrykkGridModel(
        [this]() -> const TBehovsobj * { return m_list ? m_list->GetBehov(m_aktivtObjNo) : nullptr; },
        [this](int row, const QString &text) { return otUttrykkDoneEdit(row, text); }, this);
    ui->otUttrykk->setModel(m_grid);
    ui->otUttrykk->horizontalHeader()->hide();
    ui->otUttrykk->verticalHeader()->hide();
    ui->otUttrykk->setColumnWidth(0, 100);
    ui->otUttrykk->horizontalHeader()->setStretchLastSection(true);
    ui->otUttrykk->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->otUttrykk->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    ui->lbVariables->addItems(CodewordLines());

    // activated comes from a choice by the user and not from setCurrentIndex, so VisBehovsobj can
    // set the combo box without calling itself again.
    connect(ui->cbNutrient, &QComboBox::activated, this, [this](int index) { VisBehovsobj(index); });
    // Up means towards the start of the list: from object 4 it goes to 3, and down goes to 5.
    connect(ui->OvcSpinner1, &TSpinButtons::upClicked, this, [this] { OvcSpinner1Click(-1); });
    connect(ui->OvcSpinner1, &TSpinButtons::downClicked, this, [this] { OvcSpinner1Click(1); });
    connect(ui->btnTest, &QPushButton::clicked, this, [this] { btnTestClick(); });
    connect(ui->btnTestAll, &QPushButton::clicked, this, [this] { btnTestAllClick(); });
    connect(ui->lbMessages, &QListWidget::itemDoubleClicked, this, [this] { lbMessagesDblClick(); });
    connect(ui->btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(); });
    connect(ui->btnRestoreList, &QPushButton::clicked, this, [this] { btnRestoreListClick(); });
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TfrmUttr_Child::closeFrame);
    connect(&list, &TBehovsListe::changed, this, &TfrmUttr_Child::requestRefresh);
    fillNutrients();
    ui->edResult->clear();
}

TfrmUttr_Child::~TfrmUttr_Child() = default;

QObject *TfrmUttr_Child::modelObject() const { return m_list; }

void TfrmUttr_Child::opened()
{
    if (!m_list)
        return;
    setCaption(m_list->BehovslisteNavn());
    placeAtTopLeft();
    // This is the first baseline for isModified(). Until it is taken the checksum is empty and the
    // window counts as unmodified.
    m_savedChecksum = RequirementListChecksum(*m_list);
}

void TfrmUttr_Child::activated() { fillHorses(); }

void TfrmUttr_Child::firstShow() { FormShow(); }

void TfrmUttr_Child::FormShow()
{
    VisBehovsobj(0);
    ui->lbMessages->clear();
    fillHorses();
}

void TfrmUttr_Child::fillNutrients()
{
    const QSignalBlocker quiet(ui->cbNutrient);
    ui->cbNutrient->clear();
    if (m_list)
        ui->cbNutrient->addItems(m_list->NutrientNames());
}

// The choice is kept by its text, because a horse may stand in another row after the refill. If
// the text is gone the first entry is taken, and with no entries the index is -1, which
// testHorse() answers with nullptr.
void TfrmUttr_Child::fillHorses()
{
    const QString before = ui->cbSelectHorse->currentText();
    const QSignalBlocker quiet(ui->cbSelectHorse);
    ui->cbSelectHorse->clear();
    if (m_services.models)
        ui->cbSelectHorse->addItems(m_services.models->LeverTotalHesteNavnListe(true));
    const int kept = ui->cbSelectHorse->findText(before);
    ui->cbSelectHorse->setCurrentIndex(kept >= 0 ? kept : (ui->cbSelectHorse->count() > 0 ? 0 : -1));
}

void TfrmUttr_Child::VisBehovsobj(int index)
{
    // Without requirements (a list that did not read at start) there is nothing to save or
    // test; the shipped list can still be restored.
    const bool any = m_list && m_list->AntallBehovsobjekter() > 0;
    for (QWidget *command : {static_cast<QWidget *>(ui->btnSaveList), static_cast<QWidget *>(ui->btnTest),
                             static_cast<QWidget *>(ui->btnTestAll), static_cast<QWidget *>(ui->OvcSpinner1)})
        command->setEnabled(any);
    // An invalid index empties the object line but leaves m_aktivtObjNo as it was. The reset grid
    // then asks for the object at that old index, and its expression cells are blank if there is
    // none.
    if (!m_list || !m_list->GetBehov(index)) {
        m_grid->reset();
        ui->lblObjectNo->clear();
        return;
    }
    // The index has to be set before the grid is reset, because the model finds its object through
    // it.
    m_aktivtObjNo = index;
    setCaption(m_list->BehovslisteNavn());
    ui->lblObjectNo->setText(ObjectLine(*m_list, index));
    m_grid->reset();
    const QSignalBlocker quiet(ui->cbNutrient);
    ui->cbNutrient->setCurrentIndex(index);
}

void TfrmUttr_Child::refresh()
{
    if (!m_list)
        return;
    // A restored list may have other nutrients; an edit changes only the grid.
    if (m_list->NutrientNames() != [this] {
            QStringList shown;
            for (int i = 0; i < ui->cbNutrient->count(); ++i)
                shown << ui->cbNutrient->itemText(i);
            return shown;
        }())
        fillNutrients();
    const int count = m_list->AntallBehovsobjekter();
    // The shown object is kept where possible. If object 7 was shown and the list now has 5
    // objects, min(7, 4) shows object 4, the last one. An empty list passes 0, for which
    // VisBehovsobj finds no object and disables the commands.
    VisBehovsobj(count == 0 ? 0 : std::min(m_aktivtObjNo, count - 1));
}

void TfrmUttr_Child::OvcSpinner1Click(int step)
{
    // The open edit is stored while m_aktivtObjNo still names its object. After the step the same
    // text would go to the neighbouring object.
    endGridEdit();
    if (!m_list)
        return;
    // A step past either end is ignored and does not wrap: from object 0 an up click gives -1, and
    // nothing moves.
    const int target = m_aktivtObjNo + step;
    if (target >= 0 && target < m_list->AntallBehovsobjekter())
        VisBehovsobj(target);
}

void TfrmUttr_Child::endGridEdit()
{
    // Moving the current cell away and back ends an open edit and stores its text.
    QTableView *grid = ui->otUttrykk;
    const QModelIndex current = grid->currentIndex();
    grid->setCurrentIndex(QModelIndex());
    grid->setCurrentIndex(current);
}

// The expression is tried with the values of the horse now chosen. A refusal is reported here, and
// the false result goes back through setData() to the view.
bool TfrmUttr_Child::otUttrykkDoneEdit(int row, const QString &text)
{
    if (!m_list)
        return false;
    const std::unique_ptr<UttrykkKilde> hest = TestHorseValues(testHorse());
    const UttrykkSjekk result = EditRequirement(*m_list, m_aktivtObjNo, row, text, *hest);
    if (!result.ok)
        services().messages().error(result.errorText);
    return result.ok;
}

// The horse is looked up by the names in the entry on each call and no pointer to it is kept, so a
// horse removed from the register since the last fill is not reached through a stale pointer.
THest *TfrmUttr_Child::testHorse() const
{
    if (!m_services.models || ui->cbSelectHorse->currentIndex() < 0)
        return nullptr;
    const HorseEntry entry = ParseHorseEntry(ui->cbSelectHorse->currentText());
    return m_services.models->LeverHesteNode_prStall(entry.stable, entry.horse);
}

void TfrmUttr_Child::btnTestClick()
{
    ui->edResult->clear();
    // Ending the edit first makes the test use the text just typed, if it was accepted. A refused
    // edit gives its own message, and the test then runs on the expression the object still has.
    endGridEdit();
    const TBehovsobj *behov = m_list ? m_list->GetBehov(m_aktivtObjNo) : nullptr;
    if (!behov)
        return;
    // With no current cell row() is -1, and the first category is tested instead.
    const int row = std::max(0, ui->otUttrykk->currentIndex().row());
    const QString uttrykk = behov->Uttrykk(row);
    services().messages().information(windowtexts::Beregner + QLatin1Char('\r') + uttrykk);
    const std::unique_ptr<UttrykkKilde> hest = TestHorseValues(testHorse());
    const UttrykkSjekk result = TestUttrykk(uttrykk, behov->NutrientNo(), *hest);
    if (!result.ok)
        services().messages().error(result.errorText);
    // The result line is written for a failed test too, after its error message, so it never keeps
    // the outcome of an earlier one.
    ui->edResult->setText(TestOneRuleText(result));
}

void TfrmUttr_Child::btnTestAllClick()
{
    ui->lbMessages->clear();
    if (!m_list)
        return;
    // An edit in progress is stored first, so that the run covers the list as the user sees it.
    endGridEdit();
    const std::unique_ptr<UttrykkKilde> hest = TestHorseValues(testHorse());
    ui->lbMessages->addItems(TestAllRules(*m_list, *hest, nationalTables().CategoryNames));
}

void TfrmUttr_Child::lbMessagesDblClick()
{
    const QListWidgetItem *item = ui->lbMessages->currentItem();
    if (!item)
        return;
    // The way back from a message to its object is the nutrient name in the message text. It has
    // to match a combo box entry exactly, and that entry's row serves as the object index, so
    // combo box and list must keep the same order.
    const int index = ui->cbNutrient->findText(MessageNutrientName(item->text()));
    if (index >= 0)
        VisBehovsobj(index);
}

// The result also answers saveOnClose(), so a failed save is passed on to the closing of the
// window as false. The checksum is then left alone and the edits still count as unsaved.
bool TfrmUttr_Child::btnSaveListClick()
{
    if (!m_list)
        return false;
    endGridEdit();
    const Result<QString> saved = SaveRequirementList(*m_list);
    if (!saved) {
        services().messages().error(windowtexts::NotSaved + QLatin1Char('\r') + saved.error());
        return false;
    }
    m_savedChecksum = RequirementListChecksum(*m_list);
    services().messages().information(windowtexts::Saved + QLatin1Char('\r') + *saved);
    return true;
}

void TfrmUttr_Child::btnRestoreListClick()
{
    if (!m_list)
        return;
    // There is nothing to restore only when three things hold: the user has no list of his own,
    // the list has objects, and it has not been edited since the last baseline. An empty list
    // fails the second test and can therefore still be restored.
    if (!HasUserRequirementList() && m_list->AntallBehovsobjekter() > 0 &&
        m_savedChecksum == RequirementListChecksum(*m_list)) {
        services().messages().information(windowtexts::NoOwnList);
        return;
    }
    if (services().messages().question(windowtexts::RestoreQuestion, false) != UserMessages::Answer::Yes)
        return;
    if (const Outcome restored = RestoreShippedRequirementList(*m_list); !restored) {
        services().messages().error(windowtexts::NotRestored + QLatin1Char('\r') + restored.error());
        return;
    }
    // The restored content becomes the new baseline, otherwise closing the window would ask about
    // changes the user did not make.
    m_savedChecksum = RequirementListChecksum(*m_list);
    services().messages().information(windowtexts::Restored);
}

void TfrmUttr_Child::prepareClose() { endGridEdit(); }

bool TfrmUttr_Child::isModified() const
{
    // Contents are compared, not edits counted, so an expression changed and then typed back does
    // not count as a change.
    return m_list && !m_savedChecksum.isEmpty() && m_savedChecksum != RequirementListChecksum(*m_list);
}

QString TfrmUttr_Child::closeQuestionName() const { return m_list ? m_list->BehovslisteNavn() : QString(); }

bool TfrmUttr_Child::saveOnClose() { return btnSaveListClick(); }

// Edits are made in the shared list, which this window does not own, so closing the window alone
// would not undo them.
void TfrmUttr_Child::discardOnClose()
{
    // The edits since the last save are dropped: the list is read again from its file.
    // A file that no longer reads leaves the edits in the list: the user is told.
    if (!m_list)
        return;
    if (const Outcome reloaded = ReloadRequirementList(*m_list, RequirementListFileToRead()); !reloaded)
        services().messages().error(reloaded.error());
}

// ---- The window manager ---------------------------------------------------------------

void RegisterRequirementEditor(WindowManager &windows, UttrChildServices services)
{
    // The program services are captured at registration and handed to each editor the factory
    // makes later.
    windows.registerWindow<TBehovsListe>(WindowKind::Own, [program = windows.services(), services](TBehovsListe &list) {
        return new TfrmUttr_Child(list, program, services);
    });
}

// The cast gives nullptr when OpenWindow returned no window or one of another class.
TfrmUttr_Child *OpenRequirementEditor() { return qobject_cast<TfrmUttr_Child *>(OpenWindow(GlobalBehovsListe())); }

}  // namespace havrion

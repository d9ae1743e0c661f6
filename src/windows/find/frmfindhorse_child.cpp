/*
 * Finds horses, stables and an owner's horses in the register and opens the one picked, closing
 * itself afterwards. Three name lists read from the register feed the pages: typing narrows the
 * first two, while the owner box looks up its horses on demand. Opening the window resets searches
 * and pages, whereas a refresh after a change in the register keeps the search texts and the
 * chosen owner. Without any horses the pages give way to a message, and the next refresh that
 * finds horses starts afresh.
 */
#include "windows/find/frmfindhorse_child.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <algorithm>

#include "widgets/windowplacement.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/findhorse.h"
#include "register/modelregister.h"
#include "ui_frmfindhorse_child.h"
#include "widgets/windowmanager.h"

namespace havrion {

namespace {

QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// Equal lines are left alone, so the selection and scroll position survive a search or refresh
// that changes nothing; otherwise the list is refilled with no current row.
void showLines(QListWidget *list, const QStringList &lines)
{
    if (linesOf(list) == lines)
        return;
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(-1);
}

}  // namespace

// Two sets of services meet here: the program's go to the base class and are reached through
// services(), while m_services holds this window's own callback for opening a node.
TfrmFindHorse_Child::TfrmFindHorse_Child(ModelRegister &reg, const WindowServices &services,
                                         FindHorseServices windowServices, QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmFindHorse_Child>()), m_reg(&reg),
      m_services(std::move(windowServices))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmFindHorse_Child"));
    connect(ui->edHorseNameSearch, &QLineEdit::textChanged, this, [this] { edHorseNameSearchChange(); });
    connect(ui->edStableNameSearch, &QLineEdit::textChanged, this, [this] { edStableNameSearchChange(); });
    connect(ui->lbFindHorse, &QListWidget::itemDoubleClicked, this, [this] { lbFindHorseDblClick(); });
    connect(ui->lbFindStables, &QListWidget::itemDoubleClicked, this, [this] { lbFindStablesDblClick(); });
    connect(ui->btnFindStable, &QPushButton::clicked, this, [this] { lbFindStablesDblClick(); });
    connect(ui->cbOwners, &QComboBox::currentIndexChanged, this, [this] { cbOwnersChange(); });
    connect(ui->lbOwnerHorses, &QListWidget::itemDoubleClicked, this, [this] { lbOwnerHorsesDblClick(); });
    connect(ui->pcSearch, &QTabWidget::currentChanged, this, [this] { pcSearchChange(); });
    // Enter in a search edit is the window's: it never reaches the MDI area.
    ui->edHorseNameSearch->installEventFilter(this);
    ui->edStableNameSearch->installEventFilter(this);
    // The lists follow the tree: stables and horses that come, go or take a new name.
    for (auto signal : {&ModelRegister::topObjectRemoved, &ModelRegister::topObjectRenamed})
        connect(&reg, signal, this, &TfrmFindHorse_Child::requestRefresh);
    connect(&reg, &ModelRegister::topObjectAdded, this, &TfrmFindHorse_Child::requestRefresh);
    connect(&reg, &ModelRegister::horseAdded, this, &TfrmFindHorse_Child::requestRefresh);
    connect(&reg, &ModelRegister::horseRemoved, this, &TfrmFindHorse_Child::requestRefresh);
    connect(&reg, &ModelRegister::horseRenamed, this, &TfrmFindHorse_Child::requestRefresh);
}

TfrmFindHorse_Child::~TfrmFindHorse_Child() = default;

// Becomes nullptr once the register is destroyed, as m_reg is a QPointer; the handlers that use
// the register test it for the same reason.
QObject *TfrmFindHorse_Child::modelObject() const { return m_reg; }

void TfrmFindHorse_Child::opened() { FormShow(); }

void TfrmFindHorse_Child::setFrameHeight(int height)
{
    // As wide as the pages' tabs need, so that all three show.
    QWidget *frame = mdiFrame() ? static_cast<QWidget *>(mdiFrame()) : this;
    // The margin is what the MDI frame adds around this window. With a frame of 420 around a width
    // of 404 it is 16, so pages that need 430 make the frame 446 wide; a frame already wider keeps
    // its width.
    const int margin = frame == this ? 0 : frame->width() - width();
    ResizeFrameInArea(this, QSize(std::max(frame->width(), sizeHint().width() + margin), height));
}

bool TfrmFindHorse_Child::readLists()
{
    horselist = m_reg->LeverTotalHesteNavnListe(true);
    ownerlist = m_reg->LeverTotalOwnersList();
    stablelist = m_reg->LeverStallNavneListe();
    // The three lists are renewed before this test, so they match the register even when false is
    // returned. Horses alone decide: stables without horses still lead to the message.
    if (horselist.isEmpty()) {
        ui->pcSearch->hide();
        ui->lblErrorNoHorses->show();
        // Leaves 30 above the minimum height but goes no lower than 50: a minimum of 40 gives 70,
        // one of 15 gives 50.
        setFrameHeight(std::max(50, minimumSizeHint().height() + 30));
        return false;
    }
    return true;
}

void TfrmFindHorse_Child::fillOwners(const QString &keep)
{
    const int ownerPage = ui->pcSearch->indexOf(ui->tsFindOwner);
    {
        // Clearing and refilling would otherwise run cbOwnersChange for passing indexes. As the
        // final index is silent too, callers show the horses themselves where needed.
        const QSignalBlocker block(ui->cbOwners);
        ui->cbOwners->clear();
        ui->cbOwners->addItems(ownerlist);
        const int kept = int(ownerlist.indexOf(keep));
        // An owner who is gone gives -1, which becomes 0, the first owner; one found at 2 stays at
        // 2. With no owners the index is -1 and the tab is hidden below.
        ui->cbOwners->setCurrentIndex(ownerlist.isEmpty() ? -1 : std::max(0, kept));
    }
    ui->pcSearch->setTabVisible(ownerPage, !ownerlist.isEmpty());
}

void TfrmFindHorse_Child::FormShow()
{
    if (!m_reg || !readLists())
        return;
    ui->lblErrorNoHorses->hide();
    ui->pcSearch->show();
    setFrameHeight(410);
    showLines(ui->lbFindHorse, horselist);
    ui->lbOwnerHorses->hide();
    ui->lblHorsesOwned->hide();
    fillOwners(QString());
    // A sole owner leaves the user no other entry to change to, and fillOwners was silent, so the
    // horses are shown from here.
    if (ownerlist.size() == 1)
        cbOwnersChange();
    showLines(ui->lbFindStables, stablelist);
    // Clearing an edit that holds text runs its search handler, which needs the new lists in
    // place; an edit already empty sends no signal, which is why the lists were filled directly
    // above.
    ui->edHorseNameSearch->clear();
    ui->edStableNameSearch->clear();
    pcSearchChange();
}

void TfrmFindHorse_Child::refresh()
{
    if (!m_reg)
        return;
    // From or to an empty tree the window starts afresh.
    if (ui->pcSearch->isHidden()) {
        // The pages count as hidden here when readLists hid them for want of horses, not merely
        // because the window itself is out of sight.
        FormShow();
        return;
    }
    if (!readLists())
        return;
    // The lines now shown go in along with the new names and the search text, so the result can
    // build on what the user sees.
    showLines(ui->lbFindHorse, FindResultAfterChange(horselist, linesOf(ui->lbFindHorse),
                                                     ui->edHorseNameSearch->text(), HorseSearchMinimum));
    showLines(ui->lbFindStables, FindResultAfterChange(stablelist, linesOf(ui->lbFindStables),
                                                       ui->edStableNameSearch->text(), StableSearchMinimum));
    // Both are read before fillOwners, which empties the box. The test is isHidden and not
    // isVisible, because the horses of an owner also count as shown while another page is in
    // front.
    const QString owner = ui->cbOwners->currentText();
    const bool ownerShown = !ui->lbOwnerHorses->isHidden();
    fillOwners(owner);
    if (ownerShown || ownerlist.size() == 1) {
        // The owner's horses as they are now; an owner who has none left shows none.
        if (m_reg->LeverHesterPrEier(ui->cbOwners->currentText()).isEmpty()) {
            // cbOwnersChange leaves the display untouched for an owner without horses, so the old
            // lines have to be hidden here.
            ui->lbOwnerHorses->hide();
            ui->lblHorsesOwned->hide();
        } else {
            cbOwnersChange();
        }
    }
}

void TfrmFindHorse_Child::edHorseNameSearchChange()
{
    showLines(ui->lbFindHorse,
              FindSearchResult(horselist, linesOf(ui->lbFindHorse), ui->edHorseNameSearch->text(), HorseSearchMinimum));
}

void TfrmFindHorse_Child::edStableNameSearchChange()
{
    showLines(ui->lbFindStables, FindSearchResult(stablelist, linesOf(ui->lbFindStables),
                                                  ui->edStableNameSearch->text(), StableSearchMinimum));
}

bool TfrmFindHorse_Child::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ui->edHorseNameSearch)
                enterIn(ui->lbFindHorse);
            else if (watched == ui->edStableNameSearch)
                enterIn(ui->lbFindStables);
            // Enter is consumed even when it opened nothing; other keys go on to the base class.
            return true;
        }
    }
    return MdiChildWindow::eventFilter(watched, event);
}

void TfrmFindHorse_Child::enterIn(QListWidget *list)
{
    if (!LineOpenedByEnter(linesOf(list)))
        return;
    // The double-click handlers work on the current item, so the row must be made current before
    // they are called.
    list->setCurrentRow(0);
    if (list == ui->lbFindHorse)
        lbFindHorseDblClick();
    else
        lbFindStablesDblClick();
}

// Closes the window even when the object is nullptr or no callback was given; in those cases
// nothing is opened.
void TfrmFindHorse_Child::openAndClose(QObject *object)
{
    if (object && m_services.openNode)
        m_services.openNode(*object);
    closeFrame();
}

void TfrmFindHorse_Child::lbFindHorseDblClick()
{
    const QListWidgetItem *item = ui->lbFindHorse->currentItem();
    if (!item || !m_reg)
        return;
    // The line carries both stable and horse, and the lookup needs the two together.
    const HorseLine line = SplitHorseLine(item->text());
    openAndClose(m_reg->LeverHesteNode_prStall(line.stable, line.horse));
}

void TfrmFindHorse_Child::lbFindStablesDblClick()
{
    const QListWidgetItem *item = ui->lbFindStables->currentItem();
    if (!item || !m_reg)
        return;
    openAndClose(m_reg->LeverStallNode(item->text()));
}

void TfrmFindHorse_Child::cbOwnersChange()
{
    if (!m_reg || ui->cbOwners->currentIndex() < 0)
        return;
    const QString owner = ui->cbOwners->currentText();
    const QStringList horses = m_reg->LeverHesterPrEier(owner);
    // Returns before anything is touched, so the horses and caption shown earlier remain.
    if (horses.isEmpty())
        return;
    showLines(ui->lbOwnerHorses, horses);
    ui->lbOwnerHorses->setCurrentRow(-1);
    ui->lbOwnerHorses->show();
    ui->lblHorsesOwned->setText(OwnerHorsesCaption(owner));
    ui->lblHorsesOwned->show();
}

void TfrmFindHorse_Child::lbOwnerHorsesDblClick()
{
    const QListWidgetItem *item = ui->lbOwnerHorses->currentItem();
    if (!item || !m_reg)
        return;
    const QString horse = item->text();
    // These lines name the horse without its stable, so the stable is looked up from horse and
    // owner. An empty answer means that the horse was not found for this owner: the user is told
    // and the window closes.
    const QString stable = StableOfOwnersHorse(*m_reg, horse, ui->cbOwners->currentText());
    if (stable.isEmpty()) {
        services().messages().information(OwnersHorseMissingText());
        closeFrame();
        return;
    }
    openAndClose(m_reg->LeverHesteNode_prStall(stable, horse));
}

void TfrmFindHorse_Child::pcSearchChange()
{
    // Puts the cursor in the search edit of the page in front; the owner page has none, and the
    // focus stays as it is.
    QWidget *page = ui->pcSearch->currentWidget();
    if (page == ui->tsFindHorse)
        ui->edHorseNameSearch->setFocus();
    else if (page == ui->tsFindStable)
        ui->edStableNameSearch->setFocus();
}

void RegisterFindWindow(WindowManager &windows, FindHorseServices services)
{
    // Both sets of services are captured by value, so windows created later do not depend on the
    // caller's variables.
    windows.registerWindow<ModelRegister>(WindowKind::Find,
                                          [program = windows.services(), services](ModelRegister &reg) {
                                              return new TfrmFindHorse_Child(reg, program, services);
                                          });
}

}  // namespace havrion

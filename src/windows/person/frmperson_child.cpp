#include "windows/person/frmperson_child.h"

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <QTimer>

#include "foundation/foundationtexts.h"
#include "foundation/personregisterrules.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/horsetexts.h"
#include "ui_frmperson_child.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {

QStringList linesOf(const QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// Shows the lines; the selected name stays selected when it is still listed.
void showLines(QListWidget *list, const QStringList &lines)
{
    if (linesOf(list) == lines)
        return;
    const QString selected = list->currentItem() ? list->currentItem()->text() : QString();
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(selected.isEmpty() ? -1 : int(lines.indexOf(selected)));
}

}  // namespace

TfrmPerson_Child::TfrmPerson_Child(TAdresser &book, const WindowServices &services,
                                   PersonRegisterServices windowServices, QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmPerson_Child>()), m_book(&book),
      m_services(std::move(windowServices))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPerson_Child"));
    fillCategoryBoxes();
    ui->lbNameList->addItems(book.NameList());

    connect(ui->cbSelectCathegory, &QComboBox::activated, this, [this] { cbSelectCathegoryChange(); });
    connect(ui->btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(ui->btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(ui->btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmPerson_Child::closeFrame);
    m_mailHint = ui->edEmail->toolTip();
    m_webHint = ui->edWeb->toolTip();
    ui->cbAdressCathegory->installEventFilter(this);
    ui->edEmail->installEventFilter(this);
    ui->edWeb->installEventFilter(this);
    // A double-click on a name, or Enter on it, opens the contact.
    connect(ui->lbNameList, &QListWidget::itemActivated, this, [this] { lbNameListDblClick(); });
    connect(&book, &TAdresser::changed, this, &TfrmPerson_Child::requestRefresh);
}

TfrmPerson_Child::~TfrmPerson_Child() = default;

QObject *TfrmPerson_Child::modelObject() const { return m_book; }

void TfrmPerson_Child::opened() { FormShow(); }

void TfrmPerson_Child::FormShow()
{
    Oversett();
    MakeControlsVisible();
}

void TfrmPerson_Child::applyOffer()
{
    m_offer = PersonRegisterOfferFor(!ShopStaffPresent());
    ui->btnDelete->setVisible(m_offer.deleteContact);
    ui->edNavn->setReadOnly(!m_offer.nameEditable);
    ui->edEmail->setToolTip(m_offer.openLinks ? m_mailHint : QString());
    ui->edWeb->setToolTip(m_offer.openLinks ? m_webHint : QString());
}

void TfrmPerson_Child::fillCategoryBoxes()
{
    const QStringList names = ContactCategoryNames();
    const QSignalBlocker quietRecord(ui->cbAdressCathegory);
    const QSignalBlocker quietSelect(ui->cbSelectCathegory);
    ui->cbAdressCathegory->clear();
    ui->cbAdressCathegory->addItems(names);
    ui->cbSelectCathegory->clear();
    ui->cbSelectCathegory->addItems(names);
    ui->cbSelectCathegory->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void TfrmPerson_Child::Oversett()
{
    for (QLineEdit *edit :
         {ui->edNavn, ui->edAdresse1, ui->edAdresse2, ui->edAdresse3, ui->edTelefon, ui->edMobiltelefon, ui->edEmail})
        edit->clear();
    m_shownIndex = -1;
    // No category chosen: the box shows "Selecteer Categorie".
    const QSignalBlocker quiet(ui->cbAdressCathegory);
    ui->cbAdressCathegory->setCurrentIndex(-1);
}

void TfrmPerson_Child::MakeControlsVisible()
{
    applyOffer();
    ui->btnNew->setVisible(m_offer.selection);
    ui->btnSave->show();
    ui->grbSelect->setVisible(m_offer.selection);
    ui->grbEierInfo->hide();
}

void TfrmPerson_Child::ShowSingleRecord(const TAdrRec &record, bool focusStreet, std::optional<int> index)
{
    applyOffer();
    ui->btnNew->hide();
    ui->grbSelect->hide();
    ui->btnSave->show();
    ui->grbEierInfo->show();
    if (index)
        m_shownIndex = *index;
    else
        m_shownIndex = m_book ? m_book->GetAdresseNr(record.navn, record.AdressatKategori) : -1;
    RecordToControls(record);
    if (focusStreet)
        ui->edAdresse1->setFocus();
}

void TfrmPerson_Child::RecordToControls(const TAdrRec &R)
{
    ui->edNavn->setText(R.navn);
    ui->edAdresse1->setText(R.Gate);
    ui->edAdresse2->setText(R.Post);
    ui->edAdresse3->setText(R.Land);
    ui->edTelefon->setText(R.Tel);
    ui->edMobiltelefon->setText(R.mobiltelefon);
    ui->edEmail->setText(R.epost);
    ui->edWeb->setText(R.webadr);
    ui->edKontaktperson->setText(R.Kontaktperson);
    const QSignalBlocker quiet(ui->cbAdressCathegory);
    const int category = int(R.AdressatKategori);
    ui->cbAdressCathegory->setCurrentIndex(category < ui->cbAdressCathegory->count() ? category : -1);
}

void TfrmPerson_Child::ControlsToRecord(TAdrRec &R) const
{
    R.navn = ui->edNavn->text();
    R.Gate = ui->edAdresse1->text();
    R.Post = ui->edAdresse2->text();
    R.Land = ui->edAdresse3->text();
    R.Tel = ui->edTelefon->text();
    R.mobiltelefon = ui->edMobiltelefon->text();
    R.epost = ui->edEmail->text();
    R.webadr = ui->edWeb->text();
    R.Kontaktperson = ui->edKontaktperson->text();
    R.AdressatKategori = CategoryOfIndex(ui->cbAdressCathegory->currentIndex());
}

void TfrmPerson_Child::refresh()
{
    // The book changed (here or elsewhere): the list shows the chosen category as it is now.
    if (!m_book)
        return;
    showLines(ui->lbNameList, ContactListFor(*m_book, CategoryOfIndex(ui->cbSelectCathegory->currentIndex())).lines);
}

void TfrmPerson_Child::cbSelectCathegoryChange()
{
    if (!m_book)
        return;
    ui->lbNameList->clear();
    if (m_book->count() == 0)
        ui->cbSelectCathegory->setCurrentIndex(0);
    const ContactListLines list = ContactListFor(*m_book, CategoryOfIndex(ui->cbSelectCathegory->currentIndex()));
    ui->lbNameList->addItems(list.lines);
    if (list.empty) {
        ui->grbEierInfo->hide();
        ui->lbNameList->setFocus();
    }
}

void TfrmPerson_Child::lbNameListDblClick()
{
    QListWidgetItem *item = ui->lbNameList->currentItem();
    if (!m_book || !item)
        return;
    const TAdrKategori selection = CategoryOfIndex(ui->cbSelectCathegory->currentIndex());
    m_shownIndex = m_book->GetAdresseNr(item->text(), selection);
    RecordToControls(ContactToOpen(*m_book, item->text(), selection));
    ui->grbEierInfo->show();
}

void TfrmPerson_Child::btnNewClick()
{
    ui->grbSelect->hide();
    ui->grbEierInfo->show();
    NullstillRecord(TempRec);
    m_shownIndex = -1;
    RecordToControls(TempRec);
    ui->cbAdressCathegory->setFocus();
}

void TfrmPerson_Child::btnSaveClick()
{
    if (!m_book)
        return;
    ControlsToRecord(TempRec);
    const ContactSaveResult saved = SaveContact(*m_book, TempRec, &m_shownIndex, !m_offer.visitContactOnly);
    // An empty name is not saved, and the user is told so; a refused record stays in the
    // fields and the book's reason is shown.
    if (saved == ContactSaveResult::EmptyName) {
        services().messages().information(ui->lblNavn->text() + QStringLiteral(": ") + windowtexts::NaamMist);
        if (ui->grbEierInfo->isVisible())
            ui->edNavn->setFocus();
        return;
    }
    if (saved == ContactSaveResult::Refused) {
        services().messages().warning(m_book->errorString());
        return;
    }
    // The customer's contact is the one this visit offers again.
    if (m_offer.visitContactOnly)
        SetShopVisitContact(m_shownIndex);
    if (m_offer.writeAndTellOnSave) {
        // The record is kept in the book's file now, and the window stays on it.
        if (const Outcome written = m_book->SaveIfChanged(); !written)
            services().messages().warning(written.error());
        else
            services().messages().information(TempRec.navn + QStringLiteral(": ") + horsetexts::Opgeslagen);
        return;
    }
    ui->lbNameList->clear();
    ui->lbNameList->addItems(m_book->NameList());
    const int category = int(TempRec.AdressatKategori);
    ui->cbSelectCathegory->setCurrentIndex(category < ui->cbSelectCathegory->count() ? category : 0);
    cbSelectCathegoryChange();
    ui->grbSelect->show();
}

void TfrmPerson_Child::btnDeleteClick()
{
    if (!m_book)
        return;
    ui->grbEierInfo->hide();
    ControlsToRecord(TempRec);
    // The name chosen for the delete; the offered save below keeps it chosen.
    const QString selected = ui->lbNameList->currentItem() ? ui->lbNameList->currentItem()->text() : QString();
    if (OffersSaveBeforeDelete(*m_book, TempRec) &&
        services().messages().question(CloseQuestionText(TempRec.navn), false) == UserMessages::Answer::Yes) {
        btnSaveClick();
        if (!selected.isEmpty()) {
            const QList<QListWidgetItem *> found = ui->lbNameList->findItems(selected, Qt::MatchExactly);
            if (!found.isEmpty())
                ui->lbNameList->setCurrentItem(found.first());
        }
    }
    NullstillRecord(TempRec);
    QListWidgetItem *item = ui->lbNameList->currentItem();
    if (!item || !item->isSelected()) {
        services().messages().information(windowtexts::GebruikerNietGeselecteerd);
        return;
    }
    const QString name = item->text();
    const int index = ContactToDelete(*m_book, name, CategoryOfIndex(ui->cbSelectCathegory->currentIndex()));
    if (index < 0)
        return;
    if (services().messages().question(foundationtexts::Verwijder + QLatin1Char(' ') + name, false) !=
        UserMessages::Answer::Yes)
        return;
    m_book->DeleteRecord(index);
    m_shownIndex = -1;
    ui->lbNameList->clear();
    cbSelectCathegoryChange();
}

void TfrmPerson_Child::cbAdressCathegoryExit()
{
    m_exitCheckPending = false;
    if (closingUnasked() || !ui->grbEierInfo->isVisible() || ui->cbAdressCathegory->currentIndex() != 0)
        return;
    services().messages().information(windowtexts::KontakttypeMist);
    ui->cbAdressCathegory->setFocus();
}

void TfrmPerson_Child::openLink(const QString &link)
{
    if (link.isEmpty())
        return;
    if (m_services.openLink)
        m_services.openLink(link);
    else
        OpenLink(link);
}

bool TfrmPerson_Child::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->cbAdressCathegory && event->type() == QEvent::FocusOut) {
        // Leaving the category for another control of the window; the close button may be
        // reached without a category.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool withinWindow = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                  reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                                  reason == Qt::OtherFocusReason;
        QWidget *next = QApplication::focusWidget();
        if (withinWindow && next != ui->btnClose && isAncestorOf(next) && !m_exitCheckPending) {
            m_exitCheckPending = true;
            QTimer::singleShot(0, this, [this] { cbAdressCathegoryExit(); });
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && m_offer.openLinks) {
        if (watched == ui->edEmail) {
            if (const Result<QString> link = ContactMailLink(ui->edEmail->text()); link)
                openLink(*link);
            else
                services().messages().warning(link.error());
            return true;
        }
        if (watched == ui->edWeb) {
            openLink(ContactWebLink(ui->edWeb->text()));
            return true;
        }
    }
    return MdiChildWindow::eventFilter(watched, event);
}

void RegisterPersonWindow(WindowManager &windows, PersonRegisterServices services)
{
    windows.registerWindow<TAdresser>(WindowKind::Own, [program = windows.services(), services](TAdresser &book) {
        return new TfrmPerson_Child(book, program, services);
    });
}

TfrmPerson_Child *OpenPersonRegister()
{
    TAdresser &book = GlobalAddressBook();
    const bool wasOpen = OpenedWindow(book) != nullptr;
    auto *window = qobject_cast<TfrmPerson_Child *>(OpenWindow(book));
    // An open register goes back to its selection mode, as a new one starts.
    if (window && wasOpen)
        window->FormShow();
    return window;
}

TfrmPerson_Child *OpenOwnerInPersonRegister(const QString &name, TAdrKategori boxCategory, bool focusStreet)
{
    const QString owner = name.trimmed();
    if (owner.isEmpty())
        return nullptr;
    TAdresser &book = GlobalAddressBook();
    auto *window = qobject_cast<TfrmPerson_Child *>(OpenWindow(book));
    if (!window)
        return nullptr;
    if (PersonRegisterOfferFor(!ShopStaffPresent()).visitContactOnly) {
        int index = -1;
        const TAdrRec record = CustomerOwnerRecord(book, owner, boxCategory, ShopVisitContact(), &index);
        window->ShowSingleRecord(record, focusStreet, index);
    } else {
        window->ShowSingleRecord(OwnerRecord(book, owner, boxCategory), focusStreet);
    }
    return window;
}

}  // namespace havrion

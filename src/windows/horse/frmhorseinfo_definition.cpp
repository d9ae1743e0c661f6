// The definition page of the horse window, and the two transfer steps of the whole
// window (HorseToControls, ControlsToHorse).

#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <functional>

#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/vekt.h"
#include "horses/hesttekster.h"
#include "horses/horsedefinition.h"
#include "horses/horsepicture.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/stall.h"
#include "horses/trainingrules.h"
#include "horses/weighingrules.h"
#include "ui_frmhorseinfo.h"
#include "widgets/focusfilter.h"
#include "widgets/radiogroup.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/info_child.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsemealsheetpage.h"
#include "windows/horse/horsetrainingpage.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse/requirementweight.h"
#include "windows/horse/younghorsecontrols.h"
#include "windows/person/ownerbox.h"

namespace havrion {

namespace {

// Ages, date ranges and new weighings on this page are all counted from this one day, so the steps
// of a handler agree with each other.
QDate today() { return clock().today(); }

bool isReproduction(TDyreKategori k) { return k == TDyreKategori::Drektig || k == TDyreKategori::Lakterende; }

// The breed table entry of a name (the last one of that name), -1 when none.
int breedIndexOf(const QString &name)
{
    // Searching from the end makes the last of two entries with the same name win. An empty table
    // starts the loop at -1, so the body does not run and the result is -1.
    for (int i = int(nationalTables().BreedWeights.size()) - 1; i >= 0; --i)
        if (nationalTables().BreedWeights.at(i).BreedName == name)
            return i;
    return -1;
}

// The picture file as the horse stores it (JPEG); empty when the file is no picture.
QByteArray jpegOfFile(const QString &fileName)
{
    // The bytes are decoded before anything else is decided, so a file that carries the JPEG start
    // marker but cannot be decoded is turned down like any other file that is no picture.
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.readAll();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return {};
    // FF D8 opens a JPEG stream. Such a file is handed on byte for byte, because encoding it again
    // would cost quality; other formats are converted at quality 90.
    if (bytes.startsWith("\xFF\xD8"))
        return bytes;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

}  // namespace

// Ties the controls of the page to their steps. Signals that code can raise as well as the user
// (dateChanged, toggled) are kept quiet elsewhere by ExitControlstoHorse or a QSignalBlocker, so
// new code that sets a control has to use one of the two.
void TfrmHorseInfo::connectDefinitionPage()
{
    // Every handler works on the horse; none runs while the controls are being filled or
    // after the window has let go of its horse.
    const auto step = [this](auto fn) {
        // The test runs when the signal arrives, not when it is connected: HO is a QPointer that
        // windowClosing() clears, and the fill flag goes up and down with HorseToControls. What
        // the step returns, such as the bool of eNavnExit, is dropped here.
        return [this, fn] {
            if (HO && !ExitControlstoHorse)
                (this->*fn)();
        };
    };
    // The name waits for the end of the edit instead of following each key, since taking a new
    // name also renames the horse's folder and files.
    connect(ui->eNavn, &QLineEdit::editingFinished, this, step(&TfrmHorseInfo::eNavnExit));
    // activated comes from a choice made by the user; filling the box or setting its text from
    // code does not raise it, so a refresh cannot change the owner this way.
    connect(ui->cbHesteeier, &QComboBox::activated, this, [this](int index) {
        if (HO && !ExitControlstoHorse)
            cbHesteeierChange(index);
    });
    // "R" and a double-click on the owner open the owner in the person register; the box
    // follows the address book.
    ConnectOwnerBox(ui->cbHesteeier, ui->btnRegistrer, TAdrKategori::Horseowner, false,
                    [this] { return HO != nullptr; });
    connect(ui->btnBreedHelp, &QPushButton::clicked, this, step(&TfrmHorseInfo::btnBreedHelpClick));
    connect(ui->cbbreed, &QComboBox::activated, this, [this](int index) {
        if (HO && !ExitControlstoHorse)
            cbbreedChange(index);
    });
    connect(ui->rgHestetype, &TRadioGroup::itemIndexChanged, this, step(&TfrmHorseInfo::rgHestetypeClick));
    connect(ui->rgKjonn, &TRadioGroup::itemIndexChanged, this, step(&TfrmHorseInfo::rgKjonnClick));
    // The index is -1 while no item is chosen; cast to TBlodsType it would store a value outside
    // the list.
    connect(ui->rgblodstype, &TRadioGroup::itemIndexChanged, this, [this](int index) {
        if (HO && !ExitControlstoHorse && index >= 0)
            HO->SetBlodsType(TBlodsType(index));
    });
    // The birth date's step runs when the user changes the date (picked in the calendar,
    // stepped, or typed and ended), never for a date merely entered and left.
    ui->dtpFodselsDato->setKeyboardTracking(false);
    connect(ui->dtpFodselsDato, &QDateEdit::dateChanged, this, [this] {
        if (HO && !ExitControlstoHorse)
            dtpFodselsDatoChange(ui->dtpFodselsDato);
    });
    connect(ui->pfAlder, &QSpinBox::editingFinished, this, step(&TfrmHorseInfo::pfAlderExit));
    ConnectGrowthKeys(ui->pfAlder, ui->dtpFodselsDato, ui->eForventetVoksenVekt, ui->eDagensTilvekst);
    connect(ui->eForventetVoksenVekt, &QLineEdit::editingFinished, this,
            step(&TfrmHorseInfo::eForventetVoksenVektExit));
    connect(ui->eVektIdag, &QLineEdit::editingFinished, this, step(&TfrmHorseInfo::eVektIdagExit));
    // Today's weight is compared with the text it had when the edit got the focus; Enter
    // goes on to the daily gain.
    new FocusFilter(ui->eVektIdag, QEvent::FocusIn, [this] { LokHuskeVektIdag = ui->eVektIdag->text(); });
    connect(ui->eVektIdag, &QLineEdit::returnPressed, this, [this] { ui->eDagensTilvekst->setFocus(); });
    connect(ui->eDagensTilvekst, &QLineEdit::editingFinished, this, step(&TfrmHorseInfo::eDagensTilvekstExit));
    // The growth rate and the young horse's training share one step, which reads both boxes
    // whichever of them was changed.
    connect(ui->rgOnsketVekstHastighet, &TRadioGroup::itemIndexChanged, this,
            step(&TfrmHorseInfo::rgOnsketVekstHastighetClick));
    connect(ui->rgYoungTraining, &TRadioGroup::itemIndexChanged, this,
            step(&TfrmHorseInfo::rgOnsketVekstHastighetClick));
    // Setting a date or a number from code does not raise editingFinished. That is why
    // monthsToReproductionDate calls the date's step itself after it has filled the box.
    connect(ui->dtpBedekkingsDato, &QDateEdit::editingFinished, this, step(&TfrmHorseInfo::dtpBedekkingsDatoExit));
    connect(ui->dtpPartusDato, &QDateEdit::editingFinished, this, step(&TfrmHorseInfo::dtpPartusDatoExit));
    connect(ui->pfDrektighetsMnd, &QSpinBox::editingFinished, this, step(&TfrmHorseInfo::pfDrektighetsMndExit));
    connect(ui->pfLaktasjonsMnd, &QSpinBox::editingFinished, this, step(&TfrmHorseInfo::pfLaktasjonsMndExit));
    connect(ui->btnNewMating, &QPushButton::clicked, this, step(&TfrmHorseInfo::btnNewMatingClick));
    // toggled is also raised by setChecked from code. HorseToControls sets the box under the fill
    // flag and ControlsToHorse under a signal blocker; without them ControlsToHorse would start
    // itself again through this connection.
    connect(ui->cbActiveHorse, &QCheckBox::toggled, this, step(&TfrmHorseInfo::cbActiveHorseClick));
    connect(ui->btnVelgBilde, &QPushButton::clicked, this, step(&TfrmHorseInfo::imgHestDblClick));
    connect(ui->btnFjernBilde, &QPushButton::clicked, this, step(&TfrmHorseInfo::btnFjernBildeClick));
    connect(ui->btnRefreshInfo, &QPushButton::clicked, this, step(&TfrmHorseInfo::btnRefreshInfoClick));
    ConnectGrowthHelpButtons(ui->btnOppdrettsHelp, ui->btnYoungHorseHelp, services());

    // The free text fields reach the horse when they are left: a refresh that comes later
    // (the calculation's, another window's) shows what was typed instead of the old text.
    const auto storeOnLeave = [this](QLineEdit *edit, void (*store)(THest &, const QString &)) {
        // The text is read when the edit is left, and the small store functions capture nothing,
        // so one helper serves the four fields.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, store] {
            if (HO && !ExitControlstoHorse)
                store(*HO, edit->text());
        });
    };
    storeOnLeave(ui->edRase, [](THest &h, const QString &text) { h.SetRaseNavn(text); });
    storeOnLeave(ui->edUELN, [](THest &h, const QString &text) { h.SetRegNr(text); });
    storeOnLeave(ui->eFar, [](THest &h, const QString &text) { h.SetFather(text); });
    storeOnLeave(ui->eMor, [](THest &h, const QString &text) { h.SetMother(text); });
    connect(ui->dtpInnPaStall, &QDateEdit::editingFinished, this, [this] {
        if (HO && !ExitControlstoHorse)
            HO->SetInnPaStall(ui->dtpInnPaStall->date());
    });
    // An owner typed rather than chosen reaches the horse as the box is left.
    connect(ui->cbHesteeier->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (HO && !ExitControlstoHorse)
            HO->SetEierNavn(ui->cbHesteeier->currentText());
    });
}

// The items must stand in the order of the enum values, because the item index is cast straight to
// the category, blood type, sex or training. FormShow runs this before HorseToControls, so the
// indexes set there find their items. A table shorter than the count asked for simply gives fewer
// items.
void TfrmHorseInfo::fillChoiceLists()
{
    const auto firstOf = [](const QStringList &names, int n) { return names.mid(0, n); };
    ui->rgHestetype->setItems(firstOf(nationalTables().CategoryNames, 6));
    ui->rgblodstype->setItems(firstOf(nationalTables().BloodTypeNames, 3));
    ui->rgKjonn->setItems(firstOf(nationalTables().SexTypeNames, 2));
    ui->rgYoungTraining->setItems(firstOf(nationalTables().YoungTrainingNames, 4));
}

// Sets the captions that depend on the horse. It uses HO without a test, so the caller has to make
// sure there is a horse, as oversett() does.
void TfrmHorseInfo::showHorseCaptions()
{
    ui->lblRase->setText(BreedCaption(HO->RaseNavn()));
    ui->btnNewMating->setToolTip(NewMatingHint(HO->PartusDato()));
    ui->rgYoungTraining->setToolTip(YoungTrainingHint(nationalTables().YoungTrainingNames));
    ui->lblSisteTilvekst->setText(HO->ForrigeTilvekstStreng());
    // The hours on the meal sheet are replaced only when the horse has a meal count of its own;
    // with 0 the sheet keeps what it shows.
    if (HO->HestNoMeals() > 0)
        m_mealSheet->showHorsesMealHours(HO->MealHours());
}

void TfrmHorseInfo::markInvalid(QWidget *control, bool invalid)
{
    // Clearing the mark sets an empty style sheet, which removes any sheet set on this control
    // itself and brings back the inherited look.
    control->setProperty("invalid", invalid);
    control->setStyleSheet(invalid ? QStringLiteral("background-color: #ffd0d0;") : QString());
}

// Judges only whether the text is a number; limits are for the caller to check. On failure the
// edit is marked, the user told and the focus put back, and the callers return before they touch
// the horse. The mark goes with the next text that reads.
bool TfrmHorseInfo::readNumber(QLineEdit *edit, double &value)
{
    if (ReadUserNumber(edit->text(), value)) {
        markInvalid(edit, false);
        return true;
    }
    markInvalid(edit, true);
    services().messages().warning(windowtexts::OngeldigGetal + QStringLiteral(": ") + edit->text());
    edit->setFocus();
    return false;
}

// ---- Transfer steps ------------------------------------------------------------------

void TfrmHorseInfo::HorseToControls()
{
    // The flag keeps the handlers quiet while the controls pass through half-filled states, and it
    // also stops refresh() and ControlsToHorse. It is lowered at the end of this method, so a
    // return added in between would leave the window deaf to further edits.
    ExitControlstoHorse = true;
    ui->cbHesteeier->setEditText(HO->EierNavn());
    ui->eNavn->setText(HO->Navn());
    ui->edRase->setText(HO->RaseNavn());
    // A date box cannot be empty, so a horse without a valid birth date shows today. The adult age
    // below is counted from the box and therefore fits the date on view.
    ui->dtpFodselsDato->setDate(HO->Fodselsdato().isValid() ? HO->Fodselsdato() : today());
    ShowReproductionData();
    if (HO->Kategori() == TDyreKategori::Ungdyr) {
        ui->pfAlder->setValue(HO->ManedAlder());
        ui->lblAge->setText(horsetexts::Maand);
    } else {
        ui->pfAlder->setValue(HO->BeregnVoksenAlder(ui->dtpFodselsDato->date()));
        ui->lblAge->setText(horsetexts::Jaar);
    }
    ui->rgblodstype->setItemIndex(int(HO->BlodsType()));
    ui->rgHestetype->setItemIndex(int(HO->Kategori()));
    // The box has two items while the sex can have a higher value: 0 shows item 0, 1 shows item 1,
    // and 2 also shows item 1 because of qMin(2, 1). ControlsToHorse makes the same reduction
    // before it compares, so showing such a horse does not change its sex.
    ui->rgKjonn->setItemIndex(qMin(int(HO->Kjonn()), 1));
    ui->edUELN->setText(HO->RegNr());
    ui->eFar->setText(HO->Father());
    ui->eMor->setText(HO->Mother());
    ui->dtpInnPaStall->setDate(HO->InnPaStall().isValid() ? HO->InnPaStall() : today());
    m_weighings->setChestGirth(HO->brystmal());
    ui->grbUnghest->setVisible(HO->Kategori() == TDyreKategori::Ungdyr);
    if (HO->Kategori() == TDyreKategori::Ungdyr) {
        ui->eForventetVoksenVekt->setText(FloatToFixedPadded(5, 0, HO->ForventetVoksenvekt()));
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->DagensUngdyrVekt()->Vekt()));
        // The star appears when the theoretical gain and the stored gain are both exactly 0. A
        // theoretical gain of 0.0005 beside a stored 0 is still shown as a figure.
        const double t = HO->TeoretiskTilvekst(today());
        if (t <= 0.001 && t == HO->Sistetilvekst() && HO->Sistetilvekst() == 0)
            ui->lblTeoretiskTilvekst->setText(QStringLiteral("*"));
        else
            ui->lblTeoretiskTilvekst->setText(FloatToFixedPadded(5, 2, t) + QLatin1Char(' ') + horsetexts::KgDag);
        // The stored gain goes before the theoretical one, with 0 meaning that none is stored:
        // stored 0.60 and theoretical 0.85 shows 0.60, stored 0 and theoretical 0.85 shows 0.85.
        ui->eDagensTilvekst->setText(FloatToFixedPadded(5, 2, HO->Sistetilvekst() != 0 ? HO->Sistetilvekst() : t));
        ui->rgYoungTraining->setItemIndex(int(HO->UngDyrTrening()));
        ui->rgOnsketVekstHastighet->setItemIndex(int(HO->OnsketVekstHastighet()));
    }
    // For a training horse or one without a category the box is left as it stands; its tick is not
    // taken from the horse.
    if (HO->Kategori() != TDyreKategori::Trening && HO->Kategori() != TDyreKategori::Udefinert)
        ui->cbActiveHorse->setChecked(HO->Utegang());
    // These are the same two categories for which ControlsToHorse reads the training bar back, so
    // the bar has to be set here or an old position would be taken for a move by the user.
    if (HO->Kategori() == TDyreKategori::Trening || HO->Kategori() == TDyreKategori::Drektig) {
        m_training->setPosition(TrainingPositionOfAmount(HO->TreningsMengde()));
        m_training->fillSessions();
    }
    informationToControls();
    // Done while the flag is still up: hiding the tab on view makes the tab widget change page,
    // and the step of the new page may call ControlsToHorse, which then copies nothing.
    SetTabVisibility();
    ExitControlstoHorse = false;
}

void TfrmHorseInfo::ControlsToHorse()
{
    // Copies the page into the horse before a calculation, a page change or the closing of the
    // window. Unreadable or out-of-range numbers are passed over without a message here; the exit
    // step of each edit is where the user is told.
    if (ExitControlstoHorse || !HO)
        return;
    HO->SetEierNavn(ui->cbHesteeier->currentText());
    // A name still being typed is applied through the name step (checked, with the
    // folder and files renamed once).
    if (ui->eNavn->text().trimmed() != HO->Navn())
        eNavnExit();
    HO->SetRaseNavn(ui->edRase->text());
    // The date is taken as shown; for a young horse it is brought into the permitted range further
    // down, once the category is known.
    HO->SetFodselsdato(ui->dtpFodselsDato->date());
    if (ui->rgblodstype->itemIndex() >= 0)
        HO->SetBlodsType(TBlodsType(ui->rgblodstype->itemIndex()));
    // The category goes in before the branches below, which ask the horse and not the control for
    // it. Moved further down, they would still work by the old category.
    if (ui->rgHestetype->itemIndex() >= 0)
        HO->SetKategori(TDyreKategori(ui->rgHestetype->itemIndex()));
    // The box offers stallion and mare or gelding; a gelding keeps its sex unless the
    // user chose the other item.
    if (ui->rgKjonn->itemIndex() >= 0 && ui->rgKjonn->itemIndex() != qMin(int(HO->Kjonn()), 1))
        HO->SetKjonn(TKjonn(ui->rgKjonn->itemIndex()));
    controlsToInformation();
    HO->SetRegNr(ui->edUELN->text());
    enableFeedMenus();
    HO->SetFather(ui->eFar->text());
    HO->SetMother(ui->eMor->text());
    HO->SetInnPaStall(ui->dtpInnPaStall->date());
    if (HO->Kategori() == TDyreKategori::Ungdyr) {
        // One variable serves two reads. Each condition tests ReadUserNumber before the value is
        // used, so the second store cannot take over the first number.
        double value = 0;
        // Only a weight the user changed: the edit shows the stored one rounded.
        const QString adult = ui->eForventetVoksenVekt->text().trimmed();
        // With 512.4 stored the edit reads 512. The stored weight formatted in the same way is
        // also 512, so nothing is written and the decimals survive; typing 520 differs and is
        // stored if it lies within the limits.
        if (!adult.isEmpty() && adult != FloatToFixedPadded(5, 0, HO->ForventetVoksenvekt()).trimmed() &&
            ReadUserNumber(adult, value) && ExpectedAdultWeightProblem(value).isEmpty())
            HO->SetForventetVoksenvekt(value);
        // The girth is stored in whole units and the cast drops the decimals: 148.7 becomes 148.
        // An empty edit leaves the stored girth alone.
        if (!m_weighings->chestGirthText().trimmed().isEmpty() && ReadUserNumber(m_weighings->chestGirthText(), value))
            HO->Setbrystmal(int(value));
        if (ui->rgYoungTraining->itemIndex() >= 0)
            HO->SetUngDyrTrening(TUngDyrTrening(ui->rgYoungTraining->itemIndex()));
        if (ui->rgOnsketVekstHastighet->itemIndex() >= 0)
            HO->SetOnsketVekstHastighet(TWeightGainRate(ui->rgOnsketVekstHastighet->itemIndex()));
        // The birth weight is a fixed share of the expected adult weight, so it is worked out
        // after that weight may have changed above.
        HO->SetFodselsvekt(HO->ForventetVoksenvekt() * BirthWeightFactor());
        HO->SetFodselsdato(YoungBirthDateInRange(HO->Fodselsdato(), today()));
    }
    // Only the date that belongs to the category is copied. The mating date of a lactating mare is
    // left to dtpBedekkingsDatoExit, which has its own check for it.
    if (HO->Kategori() == TDyreKategori::Drektig)
        HO->SetParringsDato(ui->dtpBedekkingsDato->date());
    else if (HO->Kategori() == TDyreKategori::Lakterende)
        HO->SetPartusDato(ui->dtpPartusDato->date());
    switch (HO->Kategori()) {
    case TDyreKategori::Vedlikehold:
    case TDyreKategori::Drektig:
    case TDyreKategori::Lakterende:
    case TDyreKategori::Avlsdyr:
        // A tick raises the training amount to the value for an active horse but does not lower a
        // larger one. A cleared box sets 0 only if the horse counted as active through that value,
        // so the training of a pregnant mare survives an empty box.
        if (ui->cbActiveHorse->isChecked() && HO->TreningsMengde() < UtegangTreningsMengde)
            HO->SetTreningsMengde(UtegangTreningsMengde);
        else if (!ui->cbActiveHorse->isChecked() && HO->Utegang())
            HO->SetTreningsMengde(0);
        // Pregnancy is the category that has both the box and the training bar. The bar follows
        // the box here, since the block below skips a horse whose amount equals the active value.
        if (HO->Kategori() == TDyreKategori::Drektig && HO->TreningsMengde() == UtegangTreningsMengde)
            m_training->setPosition(TrainingPositionOfAmount(HO->TreningsMengde()));
        break;
    default: break;
    }
    // A training amount of the horse's own excludes the active mark: the amount comes from the bar
    // and the box is cleared.
    if ((HO->Kategori() == TDyreKategori::Trening || HO->Kategori() == TDyreKategori::Drektig) &&
        HO->TreningsMengde() != UtegangTreningsMengde) {
        // The track bar shows whole hundredths: it sets the amount only when moved off
        // the horse's own (an amount from the exercise program keeps its decimals).
        if (m_training->position() != TrainingPositionOfAmount(HO->TreningsMengde()))
            HO->SetTreningsMengde(TrainingAmountOfPosition(m_training->position()));
        // Without the blocker, clearing the box would raise toggled and run this whole method
        // again from inside itself.
        const QSignalBlocker quiet(ui->cbActiveHorse);
        ui->cbActiveHorse->setChecked(false);
    }
    // A young horse that is not trained has just two possible amounts, the active value or 0, and
    // the box decides between them. With another training choice the amount is not touched here.
    if (HO->Kategori() == TDyreKategori::Ungdyr && HO->UngDyrTrening() == TUngDyrTrening::YoungNoTraining)
        HO->SetTreningsMengde(ui->cbActiveHorse->isChecked() ? UtegangTreningsMengde : 0.0);
    // Copying the controls is not a user's step of its own (the model asks for it before
    // it computes): the step that called it warns of a weight below 0 kg.
    FillHorseInfoList();
}

void TfrmHorseInfo::FillHorseInfoList()
{
    // The list is built anew from the horse, not from the controls. A caller that wants typed
    // values in it has to run ControlsToHorse first.
    QStringList lines;
    LeverHesteInfoStrenger(*HO, lines, false);
    lines.append(QString());
    LeverHesteForStrenger(*HO, &lines);
    ui->lbHesteInfo->clear();
    ui->lbHesteInfo->addItems(lines);
}

void TfrmHorseInfo::btnRefreshInfoClick()
{
    // Besides serving the button, this is the closing step of several handlers. The warning comes
    // after the copy so that it judges the new values; ControlsToHorse itself gives none.
    ControlsToHorse();
    TellIfWeightBelowZero(services().messages(), *HO);
    FillHorseInfoList();
    ui->lbHesteInfo->setVisible(true);
}

void TfrmHorseInfo::ShowTheoreticalGain()
{
    // The label takes the calculated gain and the edit the stored one. Unlike HorseToControls,
    // there is no star and no fallback to the calculated gain when the stored one is 0.
    ui->lblTeoretiskTilvekst->setText(ShownNumber(HO->TeoretiskTilvekst(today()), 2) + QLatin1Char(' ') +
                                      horsetexts::KgDag);
    ui->eDagensTilvekst->setText(FloatToFixedPadded(5, 2, HO->Sistetilvekst()));
}

// ---- Name and owner ------------------------------------------------------------------

bool TfrmHorseInfo::eNavnExit()
{
    // Runs when the edit is left, and from ControlsToHorse and SaveOnClose for a name still being
    // typed. The check can give a message without refusing the name, so the message and the
    // refusal are handled separately.
    const HorseNameCheck check = CheckHorseNameEdit(*HO, ui->eNavn->text());
    if (!check.message.isEmpty())
        services().messages().warning(check.message);
    if (check.refused) {
        // setText also clears the modified mark of the edit. refresh() keeps text that carries
        // this mark, so without the reset it would put the refused name back.
        ui->eNavn->setText(HO->Navn());
        ui->eNavn->setFocus();
        return false;
    }
    // Rewritten only if the check altered the text, because setText moves the cursor to the end
    // and drops the modified mark.
    if (check.name != ui->eNavn->text())
        ui->eNavn->setText(check.name);
    const QString name = check.name.trimmed();
    // Spaces around the name do not count as a change, so no folder or file is renamed for them.
    // ControlsToHorse compares the trimmed text in the same way.
    if (name == HO->Navn())
        return true;
    // Renaming can still fail after the check has passed. The horse's own name then returns to the
    // edit, so that the window does not show a name the horse does not have.
    if (const Outcome renamed = HO->RegistrerNyttNavn(name); !renamed) {
        services().messages().error(renamed.error());
        ui->eNavn->setText(HO->Navn());
        ui->eNavn->setFocus();
        return false;
    }
    setCaption(HorseWindowCaption(*HO));
    return true;
}

void TfrmHorseInfo::cbHesteeierChange(int index)
{
    // The chosen line is the owner's name (the book may have changed since the box was
    // filled): the contact person is the one of that name.
    if (index < 0 || index >= ui->cbHesteeier->count())
        return;
    const QString name = ui->cbHesteeier->itemText(index);
    // The record is looked up before the horse is changed, so the owner and the contact person
    // stored below come from the same choice.
    const TAdrRec rec = GlobalAddressBook().GetAdresseRecord(name, TAdrKategori::UnSpecified);
    ui->cbHesteeier->setEditText(name);
    // The owner is stored with the contact person, so that the refresh the change brings
    // shows the chosen owner and not the one stored before.
    HO->SetEierNavn(name);
    HO->SetKontaktPerson(rec.Kontaktperson);
}

// ---- Breed -----------------------------------------------------------------------------

void TfrmHorseInfo::btnBreedHelpClick()
{
    m_weighings->hideReport();
    int found = -1;
    // The loop runs to its end, so the last matching line wins, as in breedIndexOf. No match
    // leaves -1, which shows the list without a selection.
    for (int i = 0; i < ui->cbbreed->count(); ++i)
        if (ui->cbbreed->itemText(i).trimmed() == HO->RaseNavn())
            found = i;
    ui->cbbreed->setCurrentIndex(found);
    // Using the breed's picture is proposed only to a horse without a stored picture; otherwise
    // the user has to tick the box before cbbreedChange replaces the picture.
    ui->cbBrukRasebilde->setChecked(HO->Bilde()->isEmpty());
    ui->grbBreedHelp->show();
}

void TfrmHorseInfo::cbbreedChange(int index)
{
    ui->lblRase->setText(horsetexts::Ras);
    // The constructor adds one line per table entry in table order, so the line number is also the
    // index into BreedWeights.
    if (index < 0 || index >= nationalTables().BreedWeights.size())
        return;
    // The lines keep trailing spaces from the way the constructor cuts them: with "Shire   (" the
    // bracket is at position 8, the first 7 characters are kept, and two spaces remain after the
    // name. Comparisons and the stored name need them gone.
    const QString chosen = ui->cbbreed->itemText(index).trimmed();
    // Choosing the breed the horse already has ends here, before the blood type, the adult weight
    // or the weighings are replaced.
    if (ui->edRase->text() == chosen)
        return;
    const BreedWeightRec &breed = nationalTables().BreedWeights.at(index);
    ui->edRase->setText(chosen);
    HO->SetRaseNavn(chosen);
    HO->SetBlodsType(breed.BreedBloodType);
    if (ui->cbBrukRasebilde->isChecked()) {
        // Neither the breed's picture nor the stand-in there: the horse keeps the picture
        // name it had rather than the name of a file that does not exist.
        const QString file = BreedPictureFile(breed.BreedImageFileName, TPreferences::Imagesdirectory());
        if (!file.isEmpty()) {
            HO->SetBildefilnavn(file);
            const QByteArray jpeg = jpegOfFile(file);
            // The stored picture is replaced only by one that could be read; an unreadable file
            // leaves the earlier picture in the horse.
            if (!jpeg.isEmpty()) {
                HO->Bilde()->SetJpeg(jpeg);
                JusterBilderamme();
            }
        }
    }
    {
        // The horse holds the blood type already; the blocker keeps the box from storing it a
        // second time through its handler.
        const QSignalBlocker quiet(ui->rgblodstype);
        ui->rgblodstype->setItemIndex(int(HO->BlodsType()));
    }
    m_weighings->setBreedWeightIndex(index);
    double w = 0;
    // Item 0 takes the male weight; item 1, and also -1 when nothing is chosen, takes the female
    // weight. The table holds the weights as text, hence the read in the next step.
    const QString text = ui->rgKjonn->itemIndex() != 0 ? breed.BreedFemaleWeight : breed.BreedMaleWeight;
    if (ReadUserNumber(text, w)) {
        HO->SetForventetVoksenvekt(w);
        TVektListe *weights = HO->VektListe();
        if (weights->count() > 0) {
            // The answer decides only about the weighings: with No they stay, while the new
            // expected adult weight set above remains in force.
            if (services().messages().question(windowtexts::NieuwRas + QLatin1Char('?'), false) ==
                UserMessages::Answer::Yes) {
                weights->Clear();
                if (HO->Kategori() != TDyreKategori::Ungdyr) {
                    weights->Add(today(), w);
                } else {
                    // A young horse starts again from a weighing at birth, derived from the adult
                    // weight. Today's weight and the gain are worked out after that, since the old
                    // list is gone and nothing else of its growth is left to build on.
                    weights->Add(HO->Fodselsdato(), BirthWeighingKg(w));
                    HO->SettDagensUngdyrvekt();
                    ui->eForventetVoksenVekt->setText(FloatToFixedPadded(5, 0, w));
                    ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->DagensUngdyrVekt()->Vekt()));
                    HO->SetSistetilvekst(HO->TeoretiskTilvekst(today()));
                    ui->eDagensTilvekst->setText(FloatToFixedPadded(5, 2, HO->Sistetilvekst()));
                }
            }
        } else {
            weights->Add(today(), w);
        }
    }
    ui->grbBreedHelp->hide();
    ui->rgHestetype->setFocus();
}

QString TfrmHorseInfo::BreedWeightHintText() const
{
    const QVector<BreedWeightRec> &breeds = nationalTables().BreedWeights;
    // The horse's own breed name goes before the line chosen in the list. A name that is not in
    // the table gives -1, and the hint is then made from the name alone, without breed weights.
    const int entry = !HO->RaseNavn().isEmpty() ? breedIndexOf(HO->RaseNavn()) : ui->cbbreed->currentIndex();
    const BreedWeightRec *breed = entry >= 0 && entry < breeds.size() ? &breeds.at(entry) : nullptr;
    return BreedWeightHint(HO->Navn(), breed ? breed->BreedName : HO->RaseNavn(), int(HO->Kjonn()),
                           HO->ForventetVoksenvekt(), breed);
}

void TfrmHorseInfo::takeChosenBreedName()
{
    // A horse without a breed name takes the breed chosen in the list.
    const QVector<BreedWeightRec> &breeds = nationalTables().BreedWeights;
    const int entry = ui->cbbreed->currentIndex();
    if (HO->RaseNavn().isEmpty() && entry >= 0 && entry < breeds.size())
        HO->SetRaseNavn(breeds.at(entry).BreedName);
}

// ---- Category and sex --------------------------------------------------------------------

void TfrmHorseInfo::rgHestetypeClick()
{
    // Stores the category and then brings weight, dates, sex and weighings into line with it, in
    // one branch for adults and one for young horses. Both end in btnRefreshInfoClick, which
    // copies the controls back into the horse, so each value changed in the horse must be in its
    // control by then.
    if (ui->rgHestetype->itemIndex() < 0)
        return;
    HO->SetKategori(TDyreKategori(ui->rgHestetype->itemIndex()));
    ui->grbReproduksjon->setVisible(isReproduction(HO->Kategori()));
    // Expected adult weight from the chosen breed.
    const int breed = ui->cbbreed->currentIndex();
    // Without a chosen breed the default weight applies, except to a young horse that already has
    // an expected weight. With a breed chosen, its weight replaces the one stored.
    if (breed < 0 || breed >= nationalTables().BreedWeights.size()) {
        if (HO->Kategori() != TDyreKategori::Ungdyr || HO->ForventetVoksenvekt() == 0)
            HO->SetForventetVoksenvekt(DefaultAdultWeightKg);
    } else {
        // Every sex other than Hann gets the breed's female weight.
        HO->SetForventetVoksenvekt(
            BreedAdultWeight(nationalTables().BreedWeights.at(breed), HO->Kjonn() != TKjonn::Hann));
    }
    if (HO->Kategori() != TDyreKategori::Ungdyr) {
        if (!HO->VoksenHestAlderOK()) {
            services().messages().warning(AdultBirthYearMessage(HO->Navn(), today()));
            // The replacement date is put into the horse and the box first, because
            // dtpFodselsDatoChange starts from the box. For an adult that step does not look at
            // its sender; it brings the age box and the information list up to date.
            HO->SetFodselsdato(DefaultAdultBirthDate(today()));
            {
                const QSignalBlocker quiet(ui->dtpFodselsDato);
                ui->dtpFodselsDato->setDate(HO->Fodselsdato());
            }
            dtpFodselsDatoChange(ui->rgHestetype);
            ui->dtpFodselsDato->setFocus();
        }
        // The sex is settled before the category's dates are applied. The box is set under a
        // blocker so that rgKjonnClick does not answer by changing the category just chosen.
        const TKjonn sex = SexForCategory(HO->Kategori(), HO->Kjonn());
        if (sex != HO->Kjonn()) {
            HO->SetKjonn(sex);
            const QSignalBlocker quiet(ui->rgKjonn);
            ui->rgKjonn->setItemIndex(int(sex));
        }
        ApplyAdultCategoryDates(*HO, today());
        // Shown at once, not on the coming refresh: the steps below read the controls
        // back into the horse, and stale date fields would overwrite the new dates.
        if (isReproduction(HO->Kategori()))
            ShowReproductionData();
        if (HO->Kategori() == TDyreKategori::Vedlikehold) {
            // This moves only the bar. The amount itself is settled by the active box when
            // ControlsToHorse runs at the end of the step.
            m_training->setPosition(TrainingPositionMin);
        } else if (HO->Kategori() == TDyreKategori::Trening && HO->TreningsMengde() == 0) {
            // A training horse whose amount is 0 is given 0.01 at light intensity, so that it
            // counts as trained; an amount already there is kept at this point.
            HO->SetTreningsMengde(0.01);
            HO->SetArbeidsIntensitet(TArbeidsIntensitet::Lett);
        }
        ui->lblAge->setText(horsetexts::Jaar);
        ui->grbUnghest->hide();
        // Taking the mark away lets a later return to the young category go through its first-time
        // steps again.
        HO->SetUnghestDefinert(false);
    } else {
        ui->lblAge->setText(horsetexts::Maand);
        TVektListe *weights = HO->VektListe();
        // The horse takes a young birth date before the message: the window refreshes while
        // the message is up.
        if (ApplyYoungCategoryBirthDate(*HO, today())) {
            // The birth date message is meant for the first time the horse becomes young; the
            // questions that follow are asked either way.
            if (!HO->UnghestDefinert())
                services().messages().warning(HO->Navn() + QStringLiteral(": ") + YoungBirthDateMessage(today()));
            // Date and age are hidden while the dialog asks for them, and shown again below
            // whether or not it was answered.
            ui->dtpFodselsDato->hide();
            ui->pfAlder->hide();
            // Without an answer the horse keeps the birth date just applied and its expected
            // weight. The steps after the dialog run in both cases.
            if (const std::optional<YoungHorseAnswer> answer =
                    AskYoungHorse(window(), services(), HO->Navn(), QStringLiteral(" & "), HO->ForventetVoksenvekt(),
                                  HO->Fodselsdato())) {
                // The date from the dialog passes through the range rule as well, and an adult
                // weight of 0 or less leaves the present one in place.
                HO->SetFodselsdato(YoungBirthDateFromDialog(answer->birthDate, today()));
                if (answer->adultWeight > 0)
                    HO->SetForventetVoksenvekt(answer->adultWeight);
            }
            ui->dtpFodselsDato->show();
            {
                const QSignalBlocker quiet(ui->dtpFodselsDato);
                ui->dtpFodselsDato->setDate(HO->Fodselsdato());
            }
            // Passing the date box as sender makes the step work out the age in months from the
            // date, rather than the date from the age.
            dtpFodselsDatoChange(ui->dtpFodselsDato);
            ui->eForventetVoksenVekt->setText(FloatToFixedPadded(5, 0, HO->ForventetVoksenvekt()));
            ui->pfAlder->show();
            HO->SetFodselsvekt(HO->ForventetVoksenvekt() * BirthWeightFactor());
            // The first entry of a young horse's list is its weighing at birth. It is added to an
            // empty list and otherwise overwritten in both date and weight, after the dialog may
            // have changed either; the comma keeps both setters under the else.
            if (weights->count() == 0)
                weights->Add(HO->Fodselsdato(), HO->Fodselsvekt());
            else
                weights->GetVekt(0)->setDato(DateToDelphi(HO->Fodselsdato())),
                    weights->GetVekt(0)->setVekt(HO->Fodselsvekt());
            HO->SettDagensUngdyrvekt();
        }
        // Covers a horse whose birth date already suited a young one, so that the block above was
        // passed over, but which has no weighing yet. The default adult weight steps in for 0, as
        // the birth weight is a share of it and would be 0 too.
        if (weights->count() == 0) {
            if (HO->ForventetVoksenvekt() == 0)
                HO->SetForventetVoksenvekt(DefaultAdultWeightKg);
            HO->SetFodselsvekt(HO->ForventetVoksenvekt() * BirthWeightFactor());
            weights->Add(HO->Fodselsdato(), HO->Fodselsvekt());
            HO->SettDagensUngdyrvekt();
        }
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->DagensUngdyrVekt()->Vekt()));
        // Only a gain of 0 is filled in; one the user entered stays.
        if (HO->Sistetilvekst() == 0)
            HO->SetSistetilvekst(HO->TeoretiskTilvekst(today()));
        // The breed name comes before the hint, because BreedWeightHintText looks first at the
        // name stored in the horse.
        takeChosenBreedName();
        ui->eForventetVoksenVekt->setToolTip(BreedWeightHintText());
        {
            // Both boxes run the same handler, which reads the two together. Without the blockers,
            // setting the first would store the old item of the second over the horse's value.
            const QSignalBlocker q1(ui->rgOnsketVekstHastighet);
            const QSignalBlocker q2(ui->rgYoungTraining);
            ui->rgOnsketVekstHastighet->setItemIndex(int(HO->OnsketVekstHastighet()));
            ui->rgYoungTraining->setItemIndex(int(HO->UngDyrTrening()));
        }
        ui->grbUnghest->show();
        // A horse already defined as young goes on at today's weight. The first time, the mark is
        // set, the gain is shown and the focus goes to the gain, where the user can correct it.
        if (HO->UnghestDefinert()) {
            ui->eVektIdag->setFocus();
        } else {
            HO->SetUnghestDefinert(true);
            ShowTheoreticalGain();
            ui->eDagensTilvekst->setFocus();
        }
    }
    // This has to come last: it reads the controls back, and the branches above have just brought
    // them into line with the horse.
    btnRefreshInfoClick();
    SetTabVisibility();
}

void TfrmHorseInfo::rgKjonnClick()
{
    if (ui->rgKjonn->itemIndex() < 0)
        return;
    HO->SetKjonn(TKjonn(ui->rgKjonn->itemIndex()));
    // A sex can rule out the present category; the category then gives way to the sex, the reverse
    // of the rule in rgHestetypeClick.
    const TDyreKategori category = CategoryForSex(HO->Kategori(), HO->Kjonn());
    if (category != HO->Kategori()) {
        HO->SetKategori(category);
        // The blocker keeps rgHestetypeClick from running, which would otherwise reset the
        // expected weight and turn to dates and sex again.
        const QSignalBlocker quiet(ui->rgHestetype);
        ui->rgHestetype->setItemIndex(int(category));
        ui->grbReproduksjon->setVisible(false);
        SetTabVisibility();
    }
}

// ---- Birth date and age ---------------------------------------------------------------------

void TfrmHorseInfo::dtpFodselsDatoChange(QObject *sender)
{
    // Judges the date in the box and, if it is accepted, moves the horse's age and growth data
    // along. The sender tells a young horse's step whether the date or the age was entered, and so
    // which of the two follows the other.
    const QDate picked = ui->dtpFodselsDato->date();
    const auto reset = [this] {
        // Setting the date would raise dateChanged and start this step again from inside itself.
        const QSignalBlocker quiet(ui->dtpFodselsDato);
        ui->dtpFodselsDato->setDate(HO->Fodselsdato().isValid() ? HO->Fodselsdato() : today());
        ui->dtpFodselsDato->setFocus();
    };
    // A date in the future is put back without a message.
    if (picked > today()) {
        reset();
        return;
    }
    if (HO->Kategori() != TDyreKategori::Ungdyr) {
        // An adult must be at least 1095 days old, which is 3 times 365: 1095 days is accepted,
        // 1094 gives the message and the old date returns. The weighings of an adult are not
        // touched.
        if (picked.daysTo(today()) >= 1095) {
            HO->SetFodselsdato(picked);
            const QSignalBlocker quiet(ui->pfAlder);
            ui->pfAlder->setValue(HO->BeregnVoksenAlder(HO->Fodselsdato()));
            FillHorseInfoList();
        } else {
            services().messages().warning(HO->Navn() + QStringLiteral(":\r") + windowtexts::TeJong);
            reset();
        }
        return;
    }
    if (picked < OldestYoungBirthDate(today())) {
        services().messages().warning(HO->Navn() + QStringLiteral(":\r") + YoungBirthDateMessage(today()));
        reset();
        return;
    }
    HO->SetFodselsdato(picked);
    // A date entered by the user sets the age box. When the age was entered, the date is worked
    // out from the months instead and replaces the one just stored.
    if (sender == ui->dtpFodselsDato) {
        const QSignalBlocker quiet(ui->pfAlder);
        ui->pfAlder->setValue(YoungAgeInMonths(HO->Fodselsdato(), today()));
    } else if (sender == ui->pfAlder) {
        HO->SetFodselsdato(YoungBirthDateOfAgeInMonths(ui->pfAlder->value(), today()));
    }
    TVektListe *weights = HO->VektListe();
    // Without weighings only the date and the age change; there is no growth to rewrite.
    if (weights->count() > 0) {
        TVekt *first = weights->GetVekt(0);
        first->setDato(DateToDelphi(HO->Fodselsdato()));
        first->setVekt(BirthWeighingKg(HO->ForventetVoksenvekt()));
        // Today's weight is worked out after the first weighing has its new date and weight, so
        // that it rests on the new start of the growth.
        const double now = HO->TeoretiskVekt(today());
        HO->SetDagensUngdyrVekt(today(), now);
        // The last of two or more weighings is moved to today and takes the calculated weight, so
        // its earlier date and figure are lost; those between the first and the last stay as they
        // are. A single weighing is the one at birth and is left alone here.
        if (weights->count() >= 2) {
            TVekt *last = weights->GetLast();
            last->setDato(DateToDelphi(today()));
            // The weight is held between birth and adult weight: with 50 and 500, a calculated 520
            // becomes 500 and 45 becomes 50. qBound needs its upper limit not to lie below the
            // lower one, which qMax ensures when the adult weight is smaller than the weighing at
            // birth.
            last->setVekt(qBound(first->Vekt(), now, qMax(first->Vekt(), HO->ForventetVoksenvekt())));
        }
        ui->eVektIdag->setText(FloatToFixedPadded(6, 0, now));
        HO->SetSistetilvekst(HO->TeoretiskTilvekst(today()));
        ui->eDagensTilvekst->setText(ShownNumber(HO->Sistetilvekst(), 2));
        ShowTheoreticalGain();
    }
    FillHorseInfoList();
}

void TfrmHorseInfo::pfAlderExit()
{
    const int value = ui->pfAlder->value();
    // Only a new age moves the birth date: leaving the age as the birth date gives it would
    // otherwise put the date at the start of that age and rewrite a young horse's growth.
    if (HO->Fodselsdato().isValid() && value == ShownAgeOfBirthDate(HO->Kategori(), HO->Fodselsdato(), today()))
        return;
    if (HO->Kategori() != TDyreKategori::Ungdyr) {
        if (AdultAgeInYearsAllowed(value)) {
            {
                // The date is set quietly and the step called by hand, so that it runs once.
                const QSignalBlocker quiet(ui->dtpFodselsDato);
                ui->dtpFodselsDato->setDate(AdultBirthDateOfAgeInYears(value, today()));
            }
            dtpFodselsDatoChange(ui->pfAlder);
        } else {
            services().messages().warning(HO->Navn() + QStringLiteral(":\r") + windowtexts::TeJong);
            const QSignalBlocker quiet(ui->pfAlder);
            // A refused age gives way to the one that belongs to the date still in the box.
            ui->pfAlder->setValue(HO->BeregnVoksenAlder(ui->dtpFodselsDato->date()));
            ui->pfAlder->setFocus();
        }
        return;
    }
    if (YoungAgeInMonthsAllowed(value)) {
        {
            // Here the blocker also protects the sender: the signal would report the date box, and
            // the step would then work out the age from the date instead of the date from the age
            // entered.
            const QSignalBlocker quiet(ui->dtpFodselsDato);
            ui->dtpFodselsDato->setDate(BirthDateMonthsAgo(value, today()));
        }
        dtpFodselsDatoChange(ui->pfAlder);
    } else {
        services().messages().warning(HO->Navn() + QStringLiteral(":\r") + windowtexts::TeOud);
        const QSignalBlocker quiet(ui->pfAlder);
        ui->pfAlder->setValue(YoungAgeInMonths(HO->Fodselsdato(), today()));
        ui->pfAlder->setFocus();
    }
}

// ---- Young-horse growth data -------------------------------------------------------------------

void TfrmHorseInfo::eForventetVoksenVektExit()
{
    // The new weight goes into the horse before the growth figures are asked for, since they are
    // to follow from it. The old weight is kept so that the user's No can undo the change.
    double value = 0;
    if (!readNumber(ui->eForventetVoksenVekt, value))
        return;
    const QString problem = ExpectedAdultWeightProblem(value);
    if (!problem.isEmpty()) {
        markInvalid(ui->eForventetVoksenVekt, true);
        services().messages().warning(problem);
        ui->eForventetVoksenVekt->setFocus();
        return;
    }
    const double old = HO->ForventetVoksenvekt();
    HO->SetForventetVoksenvekt(value);
    const bool changed = value != old;
    // A newly made horse is not asked about old values. Only the controls show the calculated
    // weight and gain; no weighing and no stored gain is written in this branch.
    if (HO->Nyopprettet()) {
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->TeoretiskVekt(today())));
        const QString gain = ShownNumber(HO->TeoretiskTilvekst(today()), 2);
        ui->lblTeoretiskTilvekst->setText(gain + QLatin1Char(' ') + horsetexts::KgDag);
        ui->eDagensTilvekst->setText(gain);
        return;
    }
    if (!changed)
        return;
    // Yes rebuilds the growth in order: birth weight, first weighing, today's weight, gain. No
    // puts the old weight back in both the edit and the horse.
    if (services().messages().question(windowtexts::OudeWaarden, false) == UserMessages::Answer::Yes) {
        HO->SetFodselsvekt(HO->ForventetVoksenvekt() * BirthWeightFactor());
        TVektListe *weights = HO->VektListe();
        if (weights->count() == 0)
            weights->Add(HO->Fodselsdato(), HO->Fodselsvekt());
        else
            weights->GetVekt(0)->setDato(DateToDelphi(HO->Fodselsdato())),
                weights->GetVekt(0)->setVekt(HO->Fodselsvekt());
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->TeoretiskVekt(today())));
        HO->SetDagensUngdyrVekt(today(), HO->TeoretiskVekt(today()));
        const QString gain = ShownNumber(HO->TeoretiskTilvekst(today()), 2);
        ui->lblTeoretiskTilvekst->setText(gain + QLatin1Char(' ') + horsetexts::KgDag);
        ui->eDagensTilvekst->setText(gain);
        // Reads the gain back from the edit, checks it and stores it, so the horse gets the figure
        // as shown, and then refreshes the information list.
        eDagensTilvekstExit();
    } else {
        ui->eForventetVoksenVekt->setText(FloatToFixedPadded(5, 0, old));
        HO->SetForventetVoksenvekt(old);
    }
}

void TfrmHorseInfo::eVektIdagExit()
{
    // The edit shows the weight rounded. Comparing the text with what stood there when the focus
    // came in keeps a visit without an edit from storing the rounded figure as a weighing.
    if (ui->eVektIdag->text() == LokHuskeVektIdag)
        return;
    double value = 0;
    if (!readNumber(ui->eVektIdag, value))
        return;
    // Today's weight of a young horse is a weighing, a foal's included.
    const QString problem = WeighingProblem(value);
    if (!problem.isEmpty()) {
        services().messages().warning(problem);
        ui->eVektIdag->setText(LokHuskeVektIdag);
        return;
    }
    // Enter and the loss of focus can both end the same edit; with the new text remembered, a
    // second run stops at the first test.
    LokHuskeVektIdag = ui->eVektIdag->text();
    if (value != HO->DagensUngdyrVekt()->Vekt()) {
        TVektListe *weights = HO->VektListe();
        // Today has one weighing: if the last one is from today it is corrected, otherwise a new
        // one is added. An empty list gives no last weighing and also leads to the adding.
        TVekt *last = weights->GetLast();
        if (!last || last->date() != today())
            weights->Add(today(), value);
        else
            last->setVekt(value);
        ShowTheoreticalGain();
        HO->SettDagensUngdyrvekt();
    }
    FillHorseInfoList();
}

void TfrmHorseInfo::eDagensTilvekstExit()
{
    // An emptied edit does not clear the gain: the stored figure stays, and the list is refreshed
    // from the other controls.
    if (ui->eDagensTilvekst->text().trimmed().isEmpty()) {
        btnRefreshInfoClick();
        return;
    }
    double value = 0;
    if (!readNumber(ui->eDagensTilvekst, value))
        return;
    const QString problem = DailyGainProblem(value);
    if (!problem.isEmpty()) {
        markInvalid(ui->eDagensTilvekst, true);
        services().messages().warning(problem);
        ui->eDagensTilvekst->setFocus();
        return;
    }
    // ControlsToHorse does not copy the gain, so a typed figure has to be stored here before the
    // refresh.
    HO->SetSistetilvekst(value);
    btnRefreshInfoClick();
}

void TfrmHorseInfo::rgOnsketVekstHastighetClick()
{
    if (ui->rgOnsketVekstHastighet->itemIndex() >= 0)
        HO->SetOnsketVekstHastighet(TWeightGainRate(ui->rgOnsketVekstHastighet->itemIndex()));
    if (ui->rgYoungTraining->itemIndex() >= 0)
        HO->SetUngDyrTrening(TUngDyrTrening(ui->rgYoungTraining->itemIndex()));
    // Recomputed before the warning and the list, so that both speak of the new choice.
    HO->Beregnet();
    TellIfWeightBelowZero(services().messages(), *HO);
    FillHorseInfoList();
}

// ---- Reproduction -------------------------------------------------------------------------------

void TfrmHorseInfo::ShowReproductionData()
{
    // Also runs inside HorseToControls. Mating and foaling are shown independently of each other,
    // as a lactating mare can have been mated again.
    const ReproductionView v = ApplyReproductionData(*HO, today());
    ui->grbReproduksjon->setVisible(v.visible);
    if (!v.visible)
        return;
    ui->grbReproduksjon->setTitle(windowtexts::ReproductieData + QStringLiteral(": ") +
                                  CategoryName(int(HO->Kategori())));
    const QSignalBlocker q1(ui->dtpBedekkingsDato);
    const QSignalBlocker q2(ui->dtpPartusDato);
    if (v.mating) {
        ui->dtpBedekkingsDato->setDate(HO->ParringsDato());
        ui->pfDrektighetsMnd->setValue(HO->DrektighetsManed());
    }
    if (v.foaling) {
        ui->dtpPartusDato->setDate(HO->PartusDato());
        ui->pfLaktasjonsMnd->setValue(HO->LaktasjonsManed());
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->dtpBedekkingsDato), static_cast<QWidget *>(ui->lblBedekkingsDato),
                       static_cast<QWidget *>(ui->lblDrektighetsMnd), static_cast<QWidget *>(ui->pfDrektighetsMnd)})
        w->setVisible(v.mating);
    for (QWidget *w : {static_cast<QWidget *>(ui->dtpPartusDato), static_cast<QWidget *>(ui->lblPartusDato),
                       static_cast<QWidget *>(ui->lblLaktasjonsmnd), static_cast<QWidget *>(ui->pfLaktasjonsMnd)})
        w->setVisible(v.foaling);
    ui->btnNewMating->setVisible(v.newMating);
    // During HorseToControls the refresh is left out, since it would show the list and might warn
    // about the weight while the controls are still being filled.
    if (!ExitControlstoHorse)
        btnRefreshInfoClick();
}

void TfrmHorseInfo::dtpBedekkingsDatoExit()
{
    QDate picked = ui->dtpBedekkingsDato->date();
    if (HO->Kategori() == TDyreKategori::Drektig) {
        // A date out of range is not put back to the old one but replaced by 180 days ago, shown
        // and stored, with the focus left there for a correction.
        if (!MatingDateInRange(picked, today())) {
            services().messages().warning(MatingDateMessage(today()));
            picked = today().addDays(-180);
            const QSignalBlocker quiet(ui->dtpBedekkingsDato);
            ui->dtpBedekkingsDato->setDate(picked);
            ui->dtpBedekkingsDato->setFocus();
        }
        HO->SetParringsDato(picked);
        ui->pfDrektighetsMnd->setValue(HO->DrektighetsManed());
    } else if (HO->Kategori() == TDyreKategori::Lakterende) {
        // For a lactating mare the rule itself decides whether the date is taken. If it is not,
        // the controls are shown again from the horse, which removes the refused date.
        if (SetLactatingMatingDate(*HO, picked))
            ui->pfDrektighetsMnd->setValue(HO->DrektighetsManed());
        else
            ShowReproductionData();
    }
    FillHorseInfoList();
}

void TfrmHorseInfo::dtpPartusDatoExit()
{
    QDate picked = ui->dtpPartusDato->date();
    // As with mating, a date out of range is replaced, here by 90 days ago.
    if (!FoalingDateInRange(picked, today())) {
        services().messages().warning(FoalingDateMessage(today()));
        picked = today().addDays(-90);
        const QSignalBlocker quiet(ui->dtpPartusDato);
        ui->dtpPartusDato->setDate(picked);
        ui->dtpPartusDato->setFocus();
    }
    // Horse and box hold the same date before ShowReproductionData, whose refresh copies the box
    // back into the horse.
    HO->SetPartusDato(picked);
    ui->pfLaktasjonsMnd->setValue(HO->LaktasjonsManed());
    ShowReproductionData();
}

void TfrmHorseInfo::pfDrektighetsMndExit()
{
    monthsToReproductionDate(ui->pfDrektighetsMnd, ui->dtpBedekkingsDato, &TfrmHorseInfo::dtpBedekkingsDatoExit);
}

void TfrmHorseInfo::pfLaktasjonsMndExit()
{
    monthsToReproductionDate(ui->pfLaktasjonsMnd, ui->dtpPartusDato, &TfrmHorseInfo::dtpPartusDatoExit);
}

void TfrmHorseInfo::monthsToReproductionDate(const QSpinBox *months, QDateEdit *date, void (TfrmHorseInfo::*dateExit)())
{
    const int n = months->value();
    // A count of 0 leaves the date as it is.
    if (n == 0)
        return;
    // The date's own step is called afterwards, so a date reached through months meets the same
    // range check and warning as one typed in, and the months are then shown again from the
    // horse's own count.
    date->setDate(ReproductionDateMonthsAgo(n, today()));
    date->setFocus();
    (this->*dateExit)();
}

void TfrmHorseInfo::btnNewMatingClick()
{
    // The mating date shows through the refresh the change announces.
    RegisterNewMating(*HO, today());
}

// The tick has no field of its own in the horse: ControlsToHorse turns it into a training amount.
void TfrmHorseInfo::cbActiveHorseClick() { ControlsToHorse(); }

// ---- Picture ---------------------------------------------------------------------------------------

QImage TfrmHorseInfo::currentPicture() const { return m_picture; }

void TfrmHorseInfo::HentBilde(bool storeName)
{
    // The horse keeps the file it ends up showing only where the user asked for a picture
    // (storeName). Showing the window changes nothing in the horse: a picture that cannot be
    // shown now is not shown and its stored name is left alone, and a breed's picture or the
    // stand-in found for the window is only shown. Kept out of the change check instead,
    // the name would still be rewritten and lost with the next save of another edit.
    const QString file = HorsePictureFile(HO->Bildefilnavn(), HO->RaseNavn(), TPreferences::Imagesdirectory());
    if (!file.isEmpty()) {
        QImage image(file);
        if (image.isNull()) {
            services().messages().warning(windowtexts::OnmogelijkBestand);
            GaltBilde(storeName);
        } else {
            if (storeName)
                HO->SetBildefilnavn(file);
            m_picture = image;
        }
    } else {
        GaltBilde(storeName);
    }
    JusterBilderamme();
}

void TfrmHorseInfo::GaltBilde(bool storeName)
{
    // The name is joined on without a separator, so the directory has to end with one.
    const QString fallback = TPreferences::Imagesdirectory() + QStringLiteral("cavehorse.jpg");
    const bool there = QFileInfo::exists(fallback);
    if (storeName)
        HO->SetBildefilnavn(there ? fallback : QString());
    m_picture = there ? QImage(fallback) : QImage();
}

void TfrmHorseInfo::JusterBilderamme()
{
    // A picture stored in the horse goes before the one loaded from a file. A file read by
    // HentBilde is therefore seen only while the horse has no readable picture of its own.
    if (!HO->Bilde()->isEmpty()) {
        const QImage stored = QImage::fromData(HO->Bilde()->Jpeg());
        if (!stored.isNull())
            m_picture = stored;
    }
    if (m_picture.isNull() || m_picture.height() == 0) {
        ui->imgHest->clear();
        ui->paHesteBilde->hide();
        return;
    }
    ui->paHesteBilde->show();
    // A frame that is still small is counted as 160 high, and 12 are taken off to leave a margin:
    // 160 gives a picture of 148, 200 one of 188. The width follows in proportion.
    const int height = qMax(ui->paHesteBilde->height(), 160);
    ui->imgHest->setPixmap(QPixmap::fromImage(m_picture.scaledToHeight(height - 12, Qt::SmoothTransformation)));
}

void TfrmHorseInfo::imgHestDblClick()
{
    if (!HasSharedWindows())
        return;
    TdlgBilde_Hest &dialog = dlgBilde_Hest();
    if (QFileInfo::exists(HO->Bildefilnavn())) {
        dialog.setFileName(HO->Bildefilnavn());
    } else {
        HO->SetBildefilnavn(QString());
        dialog.setFileName(TPreferences::Imagesdirectory() + QStringLiteral("cavehorse.jpg"));
    }
    dialog.fillBreeds();
    if (dialog.exec() != QDialog::Accepted)
        return;
    HO->SetBildefilnavn(dialog.fileName());
    HentBilde(true);
    HO->Bilde()->SetJpeg(jpegOfFile(HO->Bildefilnavn()));
    // Drawn once more because the stored picture goes first: the drawing inside HentBilde could
    // still have shown the previous one.
    JusterBilderamme();
}

void TfrmHorseInfo::btnFjernBildeClick()
{
    GaltBilde(true);
    HO->Bilde()->SetJpeg(HO->Bildefilnavn().isEmpty() ? QByteArray() : jpegOfFile(HO->Bildefilnavn()));
    JusterBilderamme();
}

void TfrmHorseInfo::tsHesteInformasjonExit()
{
    // A horse that leaves the page without a weighing gets one of the default weight, dated today,
    // so that the pages after this one have a weight to start from.
    if (HO->VektListe()->count() == 0)
        HO->VektListe()->Add(today(), DefaultAdultWeightKg);
}

}  // namespace havrion

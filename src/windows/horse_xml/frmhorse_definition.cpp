// The definition page of the XML model's horse window: the horse's name, owner, breed,
// sex, category, birth date, reproduction dates and expected adult weight, its picture
// and its information list, and the two transfer steps between the controls and the horse.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "feeds/feedtexts.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsepagehints.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses_xml/breed.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsecategoryrules.h"
#include "horses_xml/horsescreenrules.h"
#include "horses_xml/horsexmltexts.h"
#include "widgets/datefields.h"
#include "widgets/doubleclickfilter.h"
#include "widgets/radiogroup.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmhorse.h"

#include "foundation/shownfigures.h"
#include "ui_frmhorsebreedcontrols.h"
#include "windows/person/ownerbox.h"

namespace havrion {

namespace T = HorseScreenTexts;

namespace {

int country() { return ShownCountry(); }

// A date box shows an unset date as its minimum date; reading it back keeps the date unset.
void showDate(QDateEdit *edit, const QDate &date)
{
    const QSignalBlocker quiet(edit);
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

QDate readDate(const QDateEdit *edit, const QDate &old)
{
    if (!old.isValid() && edit->date() == edit->minimumDate())
        return old;
    return edit->date();
}

}  // namespace

void TfrmHorse::addBreedControls()
{
    // The breed lies on the page itself: its label, the breed list's source and the blood
    // type of the chosen breed take the place of the breed text and its help. They come
    // from their own form and move into the horse box.
    QWidget holder;
    Ui::TfrmHorseBreedControls breed;
    breed.setupUi(&holder);
    lblBreed = breed.lblBreed;
    lblBloodtype = breed.lblBloodtype;
    rgBreedSource = breed.rgBreedSource;
    ui->cbbreed->setParent(breed.paBreed);
    ui->cbbreed->setEditable(false);
    breed.layBreed->insertWidget(0, ui->cbbreed, 1);
    rgBreedSource->setItemIndex(0);
    ui->grbBreedHelp->hide();
    ui->paRow2->hide();
    ui->lay7->addWidget(lblBreed, 3, 0);
    ui->lay7->addWidget(breed.paBreed, 3, 1);
    ui->lay7->addWidget(rgBreedSource, 2, 0, 1, 2);
}

void TfrmHorse::connectDefinitionPage()
{
    // A date the horse does not have shows as an empty box, whose calendar opens at today.
    for (QDateEdit *date : {ui->dtpFodselsDato, ui->dtpBedekkingsDato, ui->dtpPartusDato}) {
        date->setSpecialValueText(QStringLiteral(" "));
        OfferTodayWhenEmpty(date);
    }
    // The name step runs when the edit of the name ends, not at every keystroke: run at each
    // change it renamed the horse (its folder and tree node) to every partial name typed on
    // the way, and a name that meets another horse's would be replaced before it was whole.
    connect(edHorseName, &QLineEdit::editingFinished, this, [this] {
        if (!ExitControlstoHorse && HO && edHorseName->text().trimmed() != HO->HorseName())
            edHorseNameExit();
    });
    // The breed is the user's choice: filling the list from code chooses nothing.
    connect(ui->cbbreed, &QComboBox::activated, this, &TfrmHorse::cbbreedChange);
    connect(rgBreedSource, &TRadioGroup::itemIndexChanged, this, [this] {
        if (!ExitControlstoHorse && HO)
            rgBreedSourceClick();
    });
    const auto copy = [this] {
        if (!ExitControlstoHorse)
            ControlsToHorse();
    };
    connect(ui->cbHesteeier, &QComboBox::currentTextChanged, this, copy);
    connect(ui->cbHesteeier, &QComboBox::activated, this, [this](int index) {
        if (!ExitControlstoHorse && HO)
            cbHesteeierChange(index);
    });
    // "R" and a double-click on the owner open the owner in the person register; without an
    // owner's name the user is told to type one first.
    ConnectOwnerBox(ui->cbHesteeier, ui->btnRegistrer, TAdrKategori::Horseowner, false, [this] {
        if (!HO)
            return false;
        const QString hint = OwnerRegisterHint(ui->cbHesteeier->currentText());
        if (!hint.isEmpty())
            services().messages().information(hint);
        return hint.isEmpty();
    });
    connect(ui->btnNewMating, &QPushButton::clicked, this, [this] {
        if (HO)
            btnNewMatingClick();
    });
    connect(ui->dtpBedekkingsDato, &QDateEdit::editingFinished, this, [this] {
        if (!ExitControlstoHorse && HO)
            dtpBedekkingsDatoExit();
    });
    connect(ui->dtpPartusDato, &QDateEdit::editingFinished, this, [this] {
        if (!ExitControlstoHorse && HO)
            dtpPartusDatoExit();
    });
    connect(ui->btnVelgBilde, &QPushButton::clicked, this, &TfrmHorse::imgHestDblClick);
    ui->imgHest->installEventFilter(new DoubleClickFilter(this, [this] { imgHestDblClick(); }));
    connect(ui->rgKjonn, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->rgYoungTraining, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->rgOnsketVekstHastighet, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->cbActiveHorse, &QCheckBox::toggled, this, copy);
    connect(ui->btnRefreshInfo, &QPushButton::clicked, this, [this] {
        ControlsToHorse();
        FillHorseInfoList();
    });
}

void TfrmHorse::fillChoiceLists()
{
    ExitControlstoHorse = true;
    QStringList categories, sexes, bloodTypes;
    for (int i = 0; i <= int(TAnimalCategory::acBreedingMale); ++i)
        categories << AnimalCategoryText(TAnimalCategory(i));
    for (int i = 0; i <= 1; ++i)
        sexes << SexText(TSex(i));
    for (int i = 0; i <= int(TBloodType::btFullBlood); ++i)
        bloodTypes << BloodTypeText(TBloodType(i));
    ui->rgHestetype->setItems(categories);
    ui->rgKjonn->setItems(sexes);
    ui->rgblodstype->setItems(bloodTypes);
    ui->rgYoungTraining->setItems(nationalTables().YoungTrainingNames.mid(0, 4));
    ui->rgblodstype->setEnabled(false);  // the breed's blood type, shown only
    {
        const QSignalBlocker quiet(ui->cbHesteeier);
        ui->cbHesteeier->clear();
        ui->cbHesteeier->addItems(GlobalAddressBook().NameList());
        ui->cbHesteeier->setCurrentIndex(-1);
    }
    FillBreedList();
    ExitControlstoHorse = false;
}

void TfrmHorse::FillBreedList()
{
    const bool user = rgBreedSource->itemIndex() == 1;
    const TBreedCollection &breeds = user ? BreedRegister().UserBreeds : BreedRegister().ProgramBreeds;
    const QSignalBlocker quiet(ui->cbbreed);
    ui->cbbreed->clear();
    ui->cbbreed->addItems(HorseScreenBreedItems(breeds, country(), user));
    ui->cbbreed->setCurrentIndex(-1);
}

void TfrmHorse::rgBreedSourceClick()
{
    FillBreedList();
    {
        const QSignalBlocker quiet(ui->cbbreed);
        ui->cbbreed->setCurrentIndex(0);
    }
    ui->cbbreed->setFocus();
}

void TfrmHorse::showBreed()
{
    // A breed of the user's own is shown in the user's list.
    const bool user = BreedRegister().UserBreeds.HasGlobalName(HO->Breed().GlobalName);
    if (user != (rgBreedSource->itemIndex() == 1)) {
        const QSignalBlocker quietSource(rgBreedSource);
        rgBreedSource->setItemIndex(user ? 1 : 0);
        FillBreedList();
    }
    const QSignalBlocker quiet(ui->cbbreed);
    int index = -1;
    if (!HO->Breed().GlobalName.isEmpty())
        index = ui->cbbreed->findText(HO->Breed().DisplayName(country()));
    ui->cbbreed->setCurrentIndex(index);
    if (index < 0) {
        lblBloodtype->clear();
        ui->cbbreed->setPlaceholderText(horsetexts::Selecteer + QLatin1Char(' ') + LowerFirst(horsexmltexts::Ras));
    } else {
        lblBloodtype->setText(windowtexts::Bloedtype + QLatin1Char(' ') + BloodTypeText(HO->Breed().BloodType));
    }
}

void TfrmHorse::cbbreedChange(int index)
{
    if (ExitControlstoHorse || !HO || index < 0)
        return;
    ControlsToHorse();
    const QString chosen = ui->cbbreed->itemText(index);
    TBreed picked;
    if (rgBreedSource->itemIndex() == 1) {
        // The user's list: the breed is defined (or looked over) in the define-breed window.
        TBreed defined = UserBreedToDefine(BreedRegister().UserBreeds, chosen, country());
        TfrmDefineBreed dialog(services(), this);
        dialog.setBreed(&defined, country());
        if (dialog.exec() != QDialog::Accepted) {
            services().messages().information(windowtexts::GeenRas);
            {
                const QSignalBlocker quiet(rgBreedSource);
                rgBreedSource->setItemIndex(0);
            }
            FillBreedList();
            showBreed();
            lblBloodtype->clear();
            return;
        }
        services().messages().information(defined.DisplayName(country()) + QLatin1Char(' ') +
                                          LowerFirst(feedtexts::Geselecteerd));
        // The user's breeds keep it (and are written to their file); the horse takes it.
        if (const Outcome taken = TakeUserBreed(defined, *HO); !taken)
            services().messages().error(taken.error());
        FillBreedList();
        const QSignalBlocker quiet(ui->cbbreed);
        ui->cbbreed->setCurrentIndex(ui->cbbreed->findText(defined.DisplayName(country())));
        picked = defined;
    } else {
        const TBreed *breed = BreedRegister().ProgramBreeds.FindByDisplayName(chosen, country());
        if (!breed)
            return;
        picked.SetBreedValues(*breed);
        HO->EditBreed([&](TBreed &breed) { breed.SetBreedValues(picked); });
        HO->EditData([&](TAnimalData &data) { data.HorseImageSource = THorseImageSource::hiBreedHorse; });
    }
    lblBloodtype->setText(windowtexts::Bloedtype + QStringLiteral(": ") + BloodTypeText(picked.BloodType));
    // The breed's adult weight becomes the horse's weighing, when the user wants it.
    const double weight = ui->rgKjonn->itemIndex() != 0 ? picked.FemaleWeight : picked.MaleWeight;
    const bool young = HO->Data().AnimalCategory == TAnimalCategory::acYoung;
    if (HO->BodyWeights().Count() > 0) {
        if (services().messages().question(windowtexts::NieuwRas + QLatin1Char('?'), false) ==
            UserMessages::Answer::Yes) {
            HO->EditBodyWeights([&](TWeights &weights) { weights.Clear(); });
            if (young) {
                HO->EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = weight; });
                const QDate birth = BirthWeighingDate(*HO, clock().today());
                HO->EditBodyWeights([&](TWeights &weights) { weights.Add(birth, 0.1 * weight); });
                HO->SettDagensUngdyrvekt();
            } else {
                HO->EditBodyWeights([&](TWeights &weights) { weights.Add(clock().today(), weight); });
            }
        }
    } else {
        HO->EditBodyWeights([&](TWeights &weights) { weights.Add(clock().today(), weight); });
    }
    HO->MarkChanged();
    LoadHorsePicture();
    FillHorseInfoList();
    ui->rgHestetype->setFocus();
}

void TfrmHorse::HorseToControls()
{
    if (!HO)
        return;
    ExitControlstoHorse = true;
    const TAnimalData &d = HO->Data();
    edHorseName->setText(HO->HorseName());
    edHorseName->setModified(false);
    {
        const QSignalBlocker quiet(ui->cbHesteeier);
        ui->cbHesteeier->setCurrentIndex(ui->cbHesteeier->findText(HO->HorseOwner()));
        ui->cbHesteeier->setEditText(HO->HorseOwner());
    }
    showBreed();
    ui->rgKjonn->setItemIndex(d.Sex == TSex::seCastrate ? -1 : int(d.Sex));
    ui->rgHestetype->setItemIndex(int(d.AnimalCategory));
    ui->rgblodstype->setItemIndex(int(HO->Breed().BloodType));
    showDate(ui->dtpFodselsDato, d.BirthDate);
    {
        const QSignalBlocker quiet(ui->pfAlder);
        ui->pfAlder->setValue(HorseScreenAge(*HO));
    }
    ui->eForventetVoksenVekt->setText(FloatToFixedText(15, 0, d.ExpectedAdultWeight));
    if (const std::optional<int> girth = HorseScreenChestGirth(*HO))
        m_weighings->setChestGirth(*girth);
    ui->rgYoungTraining->setItemIndex(int(d.YoungHorseWorkIntensity));
    ui->rgOnsketVekstHastighet->setItemIndex(int(d.YoungHorseWeightGainRate));
    {
        const QSignalBlocker quiet(ui->cbActiveHorse);
        ui->cbActiveHorse->setChecked(HO->IsActiveHorse());
    }
    youngHorseToControls();
    ShowReproductionData();
    SetTabVisibility();
    ExitControlstoHorse = false;
}

void TfrmHorse::ShowReproductionData()
{
    const TAnimalCategory c = TAnimalCategory(qMax(0, ui->rgHestetype->itemIndex()));
    const bool reproduction = c == TAnimalCategory::acPregnant || c == TAnimalCategory::acLactating;
    ui->grbReproduksjon->setVisible(reproduction);
    ui->grbUnghest->setVisible(c == TAnimalCategory::acYoung);
    if (!HO || !reproduction || HO->Data().AnimalCategory != c)
        return;
    // Dates out of range for the category become today (the horse takes them).
    const ReproductionView v = ApplyReproductionData(*HO, clock().today());
    ui->grbReproduksjon->setTitle(windowtexts::ReproductieData + QStringLiteral(": ") + AnimalCategoryText(c));
    showDate(ui->dtpBedekkingsDato, HO->Data().MatingDate);
    showDate(ui->dtpPartusDato, HO->Data().PartusDate);
    ui->pfDrektighetsMnd->setValue(v.mating ? HO->PregnancyMonth() : 0);
    ui->pfLaktasjonsMnd->setValue(v.foaling ? HO->LactationMonth() : 0);
    for (QWidget *w : {static_cast<QWidget *>(ui->dtpBedekkingsDato), static_cast<QWidget *>(ui->lblBedekkingsDato),
                       static_cast<QWidget *>(ui->lblDrektighetsMnd), static_cast<QWidget *>(ui->pfDrektighetsMnd)})
        w->setVisible(v.mating);
    for (QWidget *w : {static_cast<QWidget *>(ui->dtpPartusDato), static_cast<QWidget *>(ui->lblPartusDato),
                       static_cast<QWidget *>(ui->lblLaktasjonsmnd), static_cast<QWidget *>(ui->pfLaktasjonsMnd)})
        w->setVisible(v.foaling);
    ui->btnNewMating->setVisible(v.newMating);
}

void TfrmHorse::dtpBedekkingsDatoExit()
{
    QDate picked = ui->dtpBedekkingsDato->date();
    if (HO->Data().AnimalCategory == TAnimalCategory::acPregnant) {
        if (!MatingDateInRange(picked, clock().today())) {
            services().messages().warning(MatingDateMessage(clock().today()));
            picked = clock().today().addDays(-180);
            showDate(ui->dtpBedekkingsDato, picked);
            ui->dtpBedekkingsDato->setFocus();
        }
        HO->EditData([&](TAnimalData &data) { data.MatingDate = picked; });
        ui->pfDrektighetsMnd->setValue(HO->PregnancyMonth());
    } else if (HO->Data().AnimalCategory == TAnimalCategory::acLactating) {
        if (SetLactatingMatingDate(*HO, picked))
            ui->pfDrektighetsMnd->setValue(HO->PregnancyMonth());
        else
            ShowReproductionData();
    }
    FillHorseInfoList();
}

void TfrmHorse::dtpPartusDatoExit()
{
    if (HO->Data().AnimalCategory != TAnimalCategory::acLactating)
        return;
    QDate picked = ui->dtpPartusDato->date();
    if (!FoalingDateInRange(picked, clock().today())) {
        services().messages().warning(FoalingDateMessage(clock().today()));
        picked = clock().today().addDays(-90);
        showDate(ui->dtpPartusDato, picked);
        ui->dtpPartusDato->setFocus();
    }
    HO->EditData([&](TAnimalData &data) { data.PartusDate = picked; });
    ShowReproductionData();
    FillHorseInfoList();
}

void TfrmHorse::btnNewMatingClick()
{
    RegisterNewMating(*HO, clock().today());
    ShowReproductionData();
    FillHorseInfoList();
}

void TfrmHorse::ControlsToHorse()
{
    if (!HO || ExitControlstoHorse)
        return;
    if (edHorseName->text().trimmed() != HO->HorseName() && !edHorseName->hasFocus())
        edHorseNameExit();
    const int before = HO->GetCheckSumNow();
    TAnimalData d = HO->Data();
    HO->SetHorseOwner(ui->cbHesteeier->currentText().trimmed());
    if (ui->rgKjonn->itemIndex() >= 0)
        d.Sex = TSex(ui->rgKjonn->itemIndex());
    if (ui->rgHestetype->itemIndex() >= 0)
        d.AnimalCategory = TAnimalCategory(ui->rgHestetype->itemIndex());
    d.BirthDate = readDate(ui->dtpFodselsDato, d.BirthDate);
    if (d.AnimalCategory == TAnimalCategory::acYoung) {
        if (const int i = ui->rgYoungTraining->itemIndex(); i >= 0)
            d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(i);
        if (const int i = ui->rgOnsketVekstHastighet->itemIndex(); i >= 0)
            d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate(i);
        // Only a weight the edit's exit step would take (50 .. 1600 kg) and the user changed:
        // the edit shows the stored one rounded.
        double weight = 0;
        const QString typed = ui->eForventetVoksenVekt->text().trimmed();
        if (typed != FloatToFixedPadded(5, 0, d.ExpectedAdultWeight).trimmed() && ReadUserNumber(typed, weight) &&
            ExpectedAdultWeightProblem(weight).isEmpty())
            d.ExpectedAdultWeight = weight;
    }
    // The turned-out mark is a work factor just above 0.1; unticking it leaves no work.
    if (ui->cbActiveHorse->isVisibleTo(this)) {
        if (ui->cbActiveHorse->isChecked() && !HO->IsActiveHorse())
            d.UserDefWorkFactor = 0.101;
        else if (!ui->cbActiveHorse->isChecked() && HO->IsActiveHorse())
            d.UserDefWorkFactor = 0;
    }
    HO->SetData(d);
    enableFeedMenus();
    if (HO->GetCheckSumNow() != before)
        HO->MarkChanged();
}

void TfrmHorse::edHorseNameExit()
{
    if (!HO)
        return;
    QString name = HorseScreenName(*HO, edHorseName->text());
    // A name that cannot name the horse's folder is not taken: the user is told why and
    // the old name comes back.
    if (const Outcome safe = IsSafeNewName(name); !safe) {
        const QSignalBlocker quiet(edHorseName);
        edHorseName->setText(HO->HorseName());
        services().messages().error(safe.error());
        return;
    }
    HO->SetHorseName(name);
    {
        const QSignalBlocker quiet(edHorseName);
        edHorseName->setText(name);
        edHorseName->setModified(false);
    }
    setCaption(HO->ScreenCaption());
    if (miHorse)
        miHorse->setText(name);
    HO->RegisterNewHorseName(name);
    if (HO->HorseOwnerNode())
        HO->HorseOwnerNode()->setNodeText(name);
}

void TfrmHorse::FillHorseInfoList()
{
    if (!HO)
        return;
    QStringList lines, feeding;
    HO->GetHorseDescriptions(lines, true);
    HO->GetHorseFeedingInfo(feeding);
    lines << QString() << feeding;
    ui->lbHesteInfo->clear();
    ui->lbHesteInfo->addItems(lines);
}

void TfrmHorse::cbHesteeierChange(int index)
{
    // The chosen line is the owner's name; the contact person is the one of that name.
    if (index < 0 || index >= ui->cbHesteeier->count())
        return;
    const QString name = ui->cbHesteeier->itemText(index);
    const TAdrRec rec = GlobalAddressBook().GetAdresseRecord(name, TAdrKategori::UnSpecified);
    {
        const QSignalBlocker quiet(ui->cbHesteeier);
        ui->cbHesteeier->setEditText(name);
    }
    HO->SetHorseOwner(name);
    HO->SetHorseContactPerson(rec.Kontaktperson);
}

void TfrmHorse::imgHestDblClick()
{
    if (!HO || !HasSharedWindows())
        return;
    TdlgBilde_Hest &dialog = dlgBilde_Hest();
    dialog.setFileName(HO->ActiveImageFileName());
    // The dialog offers the breeds of the breed list, each with its picture.
    QStringList pictures;
    const bool user = rgBreedSource->itemIndex() == 1;
    const TBreedCollection &breeds = user ? BreedRegister().UserBreeds : BreedRegister().ProgramBreeds;
    for (int i = 0; i < ui->cbbreed->count(); ++i) {
        const TBreed *breed = breeds.FindByDisplayName(ui->cbbreed->itemText(i), country());
        pictures << (breed ? TPreferences::Imagesdirectory() + breed->ImageFileName().toUpper() : QString());
    }
    QStringList names;
    for (int i = 0; i < ui->cbbreed->count(); ++i)
        names << ui->cbbreed->itemText(i);
    dialog.fillBreeds(names, pictures);
    if (dialog.exec() != QDialog::Accepted)
        return;
    TakeChosenHorsePicture(*HO, dialog.fileName(), TPreferences::Imagesdirectory());
    LoadHorsePicture();
}

void TfrmHorse::LoadHorsePicture()
{
    if (!HO)
        return;
    const QString file = HO->ActiveImageFileName();
    const QImage picture = HorsePictureImage(file);
    const bool loaded = !picture.isNull();
    if (!loaded) {
        ui->imgHest->clear();
        if (const QString message = HorsePictureLoadMessage(file, loaded); !message.isEmpty())
            services().messages().warning(message);
        return;
    }
    const QSize box = ui->paHesteBilde->size().isEmpty() ? QSize(240, 180) : ui->paHesteBilde->size();
    ui->imgHest->setPixmap(QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace havrion

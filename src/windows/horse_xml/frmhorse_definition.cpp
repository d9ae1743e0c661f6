// The definition page of the XML model's horse window: the horse's name, owner, breed,
// sex, category, birth date, reproduction dates and expected adult weight, its picture
// and its information list, and the two transfer steps between the controls and the horse.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsewindowcaptions.h"
#include "horses/horsewindowrules.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"
#include "widgets/radiogroup.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

namespace T = HorseScreenTexts;

namespace {

int country() { return preferencesOrDefaults().GSpraakNr; }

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
    // type of the chosen breed take the place of the breed text and its help.
    lblBreed = new QLabel(T::Ras, ui->grbHesteInfo);
    lblBreed->setObjectName(QStringLiteral("lblBreed"));
    auto *row = new QWidget(ui->grbHesteInfo);
    row->setObjectName(QStringLiteral("paBreed"));
    auto *lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    ui->cbbreed->setParent(row);
    ui->cbbreed->setEditable(false);
    lay->addWidget(ui->cbbreed, 1);
    lblBloodtype = new QLabel(row);
    lblBloodtype->setObjectName(QStringLiteral("lblBloodtype"));
    lay->addWidget(lblBloodtype);
    rgBreedSource = new TRadioGroup(ui->grbHesteInfo);
    rgBreedSource->setObjectName(QStringLiteral("rgBreedSource"));
    rgBreedSource->setTitle(T::BreedSource);
    rgBreedSource->setColumns(2);
    rgBreedSource->setItems({T::ProgramBreeds, T::UserBreeds});
    rgBreedSource->setItemIndex(0);
    // Choosing from the user's own breeds is not built for this window yet.
    horseScreenControlNotBuilt(rgBreedSource->button(1));
    ui->grbBreedHelp->hide();
    ui->paRow2->hide();
    ui->lay7->addWidget(lblBreed, 3, 0);
    ui->lay7->addWidget(row, 3, 1);
    ui->lay7->addWidget(rgBreedSource, 2, 0, 1, 2);
}

void TfrmHorse::connectDefinitionPage()
{
    // A date the horse does not have shows as an empty box.
    for (QDateEdit *date : {ui->dtpFodselsDato, ui->dtpBedekkingsDato, ui->dtpPartusDato})
        date->setSpecialValueText(QStringLiteral(" "));
    connect(edHorseName, &QLineEdit::editingFinished, this, [this] {
        if (!ExitControlstoHorse && HO && edHorseName->text().trimmed() != HO->HorseName)
            edHorseNameExit();
    });
    connect(ui->cbbreed, &QComboBox::currentIndexChanged, this, &TfrmHorse::cbbreedChange);
    const auto copy = [this] {
        if (!ExitControlstoHorse)
            ControlsToHorse();
    };
    connect(ui->cbHesteeier, &QComboBox::currentTextChanged, this, copy);
    connect(ui->rgKjonn, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->rgYoungTraining, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->rgOnsketVekstHastighet, &TRadioGroup::itemIndexChanged, this, copy);
    connect(ui->rgHestetype, &TRadioGroup::itemIndexChanged, this, [this] {
        if (ExitControlstoHorse)
            return;
        ControlsToHorse();
        ShowReproductionData();
        SetTabVisibility();
    });
    for (QDateEdit *date : {ui->dtpFodselsDato, ui->dtpBedekkingsDato, ui->dtpPartusDato})
        connect(date, &QDateEdit::editingFinished, this, copy);
    connect(ui->eForventetVoksenVekt, &QLineEdit::editingFinished, this, copy);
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
    ui->rgOnsketVekstHastighet->setItems(HorseGrowthRateItems());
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
    const QSignalBlocker quiet(ui->cbbreed);
    QStringList names;
    BreedRegister().ProgramBreeds.GetDisplayNameList(country(), names);
    ui->cbbreed->clear();
    ui->cbbreed->addItems(names);
    ui->cbbreed->setCurrentIndex(-1);
}

void TfrmHorse::showBreed()
{
    const QSignalBlocker quiet(ui->cbbreed);
    int index = -1;
    if (!HO->Breed.GlobalName.isEmpty())
        index = ui->cbbreed->findText(HO->Breed.DisplayName(country()));
    ui->cbbreed->setCurrentIndex(index);
    if (index < 0) {
        lblBloodtype->clear();
        ui->cbbreed->setPlaceholderText(T::Selecteer + QLatin1Char(' ') + LowerFirst(T::Ras));
    } else {
        lblBloodtype->setText(T::Bloedtype + QLatin1Char(' ') + BloodTypeText(HO->Breed.BloodType));
    }
}

void TfrmHorse::cbbreedChange(int index)
{
    if (ExitControlstoHorse || !HO || index < 0)
        return;
    const TBreed *breed = BreedRegister().ProgramBreeds.FindByDisplayName(ui->cbbreed->itemText(index), country());
    if (!breed)
        return;
    ControlsToHorse();
    HO->Breed.SetBreedValues(*breed);
    HO->Data.HorseImageSource = THorseImageSource::hiBreedHorse;
    lblBloodtype->setText(T::Bloedtype + QStringLiteral(": ") + BloodTypeText(breed->BloodType));
    // The breed's adult weight becomes the horse's weighing, when the user wants it.
    const double weight = ui->rgKjonn->itemIndex() != 0 ? breed->FemaleWeight : breed->MaleWeight;
    const bool young = HO->Data.AnimalCategory == TAnimalCategory::acYoung;
    if (HO->BodyWeights.Count() > 0) {
        if (userMessages().question(HorseWindowTexts::NieuwRas + QLatin1Char('?'), false) ==
            UserMessages::Answer::Yes) {
            HO->BodyWeights.Clear();
            if (young) {
                HO->Data.ExpectedAdultWeight = weight;
                HO->BodyWeights.Add(HO->Data.BirthDate, 0.1 * weight);
                HO->SettDagensUngdyrvekt();
            } else {
                HO->BodyWeights.Add(clock().today(), weight);
            }
        }
    } else {
        HO->BodyWeights.Add(clock().today(), weight);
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
    const TAnimalData &d = HO->Data;
    edHorseName->setText(HO->HorseName);
    edHorseName->setModified(false);
    {
        const QSignalBlocker quiet(ui->cbHesteeier);
        ui->cbHesteeier->setCurrentIndex(ui->cbHesteeier->findText(HO->HorseOwner));
        ui->cbHesteeier->setEditText(HO->HorseOwner);
    }
    showBreed();
    ui->rgKjonn->setItemIndex(d.Sex == TSex::seCastrate ? -1 : int(d.Sex));
    ui->rgHestetype->setItemIndex(int(d.AnimalCategory));
    ui->rgblodstype->setItemIndex(int(HO->Breed.BloodType));
    showDate(ui->dtpFodselsDato, d.BirthDate);
    {
        const QSignalBlocker quiet(ui->pfAlder);
        if (!d.BirthDate.isValid())
            ui->pfAlder->setValue(0);
        else if (d.AnimalCategory == TAnimalCategory::acYoung)
            ui->pfAlder->setValue(HO->YoungHorseAgeInMonths());
        else
            ui->pfAlder->setValue(HO->AdultAgeInYears(d.BirthDate));
    }
    ui->eForventetVoksenVekt->setText(FloatToFixedText(15, 0, d.ExpectedAdultWeight));
    ui->rgYoungTraining->setItemIndex(int(d.YoungHorseWorkIntensity));
    ui->rgOnsketVekstHastighet->setItemIndex(int(d.YoungHorseWeightGainRate));
    {
        const QSignalBlocker quiet(ui->cbActiveHorse);
        ui->cbActiveHorse->setChecked(HO->IsActiveHorse());
    }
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
    if (!HO)
        return;
    if (reproduction) {
        ui->grbReproduksjon->setTitle(HorseWindowTexts::ReproductieData + QStringLiteral(": ") + AnimalCategoryText(c));
        showDate(ui->dtpBedekkingsDato, HO->Data.MatingDate);
        showDate(ui->dtpPartusDato, HO->Data.PartusDate);
        ui->pfDrektighetsMnd->setValue(HO->PregnancyMonth());
        ui->pfLaktasjonsMnd->setValue(HO->LactationMonth());
    }
}

void TfrmHorse::ControlsToHorse()
{
    if (!HO || ExitControlstoHorse)
        return;
    if (edHorseName->text().trimmed() != HO->HorseName && !edHorseName->hasFocus())
        edHorseNameExit();
    const int before = HO->GetCheckSumNow();
    TAnimalData &d = HO->Data;
    HO->HorseOwner = ui->cbHesteeier->currentText().trimmed();
    if (ui->rgKjonn->itemIndex() >= 0)
        d.Sex = TSex(ui->rgKjonn->itemIndex());
    if (ui->rgHestetype->itemIndex() >= 0)
        d.AnimalCategory = TAnimalCategory(ui->rgHestetype->itemIndex());
    d.BirthDate = readDate(ui->dtpFodselsDato, d.BirthDate);
    if (ui->grbReproduksjon->isVisibleTo(this)) {
        d.MatingDate = readDate(ui->dtpBedekkingsDato, d.MatingDate);
        d.PartusDate = readDate(ui->dtpPartusDato, d.PartusDate);
    }
    if (d.AnimalCategory == TAnimalCategory::acYoung) {
        if (const int i = ui->rgYoungTraining->itemIndex(); i >= 0)
            d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(i);
        if (const int i = ui->rgOnsketVekstHastighet->itemIndex(); i >= 0)
            d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate(i);
        double weight = 0;
        if (TryTextToFloat(ui->eForventetVoksenVekt->text(), weight) && weight >= 0)
            d.ExpectedAdultWeight = weight;
    }
    // The turned-out mark is a work factor just above 0.1; unticking it leaves no work.
    if (ui->cbActiveHorse->isVisibleTo(this)) {
        if (ui->cbActiveHorse->isChecked() && !HO->IsActiveHorse())
            d.UserDefWorkFactor = 0.101;
        else if (!ui->cbActiveHorse->isChecked() && HO->IsActiveHorse())
            d.UserDefWorkFactor = 0;
    }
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
    if (QString why; !IsSafeNewName(name, &why)) {
        const QSignalBlocker quiet(edHorseName);
        edHorseName->setText(HO->HorseName);
        userMessages().error(why);
        return;
    }
    HO->SetHorseName(name);
    {
        const QSignalBlocker quiet(edHorseName);
        edHorseName->setText(name);
        edHorseName->setModified(false);
    }
    setCaption(HO->ScreenCaption());
    HO->RegisterNewHorseName(name);
    if (HO->HorseOwnerNode)
        HO->HorseOwnerNode->setNodeText(name);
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

void TfrmHorse::LoadHorsePicture()
{
    if (!HO)
        return;
    const QString file = HO->ActiveImageFileName();
    QImage picture;
    if (file.isEmpty() || !picture.load(file)) {
        // The picture is for looks only: a missing one leaves the frame empty.
        qCInfo(lcHorseXml) << "Could not load horse image" << file;
        ui->imgHest->clear();
        return;
    }
    const QSize box = ui->paHesteBilde->size().isEmpty() ? QSize(240, 180) : ui->paHesteBilde->size();
    ui->imgHest->setPixmap(QPixmap::fromImage(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace havrion

#include "windows/horse/horseshoppage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/shophorse.h"

namespace havrion {

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

THorseShopPage::THorseShopPage(THest &horse, QWidget *parent) : QWidget(parent), m_horse(horse)
{
    setObjectName(QStringLiteral("tsShop"));
    lblWelcome = named(new QLabel(this), "lblWelcome");
    lblWelcome->setWordWrap(true);
    grbInitShop = named(new QGroupBox(this), "grbInitShop");
    lblShopHorseName = named(new QLabel, "lblShopHorseName");
    edShopHorseName = named(new QLineEdit, "edShopHorseName");
    lblShopHorseOwner = named(new QLabel, "lblShopHorseOwner");
    edShopHorseOwner = named(new QLineEdit, "edShopHorseOwner");
    lblShopHorseBirthDate = named(new QLabel, "lblShopHorseBirthDate");
    dtpShopHorseBirthdate = named(new QDateTimeEdit, "dtpShopHorseBirthdate");
    dtpShopHorseBirthdate->setCalendarPopup(true);
    dtpShopHorseBirthdate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    rgShopHorseSelectSex = named(new QGroupBox, "rgShopHorseSelectSex");
    rbStallion = named(new QRadioButton, "rbStallion");
    rbMare = named(new QRadioButton, "rbMare");
    auto *sex = new QHBoxLayout(rgShopHorseSelectSex);
    sex->addWidget(rbStallion);
    sex->addWidget(rbMare);
    lblShopHorseBreed = named(new QLabel, "lblShopHorseBreed");
    cbShopHorseSelectBreed = named(new QComboBox, "cbShopHorseSelectBreed");
    auto *form = new QFormLayout(grbInitShop);
    form->addRow(lblShopHorseName, edShopHorseName);
    form->addRow(lblShopHorseOwner, edShopHorseOwner);
    form->addRow(lblShopHorseBirthDate, dtpShopHorseBirthdate);
    form->addRow(rgShopHorseSelectSex);
    form->addRow(lblShopHorseBreed, cbShopHorseSelectBreed);

    gbCustomerdata = named(new QGroupBox(this), "gbCustomerdata");
    lblOwnEmail = named(new QLabel, "lblOwnEmail");
    edOwnEmail = named(new QLineEdit, "edOwnEmail");
    cbIncludeHorseData = named(new QCheckBox, "cbIncludeHorseData");
    cbReceiveFutureMailOffers = named(new QCheckBox, "cbReceiveFutureMailOffers");
    auto *customer = new QFormLayout(gbCustomerdata);
    customer->addRow(lblOwnEmail, edOwnEmail);
    customer->addRow(cbIncludeHorseData);
    customer->addRow(cbReceiveFutureMailOffers);

    btnShopContinue = named(new QPushButton(this), "btnShopContinue");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWelcome);
    layout->addWidget(grbInitShop);
    layout->addWidget(gbCustomerdata);
    layout->addWidget(btnShopContinue, 0, Qt::AlignRight);
    layout->addStretch(1);

    connect(btnShopContinue, &QPushButton::clicked, this, [this] { btnShopContinueClick(); });
    oversett();
}

void THorseShopPage::oversett()
{
    lblWelcome->setText(
        QStringLiteral("Welkom bij het rantsoenenplan voor uw paard met het Havrion programma ") +
        QStringLiteral(" - ") +
        QStringLiteral("De berekeningen zijn gebaseerd op de meest recente beschikbare informatie over de "
                       "behoeften aan voedingsstoffen en de samenstelling van diervoeders "));
    lblOwnEmail->setText(QStringLiteral("Uw emailadres "));
    lblShopHorseName->setText(QStringLiteral("Naam van het paard "));
    lblShopHorseOwner->setText(QStringLiteral("Eigenaar paard"));
    lblShopHorseBirthDate->setText(QStringLiteral("Geboortedatum"));
    rgShopHorseSelectSex->setTitle(QStringLiteral("Geslacht"));
    rbStallion->setText(nationalTables().SexTypeNames.value(0));
    rbMare->setText(nationalTables().SexTypeNames.value(1));
    rbMare->setChecked(true);
    lblShopHorseBreed->setText(QStringLiteral("Selecteer") + QLatin1Char(' ') + LowerFirst(QStringLiteral("Ras")));
    cbShopHorseSelectBreed->clear();
    for (const BreedWeightRec &breed : nationalTables().BreedWeights)
        cbShopHorseSelectBreed->addItem(breed.BreedName);
    cbShopHorseSelectBreed->setCurrentIndex(cbShopHorseSelectBreed->count() > 0 ? 0 : -1);
    cbReceiveFutureMailOffers->setText(
        QStringLiteral("Ik accepteer om informatie via email te ontvangen over voeders. "));
    cbIncludeHorseData->setText(QStringLiteral("Bevestig datafile paard "));
    btnShopContinue->setText(QStringLiteral("Doorgaan "));
    grbInitShop->setTitle(QStringLiteral("Geef informatie over je paard"));
    gbCustomerdata->setTitle(QStringLiteral("Verstrekken van informatie "));
    edOwnEmail->clear();
    edShopHorseName->clear();
    edShopHorseOwner->clear();
}

bool THorseShopPage::btnShopContinueClick()
{
    ShopHorseEntry entry;
    entry.name = edShopHorseName->text();
    entry.owner = edShopHorseOwner->text();
    entry.birth = dtpShopHorseBirthdate->dateTime();
    entry.sexIndex = rbStallion->isChecked() ? 0 : 1;
    entry.breedIndex = cbShopHorseSelectBreed->currentIndex();
    entry.breedName = cbShopHorseSelectBreed->currentText();
    const ShopEntryFault fault = ApplyShopHorseEntry(m_horse, entry, clock().today());
    if (fault == ShopEntryFault::None) {
        emit continued();
        return true;
    }
    userMessages().information(ShopEntryFaultText(fault));
    switch (fault) {
    case ShopEntryFault::MissingName: edShopHorseName->setFocus(); break;
    case ShopEntryFault::MissingOwner: edShopHorseOwner->setFocus(); break;
    default: dtpShopHorseBirthdate->setFocus(); break;
    }
    return false;
}

void ApplyShopLayout(QWidget *window)
{
    if (!window)
        return;
    static const char *const hidden[] = {"btnAddToDiary",
                                         "cbHesteeier",
                                         "lblHesteEierNavn",
                                         "btnVelgBilde",
                                         "btnFjernBilde",
                                         "btnRefreshInfo",
                                         "btnBreedHelp",
                                         "lblRase",
                                         "edRase",
                                         "cbBrukRasebilde",
                                         "btnUpdateHorse",
                                         "btnSave",
                                         "btnAddRationToDiary",
                                         "btnClipCopy_Ration",
                                         "btnStore_Ration",
                                         "btnClipCopy_Requirement",
                                         "btnStore_Requirement",
                                         "btnEmail_Requirement",
                                         "btnClipCopy_NutrientContribution",
                                         "btnSave_NutrientContribution",
                                         "btnEmail_NutrientContribution",
                                         "btnClipCopy_Rationgraphics",
                                         "btnSave_RationGraphics",
                                         "btnEmail_RationGraphics",
                                         "shStartForbud"};
    for (const char *name : hidden)
        if (auto *w = window->findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    if (auto *box = window->findChild<QCheckBox *>(QStringLiteral("cbBrukRasebilde")))
        box->setChecked(true);
    for (const char *name : {"btnSelectRoughage", "btnSimpleRationsheet"})
        if (auto *w = window->findChild<QWidget *>(QLatin1String(name)))
            w->show();
    if (auto *w = window->findChild<QWidget *>(QStringLiteral("btnStableFeedingHours")))
        w->setEnabled(false);
    if (auto *page = window->findChild<QWidget *>(QStringLiteral("tsOpplysninger")))
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            if (const int i = tabs->indexOf(page); i >= 0)
                tabs->setTabVisible(i, false);
    if (auto *menu = window->findChild<QAction *>(QStringLiteral("miHorse")))
        menu->setVisible(false);
}

}  // namespace havrion

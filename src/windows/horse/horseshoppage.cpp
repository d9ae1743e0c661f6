/*
 * Turns a small form into a horse entry and hands it to a callback, which alone decides whether
 * the entry is accepted. A fault keeps the page open with a message and the focus on a control;
 * success is announced through the continued signal. The form is filled from the national tables,
 * and the positions in those tables are what the entry and the signal carry. The layout function
 * at the end is independent of the page and works on whatever window it is given, by object name.
 */
#include "windows/horse/horseshoppage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/shophorse.h"
#include "ui_horseshoppage.h"
#include "widgets/datefields.h"

namespace havrion {

namespace {

// The room a logo gets in the partner box; a larger picture is scaled down into it.
constexpr QSize kPartnerLogoSize(160, 80);

}  // namespace

// The callback holds the horse by reference, so the horse must outlive the page.
THorseShopPage::THorseShopPage(THest &horse, const WindowServices &services, QWidget *parent)
    : THorseShopPage([&horse](const ShopHorseEntry &entry,
                              const QDate &today) { return ApplyShopHorseEntry(horse, entry, today); },
                     services, parent)
{}

THorseShopPage::THorseShopPage(Apply apply, const WindowServices &services, QWidget *parent)
    : QWidget(parent), m_apply(std::move(apply)), ui(std::make_unique<Ui::HorseShopPage>()), m_services(services)
{
    // The controls exist only after this call; the date format, the connection and the filling of
    // the form below all work on them.
    ui->setupUi(this);
    ShowDatesInUserFormat(this);
    connect(ui->btnShopContinue, &QPushButton::clicked, this, [this] { btnShopContinueClick(); });
    oversett();
}

// Defined here because destroying the unique_ptr needs the complete Ui::HorseShopPage, which the
// header only declares.
THorseShopPage::~THorseShopPage() = default;

void THorseShopPage::oversett()
{
    // Positions 0 and 1 are the same numbers btnShopContinueClick puts into sexIndex, so texts and
    // index must keep this order.
    ui->rbStallion->setText(nationalTables().SexTypeNames.value(0));
    ui->rbMare->setText(nationalTables().SexTypeNames.value(1));
    ui->rbMare->setChecked(true);
    // Emptied first, so that a repeated call does not list the breeds twice. Breeds are added in
    // table order and a row number is therefore also an index into BreedWeights, which the
    // continued signal relies on; sorting the box would break that.
    ui->cbShopHorseSelectBreed->clear();
    for (const BreedWeightRec &breed : nationalTables().BreedWeights)
        ui->cbShopHorseSelectBreed->addItem(breed.BreedName);
    // With an empty breed table the index is -1, and the entry then carries -1 and an empty breed
    // name.
    ui->cbShopHorseSelectBreed->setCurrentIndex(ui->cbShopHorseSelectBreed->count() > 0 ? 0 : -1);
    ui->edOwnEmail->clear();
    ui->edShopHorseName->clear();
    ui->edShopHorseOwner->clear();
}

bool THorseShopPage::btnShopContinueClick()
{
    ShopHorseEntry entry;
    entry.name = ui->edShopHorseName->text();
    entry.owner = ui->edShopHorseOwner->text();
    entry.birth = ui->dtpShopHorseBirthdate->dateTime();
    // Anything but a checked stallion button counts as 1, the mare.
    entry.sexIndex = ui->rbStallion->isChecked() ? 0 : 1;
    entry.breedIndex = ui->cbShopHorseSelectBreed->currentIndex();
    entry.breedName = ui->cbShopHorseSelectBreed->currentText();
    // The date comes from the program's clock and is passed in, so the callback can judge the
    // birth date without asking for the time itself.
    const ShopEntryFault fault = m_apply(entry, clock().today());
    if (fault == ShopEntryFault::None) {
        emit continued(entry.breedIndex);
        return true;
    }
    m_services.messages().information(ShopEntryFaultText(fault));
    switch (fault) {
    case ShopEntryFault::MissingName: ui->edShopHorseName->setFocus(); break;
    case ShopEntryFault::MissingOwner: ui->edShopHorseOwner->setFocus(); break;
    // Every fault other than a missing name or owner ends up here; a new fault value that concerns
    // another control needs its own case.
    default: ui->dtpShopHorseBirthdate->setFocus(); break;
    }
    return false;
}

void THorseShopPage::showPartnerLogos(const ShopPartnerLogos &logos)
{
    const auto show = [](QLabel *label, const QString &file) {
        QImageReader reader(file);
        // Must be set before read(), which then applies the orientation stored in the picture.
        reader.setAutoTransform(true);
        // An empty name skips the reader; it and a failed read both give a null image, which
        // clears the label. The scaling keeps the proportions and also enlarges: 320 by 80 becomes
        // 160 by 40, and 40 by 40 becomes 80 by 80.
        const QImage picture = file.isEmpty() ? QImage() : reader.read();
        if (picture.isNull())
            label->clear();
        else
            label->setPixmap(QPixmap::fromImage(picture.scaled(kPartnerLogoSize, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation)));
    };
    show(ui->ShopImage0, logos.product);
    show(ui->ShopImage, logos.consultant);
}

void ApplyShopLayout(QWidget *window)
{
    if (!window)
        return;
    // These must match the object names in the forms exactly; a renamed control is silently
    // skipped and stays visible.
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
                                         "shStartForbud",
                                         // The mail window is not the customer's (MailWindowAllowed):
                                         // the visit's ration mail is.
                                         "btnEmail_Ration",
                                         "btnEmailBodyWeights",
                                         "btnEmail_Treatment"};
    for (const char *name : hidden)
        if (auto *w = window->findChild<QWidget *>(QLatin1String(name)))
            w->hide();
    // The box was hidden above, so its state is fixed here and the customer cannot change it.
    if (auto *box = window->findChild<QCheckBox *>(QStringLiteral("cbBrukRasebilde")))
        box->setChecked(true);
    for (const char *name : {"btnSelectRoughage", "btnSimpleRationsheet"})
        if (auto *w = window->findChild<QWidget *>(QLatin1String(name)))
            w->show();
    if (auto *w = window->findChild<QWidget *>(QStringLiteral("btnStableFeedingHours")))
        w->setEnabled(false);
    // The page does not tell which tab widget holds it, so each one in the window is asked;
    // indexOf gives -1 where it is not a tab. Hiding the tab instead of removing it leaves the
    // other tabs' indexes as they were.
    if (auto *page = window->findChild<QWidget *>(QStringLiteral("tsOpplysninger")))
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            if (const int i = tabs->indexOf(page); i >= 0)
                tabs->setTabVisible(i, false);
    // An action is no widget, so the loop over the hidden names could not reach it.
    if (auto *menu = window->findChild<QAction *>(QStringLiteral("miHorse")))
        menu->setVisible(false);
}

}  // namespace havrion

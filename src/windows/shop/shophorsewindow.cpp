#include "windows/shop/shophorsewindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "foundation/labeltext.h"
#include "horses/hest.h"
#include "windows/common/reportview.h"

namespace havrion {

namespace {

const QString kMealTimes = QStringLiteral("Verander voeder tijden");

void showTab(QWidget *window, const char *pageName, bool shown)
{
    QWidget *page = window->findChild<QWidget *>(QLatin1String(pageName));
    if (!page)
        return;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (const int i = tabs->indexOf(page); i >= 0) {
            tabs->setTabVisible(i, shown);
            if (shown)
                tabs->setCurrentIndex(i);
        }
}

// The horse's meal text, a line per meal (as the meal sheet's own label shows it).
QString shownMealHours(const THest &horse) { return LabelText(horse.MealHours()).trimmed(); }

}  // namespace

void ShowShopCustomerStart(QWidget *horseWindow, const QString &introFile)
{
    if (!horseWindow)
        return;
    if (auto *intro = horseWindow->findChild<TReportView *>(QStringLiteral("wbShopInfo"));
        intro && QFileInfo::exists(introFile))
        intro->showFile(introFile);
    showTab(horseWindow, "tsShop", true);
    showTab(horseWindow, "tsHest", false);
    if (auto *name = horseWindow->findChild<QLineEdit *>(QStringLiteral("edShopHorseName")))
        name->setFocus();
}

void PlugShopMealTimes(QWidget *horseWindow, THest &horse, std::function<void(THest &)> openMealTimes)
{
    QWidget *page = horseWindow ? horseWindow->findChild<QWidget *>(QStringLiteral("tsMealSheet")) : nullptr;
    auto *layout = page ? qobject_cast<QBoxLayout *>(page->layout()) : nullptr;
    if (!layout || page->findChild<QPushButton *>(QStringLiteral("btnShopMealTimes")))
        return;
    auto *button = new QPushButton(kMealTimes, page);
    button->setObjectName(QStringLiteral("btnShopMealTimes"));
    auto *hours = new QLabel(page);
    hours->setObjectName(QStringLiteral("lblShopMealHours"));
    hours->setText(shownMealHours(horse));
    layout->insertWidget(0, button, 0, Qt::AlignLeft);
    layout->insertWidget(1, hours);
    layout->addStretch(1);
    // The text follows the horse's meals wherever they change (the meal-times form, the
    // customer's page, the sheet).
    QObject::connect(&horse, &THest::changed, hours, [&horse, hours] { hours->setText(shownMealHours(horse)); });
    QPointer<THest> shown(&horse);
    QObject::connect(button, &QPushButton::clicked, hours, [shown, open = std::move(openMealTimes)] {
        if (shown)
            open(*shown);
    });
}

ShopCustomerMail ShopCustomerMailChoices(const QWidget *horseWindow)
{
    ShopCustomerMail mail;
    if (!horseWindow)
        return mail;
    if (const auto *edit = horseWindow->findChild<QLineEdit *>(QStringLiteral("edOwnEmail")))
        mail.address = edit->text().trimmed();
    const auto ticked = [horseWindow](const char *name) {
        const auto *box = horseWindow->findChild<QCheckBox *>(QLatin1String(name));
        return box && box->isChecked();
    };
    mail.includeHorseData = ticked("cbIncludeHorseData");
    mail.receiveFutureOffers = ticked("cbReceiveFutureMailOffers");
    return mail;
}

}  // namespace havrion

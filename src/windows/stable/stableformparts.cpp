#include "windows/stable/stableformparts.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "foundation/adresser.h"
#include "foundation/textroutines.h"
#include "horses/stallinforules.h"

namespace havrion {

namespace T = StallinfoTexts;

namespace {

QAction *menuItem(QMenu *menu, const char *name)
{
    QAction *a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

StableMenu BuildStableMenu(QWidget *window, QLayout *frame)
{
    StableMenu m;
    m.MenuStable = new QMenuBar(window);
    m.MenuStable->setObjectName(QStringLiteral("MenuStable"));
    m.MenuStable->setNativeMenuBar(false);
    frame->setMenuBar(m.MenuStable);
    QMenu *stable = m.MenuStable->addMenu(QString());
    stable->setObjectName(QStringLiteral("miStableMenu"));
    m.miStable = stable->menuAction();
    m.miStable->setObjectName(QStringLiteral("miStable"));
    m.miStableSave = menuItem(stable, "miStableSave");
    m.miStableSaveAs = menuItem(stable, "miStableSaveAs");
    m.miStableDelete = menuItem(stable, "miStableDelete");
    m.miStableEmail = menuItem(stable, "miStableEmail");
    m.miStableHelp = menuItem(stable, "miStableHelp");
    stable->addSeparator();
    m.miStableFeedlist = stable->addMenu(QString());
    m.miStableFeedlist->setObjectName(QStringLiteral("miStableFeedlist"));
    m.miStableShowFeedlist = menuItem(m.miStableFeedlist, "miStableShowFeedlist");
    m.miDeleteAllfeeds = menuItem(m.miStableFeedlist, "miDeleteAllfeeds");
    m.miFeedsFromNewList = menuItem(m.miStableFeedlist, "miFeedsFromNewList");
    m.miBrands = menuItem(m.miStableFeedlist, "miBrands");
    stable->addSeparator();
    m.miStableCreateHorse = menuItem(stable, "miStableCreateHorse");
    m.miStableImportHorse = menuItem(stable, "miStableImportHorse");
    m.miStableExportHorse = menuItem(stable, "miStableExportHorse");
    return m;
}

void TranslateStableMenu(const StableMenu &m, const QString &name)
{
    m.miStable->setText(name);
    m.miStableHelp->setText(T::Help);
    m.miStableSave->setText(T::Opslaan + QLatin1Char(' ') + T::Stal);
    m.miStableSaveAs->setText(QStringLiteral("Bewaar stal als ..."));
    m.miStableDelete->setText(T::Verwijder + QLatin1Char(' ') + T::Stal);
    m.miStableCreateHorse->setText(QStringLiteral("Nieuw paard"));
    m.miStableImportHorse->setText(QStringLiteral("Importeer paard van bestand"));
    m.miStableExportHorse->setText(QStringLiteral("Exporteer paard"));
    m.miBrands->setText(QStringLiteral("Selecteer voerleveranciers") + QLatin1Char(' ') + name);
    m.miStableEmail->setText(T::ZendInformatie);
    m.miStableFeedlist->setTitle(QStringLiteral("Voederlijst stal"));
    m.miStableShowFeedlist->setText(QStringLiteral("Toon") + QLatin1Char(' ') +
                                    LowerFirst(QStringLiteral("Voederlijst stal")));
    m.miDeleteAllfeeds->setText(T::VerwijderAlle + QLatin1Char(' ') + LowerFirst(T::VoederS));
    m.miFeedsFromNewList->setText(QStringLiteral("Selecteer nieuw") + QLatin1Char(' ') + LowerFirst(T::Voederlijst));
}

void FillOwnerBox(QComboBox *box)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(GlobalAddressBook().NameList());
    box->setCurrentIndex(-1);
}

QStringList MealTableHeadings()
{
    return {UpperFirst(QStringLiteral("Voedering")) + QStringLiteral(" nr"), QStringLiteral("Tijd")};
}

void MarkNotBuilt(QWidget *control)
{
    control->setEnabled(false);
    control->setToolTip(T::NietBeschikbaar);
}

void MarkNotBuilt(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(T::NietBeschikbaar);
    action->setStatusTip(T::NietBeschikbaar);
}

void SetTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

}  // namespace havrion

#include "windows/stable/stableformparts.h"

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "feeds/feedtexts.h"
#include "foundation/adresser.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/stallinforules.h"
#include "register/registertexts.h"
#include "windows/common/windowtexts.h"

namespace havrion {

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
    m.miStableHelp->setText(windowtexts::Help);
    m.miStableSave->setText(foundationtexts::Opslaan + QLatin1Char(' ') + registertexts::Stal);
    m.miStableSaveAs->setText(QStringLiteral("Bewaar stal als ..."));
    m.miStableDelete->setText(foundationtexts::Verwijder + QLatin1Char(' ') + registertexts::Stal);
    m.miStableCreateHorse->setText(QStringLiteral("Nieuw paard"));
    m.miStableImportHorse->setText(QStringLiteral("Importeer paard van bestand"));
    m.miStableExportHorse->setText(QStringLiteral("Exporteer paard"));
    m.miBrands->setText(QStringLiteral("Selecteer voerleveranciers") + QLatin1Char(' ') + name);
    m.miStableEmail->setText(windowtexts::ZendInformatie);
    m.miStableFeedlist->setTitle(QStringLiteral("Voederlijst stal"));
    m.miStableShowFeedlist->setText(QStringLiteral("Toon") + QLatin1Char(' ') +
                                    LowerFirst(QStringLiteral("Voederlijst stal")));
    m.miDeleteAllfeeds->setText(horsetexts::VerwijderAlle + QLatin1Char(' ') + LowerFirst(feedtexts::VoederS));
    m.miFeedsFromNewList->setText(QStringLiteral("Selecteer nieuw") + QLatin1Char(' ') +
                                  LowerFirst(feedtexts::Voederlijst));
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
    control->setToolTip(windowtexts::NietBeschikbaar);
}

void MarkNotBuilt(QAction *action)
{
    action->setEnabled(false);
    action->setToolTip(windowtexts::NietBeschikbaar);
    action->setStatusTip(windowtexts::NietBeschikbaar);
}

void SetTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

}  // namespace havrion

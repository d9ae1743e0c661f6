/*
 * Builds and adjusts parts of a stable window: its menu bar, owner list, meal table headings,
 * disabled commands and tabs. BuildStableMenu creates the actions and returns pointers to them;
 * TranslateStableMenu needs that result and fills the two captions left empty there, which depend
 * on the name it is given. The functions keep nothing between calls and work on the widgets handed
 * to them.
 */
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

QAction *menuItem(QMenu *menu, const char *name, const QString &text)
{
    // The menu owns the action, so the pointer is valid only as long as the menu exists.
    QAction *a = menu->addAction(text);
    a->setObjectName(QLatin1String(name));
    return a;
}

}  // namespace

StableMenu BuildStableMenu(QWidget *window, QLayout *frame)
{
    StableMenu m;
    m.MenuStable = new QMenuBar(window);
    m.MenuStable->setObjectName(QStringLiteral("MenuStable"));
    // Keeps the bar inside the window on macOS, where it would otherwise move to the top of the
    // screen.
    m.MenuStable->setNativeMenuBar(false);
    frame->setMenuBar(m.MenuStable);
    QMenu *stable = m.MenuStable->addMenu(QString());
    stable->setObjectName(QStringLiteral("miStableMenu"));
    // The action that stands for the whole menu in the bar: its text is the menu's title.
    m.miStable = stable->menuAction();
    m.miStable->setObjectName(QStringLiteral("miStable"));
    m.miStableSave =
        menuItem(stable, "miStableSave", foundationtexts::Opslaan + QLatin1Char(' ') + registertexts::Stal);
    m.miStableSaveAs = menuItem(stable, "miStableSaveAs", QStringLiteral("Bewaar stal als ..."));
    m.miStableDelete =
        menuItem(stable, "miStableDelete", foundationtexts::Verwijder + QLatin1Char(' ') + registertexts::Stal);
    m.miStableEmail = menuItem(stable, "miStableEmail", windowtexts::ZendInformatie);
    m.miStableHelp = menuItem(stable, "miStableHelp", windowtexts::Help);
    stable->addSeparator();
    m.miStableFeedlist = stable->addMenu(windowtexts::VoederlijstStal);
    m.miStableFeedlist->setObjectName(QStringLiteral("miStableFeedlist"));
    m.miStableShowFeedlist = menuItem(m.miStableFeedlist, "miStableShowFeedlist",
                                      horsetexts::Toon + QLatin1Char(' ') + LowerFirst(windowtexts::VoederlijstStal));
    m.miDeleteAllfeeds = menuItem(m.miStableFeedlist, "miDeleteAllfeeds",
                                  horsetexts::VerwijderAlle + QLatin1Char(' ') + LowerFirst(feedtexts::VoederS));
    m.miFeedsFromNewList =
        menuItem(m.miStableFeedlist, "miFeedsFromNewList",
                 foundationtexts::SelecteerNieuw + QLatin1Char(' ') + LowerFirst(feedtexts::Voederlijst));
    m.miBrands = menuItem(m.miStableFeedlist, "miBrands", QString());
    stable->addSeparator();
    m.miStableCreateHorse = menuItem(stable, "miStableCreateHorse", windowtexts::NieuwPaard);
    m.miStableImportHorse = menuItem(stable, "miStableImportHorse", QStringLiteral("Importeer paard van bestand"));
    m.miStableExportHorse = menuItem(stable, "miStableExportHorse", windowtexts::ExporteerPaard);
    return m;
}

void TranslateStableMenu(const StableMenu &m, const QString &name)
{
    m.miStable->setText(name);
    m.miBrands->setText(windowtexts::SelecteerVoerleveranciers + QLatin1Char(' ') + name);
}

void FillOwnerBox(QComboBox *box)
{
    // Refilling the list must not look like the choice of another owner to whoever listens to the
    // box.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(GlobalAddressBook().NameList());
    // Adding names to an empty box selects the first one; -1 leaves no owner chosen.
    box->setCurrentIndex(-1);
}

QStringList MealTableHeadings()
{
    // In the order of the table's columns: the meal's number, then its time.
    return {UpperFirst(horsetexts::Voedering) + QStringLiteral(" nr"), windowtexts::Tijd};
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
    // Menus do not show tool tips by default, so the status tip carries the text as well.
    action->setStatusTip(windowtexts::NietBeschikbaar);
}

void SetTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    const int index = tabs->indexOf(page);
    // A page that is not in the tabs has index -1 and is skipped. A hidden tab keeps its index, so
    // it can be shown again in its place.
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

}  // namespace havrion

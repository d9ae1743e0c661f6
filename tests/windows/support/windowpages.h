#pragma once
// Opening the program's windows on a page, as a user reaches it, for the window tests and
// the picture program: the horse window and the feed-list window maximised in the main
// window, on the page of an objectName.

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/windowopening.h"
#include "horses/animal.h"
#include "horses/hest.h"
#include "horses_xml/stable.h"
#include "shell/mainwindow.h"
#include "support/modalanswer.h"
#include "widgets/radiogroup.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"

namespace havrion::test {

// Makes the widget current in every page control above it.
inline void showPageChain(QWidget *page, QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *p = page; p && p != window; p = p->parentWidget())
        chain.prepend(p);
    for (QWidget *p : chain)
        if (auto *tabs = qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(p);
}

// Blesen's horse window, maximised in the main window, on the page of that objectName
// (its page control's pages above it made current as well).
inline TfrmHorseInfo *horseWindowPage(WindowWorld &w, const char *page)
{
    THest *horse = w.world().horse(QStringLiteral("Blesen"));
    horse->SetNyopprettet(false);  // a horse of the save folder, not one just made
    horse->OpprettfrmHorseInfo();
    TfrmHorseInfo *window = HorseWindowOf(horse);
    if (!window)
        return nullptr;
    w.mainWindow().show();
    window->parentWidget()->showMaximized();
    showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    return window;
}

// The sex (when not -1) and category chosen on the definition page of a horse window, as the
// user chooses them there.
inline void chooseSexAndCategory(QWidget *window, int sex, int category)
{
    if (auto *group = window->findChild<TRadioGroup *>(QStringLiteral("rgKjonn")); group && sex >= 0)
        group->setItemIndex(sex);
    // A young horse asks for its age and adult weight first.
    if (category == int(TDyreKategori::Ungdyr))
        answerNextModal(
            [](QWidget *modal) {
                auto *dialog = static_cast<TfrmDefYoungHorse *>(modal);
                control<QSlider>(dialog, "tbAge")->setValue(9);
                control<QLineEdit>(dialog, "edAdultWeight")->setText(QStringLiteral("600"));
                control<QPushButton>(dialog, "btnOK")->click();
            },
            QStringLiteral("frmDefYoungHorse"));
    if (auto *group = window->findChild<TRadioGroup *>(QStringLiteral("rgHestetype")))
        group->setItemIndex(category);
}

// The definition page of Blesen's horse window with the category (and sex) the user chose
// there, so that the category's own boxes are shown.
inline TfrmHorseInfo *horseDefinitionAs(WindowWorld &w, int sex, int category)
{
    TfrmHorseInfo *window = horseWindowPage(w, "tsHesteInformasjon");
    if (window)
        chooseSexAndCategory(window, sex, category);
    return window;
}

// The feed-list window shows its feed editor: pcForm on tsFeeds and pcFeed on tsFeedEdit.
inline bool showsFeedEditor(const QWidget *window)
{
    const auto *form = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    const auto *feed = window->findChild<QTabWidget *>(QStringLiteral("pcFeed"));
    return form && feed && form->currentWidget()->objectName() == QLatin1String("tsFeeds") &&
           feed->currentWidget()->objectName() == QLatin1String("tsFeedEdit");
}

// The feed of that name in a feed-list window's tree double-clicked as the user does, the
// groups above it expanded; its node (the last of that name: a feed lies below its group),
// invalid when the tree shows none.
inline QModelIndex doubleClickFeedNode(QTreeView *tree, const QString &name)
{
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                                       Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return {};
    for (QModelIndex p = found.last().parent(); p.isValid(); p = p.parent())
        tree->expand(p);
    tree->setCurrentIndex(found.last());
    emit tree->doubleClicked(found.last());
    return found.last();
}

// The figure a feed-list window's editor shows for the analysis index (the extra nutrients'
// grid from index 24 on, the analysis grid's line of the nutrient's national name below it);
// a null text when the editor shows no line for it.
inline QString shownFigure(const QWidget *window, int index)
{
    constexpr int firstExtra = 24;
    const auto *grid = window->findChild<QTableView *>(
        QLatin1String(index >= firstExtra ? "otExtraNutrients" : "otAnalysis"));
    if (!grid || !grid->model())
        return {};
    const QAbstractItemModel &m = *grid->model();
    if (index >= firstExtra)
        return index - firstExtra < m.rowCount() ? m.index(index - firstExtra, 1).data().toString() : QString();
    for (int row = 0; row < m.rowCount(); ++row)
        if (m.index(row, 0).data().toString() == NationalNutrientName(index))
            return m.index(row, 1).data().toString();
    return {};
}

// Closes every feed-list window of the main window without its close question: each list
// counts as unchanged.
inline void closeFeedListWindowsUnchanged(Tmainform &main)
{
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList()) {
        if (auto *w = qobject_cast<TForListeInfo *>(sub->widget()))
            if (auto *list = qobject_cast<TForListe *>(w->modelObject()))
                list->TakeStartChecksum();
        sub->close();
    }
    runDeferredDeletes();
}

// The feed-list window over the world's loose list, maximised in the main window, on the
// page of that objectName.
inline TForListeInfo *feedListPage(WindowWorld &w, const char *page)
{
    static QPointer<ForListeWindows> windows;
    if (!windows)
        windows = new ForListeWindows(w.mainWindow().windowManager(), &w.mainWindow().Register(), &w.mainWindow());
    w.mainWindow().show();
    TForListeInfo *window = windows->open(*w.world().feedList);
    ForListeWindows::subWindowOf(window)->showMaximized();
    auto *tree = window->findChild<QTreeView *>(QStringLiteral("tvFeeds"));
    const auto feedRow = [tree](const QString &feed) {
        return tree->model()
            ->match(tree->model()->index(0, 0), Qt::DisplayRole, feed, 1, Qt::MatchExactly | Qt::MatchRecursive)
            .value(0);
    };
    const QString name = QLatin1String(page);
    if (name == QLatin1String("tsFeedEdit")) {
        tree->expandAll();
        const QModelIndex feed = feedRow(QStringLiteral("Weidehooi"));
        tree->setCurrentIndex(feed);
        emit tree->doubleClicked(feed);
    } else if (name == QLatin1String("tsInfo")) {
        tree->expandAll();
        if (!w.world().feedList->FinnForNodeFraNavn(QStringLiteral("Haver"))->Valgt())
            emit tree->clicked(feedRow(QStringLiteral("Haver")));
    } else {
        // The page's own page control and every page control above it show the page's chain,
        // as the user's clicks would (their change handlers run).
        showPageChain(window->findChild<QWidget *>(name), window);
    }
    return window;
}

// The window of a stable of the XML model copied from the world's stable (taken into the
// register once, as "Stal A XML"), maximised, on the page of that objectName.
inline QWidget *xmlStableWindowPage(WindowWorld &w, const char *page)
{
    ModelRegister &reg = w.mainWindow().Register();
    if (reg.XmlStables().isEmpty()) {
        std::unique_ptr<TStable> copy = CopyStallWithHorses(*w.world().stall);
        copy->SetStableName(QStringLiteral("Stal A XML"));
        copy->SetStableDiary({QStringLiteral("Hoefsmid komt dinsdag.")});
        reg.AddXmlStable(std::move(copy));
    }
    auto *window = qobject_cast<QWidget *>(OpenWindow(*reg.XmlStables().first()));
    if (!window)
        return nullptr;
    w.mainWindow().show();
    window->parentWidget()->showMaximized();
    showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    return window;
}

// The item at or below item whose first column reads text, or null.
inline QTreeWidgetItem *findTreeItem(QTreeWidgetItem *item, const QString &text)
{
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem *found = findTreeItem(item->child(i), text))
            return found;
    return nullptr;
}

// A new horse "Bles" of seven years and 500 kg in the stable, without feeds.
inline THest *newBlesWithoutFeeds(TStall *stall)
{
    auto *horse = new THest(stall);
    horse->SetNavn(QStringLiteral("Bles"));
    horse->SetFodselsdato(clock().today().addYears(-7));
    horse->VektListe()->Add(clock().today(), 500.0);
    return horse;
}

}  // namespace havrion::test

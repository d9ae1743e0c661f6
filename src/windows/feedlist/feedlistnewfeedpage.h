#pragma once
// The new-feed page of the feed-list windows (the form both feed-list windows share): a
// new own feed without an analysis, or from a template feed of a list, named and given a
// category, then opened in the window's feed editor. The page runs the controls; what a
// list offers and what the new feed becomes is the window's model's (NewFeedPageModel),
// whose rules live in the core (feeds/newfeedrules.h for the first model's lists,
// feeds/keyednewfeedrules.h for the keyed lists).

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "widgets/windowservices.h"

class QAbstractButton;

namespace Ui {
class TForListeInfo;
}

namespace havrion {

// What the new-feed page asks of its window.
class NewFeedPageModel {
public:
    virtual ~NewFeedPageModel() = default;
    // The lists offering template feeds, and the one chosen first (the window's own).
    virtual QStringList templateListNames() const = 0;
    virtual QString ownListName() const = 0;
    // The number of feeds of the list of that name; -1 when there is none.
    virtual int templateListFeedCount(const QString &listName) const = 0;
    // The names the list offers (with sameClass: the feeds of the category line's class).
    virtual QStringList templateFeedNames(const QString &listName, bool sameClass, int categoryLine) const = 0;
    // Makes the new feed from the template on that row of those names; the template's name
    // (empty when there is none) and in *categoryLine the category line it gives.
    virtual QString takeTemplate(const QString &listName, bool sameClass, int categoryLine, int row,
                                 int *newCategoryLine) = 0;
    // Makes a new feed without analyses; with keepStarted a feed already made stays.
    virtual void startWithoutTemplate(bool keepStarted) = 0;
    // Names the new feed, gives it the category line and opens it in the window's editor
    // (the page then tells the user how to go on).
    virtual void openInEditor(const QString &name, int categoryLine) = 0;
    // Drops the new feed in the making.
    virtual void discard() = 0;
};

class FeedListNewFeedPage : public QObject {
    Q_OBJECT
public:
    // entryModes: the page's entry-mode buttons the window has built (a button whose command
    // is not built stays disabled and is left out here).
    // The page keeps the model; it lives as long as its parent (the window).
    FeedListNewFeedPage(const WindowServices &services, Ui::TForListeInfo &ui, std::unique_ptr<NewFeedPageModel> model,
                        QList<QAbstractButton *> entryModes, QObject *parent);
    ~FeedListNewFeedPage() override;

    // Entering the page: no feed is ready yet, the definition group hidden, every entry mode
    // offered.
    void enter();
    // The page's cancel: the feed in the making is dropped and every entry mode offered.
    void cancel();
    // The entry mode chosen by the control `chosen`: every mode is offered again, then, when
    // `chosen` is one of the mode buttons, the other modes are disabled (a command of the
    // menu disables none).
    void setEntryMode(const QObject *chosen);
    void enableEntryModes();

private:
    void btnCreateFeedWithMissingAnalysisClick();
    void refreshTemplateList();
    void lbselectfeedClick();
    void btnNoTemplateFeedClick();
    void btnInfoReadyClick();

    WindowServices m_services;
    Ui::TForListeInfo &ui;
    std::unique_ptr<NewFeedPageModel> m_owned;
    NewFeedPageModel &m_model;
    QList<QPointer<QAbstractButton>> m_entryModes;
};

}  // namespace havrion

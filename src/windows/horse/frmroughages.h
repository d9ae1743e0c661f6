#pragma once
// The roughage dialog (TfrmRoughages): starts a horse's ration from its roughage, either
// standard roughages ticked in four check lists or an own roughage (from a template with
// own values, or from a laboratory analysis file). Modal to its horse window; it keeps its
// horse and list only through guarded pointers and frees itself when it closes.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmRoughages;
}

namespace havrion {

class TFor;
class TForListe;
class THest;

class TfrmRoughages : public QDialog {
    Q_OBJECT
public:
    // horseWindow: the horse's window (the dialog is modal to it); list: the shown feed list;
    // guaranty: the list of template feeds (may be nullptr); alreadyDone: the window's
    // frmRoughagesDone.
    TfrmRoughages(QWidget *horseWindow, TForListe *list, THest *horse, const WindowServices &services,
                  const TForListe *guaranty, bool alreadyDone = false);
    ~TfrmRoughages() override;

    // Applies an own roughage from the template (btnOwnFeedOK).
    void btnOwnFeedOKClick();
    // Asks for a laboratory analysis file and applies it (btnOwnAnalysedFeed).
    void btnOwnAnalysedFeedClick();
    bool horseOnPasture() const { return m_horseOnPasture; }

signals:
    // frmRoughagesDone is set.
    void roughagesDone();
    // The horse window's feeding page is to show the feed choice (empty list) ...
    void moveToFeedChoice();
    // ... or the allocation page.
    void moveToAllocation();
    // The horse grazes: the window opens its pasture box.
    void openPasture();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fillCheckLists();
    // Places and sizes the dialog when it is first shown.
    void place();
    QStringList ticked() const;
    void resetOwnFeed();
    // The closing steps; `suggested` is the roughage that got the suggested amount, if any.
    void ownFeedDone(TFor *suggested);
    void nextStep(TFor *suggested);

    std::unique_ptr<Ui::TfrmRoughages> ui;
    QPointer<TForListe> m_list;
    QPointer<THest> m_horse;
    QPointer<const TForListe> m_guaranty;
    bool m_done;
    bool m_horseOnPasture = false;
    bool m_placed = false;
    WindowServices m_services;
};

}  // namespace havrion

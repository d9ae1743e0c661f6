#pragma once
// TfrmSelectUserTemplate: picks a template feed from one of the user's feed lists (those
// of the main tree that no horse owns), offering the feeds of the imported feed's class.
// It only records the choice; the acceptance window reads it after OK.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmSelectUserTemplate;
}

namespace havrion {

class ModelRegister;
class TForListe;

class TfrmSelectUserTemplate : public QDialog {
    Q_OBJECT
public:
    TfrmSelectUserTemplate(const WindowServices &services, const ModelRegister *models, QWidget *parent = nullptr);
    ~TfrmSelectUserTemplate() override;

    // The category whose class of feeds is offered; set before the window is shown.
    void SetFortypeXMLFeed(int category) { m_fortype = category; }
    int FortypeXMLFeed() const { return m_fortype; }
    // The list chosen in cbAndreLister, nullptr when none.
    TForListe *ForlistePtr() const { return m_list; }
    // The chosen feed's name after OK, empty when none was chosen.
    const QString &SelectedFeed_Name() const { return m_selected; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void cbAndreListerChange();
    void btnAcceptClick();

    std::unique_ptr<Ui::TfrmSelectUserTemplate> ui;
    WindowServices m_services;
    const ModelRegister *m_models = nullptr;  // the program's register outlives the window
    QPointer<TForListe> m_list;
    int m_fortype = 1;
    QString m_selected;
};

}  // namespace havrion

#pragma once
// TfrmPerson_Child: the person register, an MDI child over the program's address book
// (owners, trainers, vets, farriers, feed retailers and other contacts). In its selection
// mode it lists the contacts of a chosen category, opens one, adds, saves and deletes
// contacts; in its single-record mode (an owner box of the stable or horse window) it
// shows one owner's record with Save only. A double-click on the mail or web field opens
// the address. The rules it applies live in foundation/personregisterrules.h; the book is
// written to its file by the program's close. A shop's customer gets the single-record mode
// on the own horse's owner only, without the links, and the save writes the book at once
// (PersonRegisterOffer).

#include <QPointer>
#include <functional>
#include <optional>
#include <memory>

#include "foundation/adresser.h"
#include "foundation/personregisterrules.h"
#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmPerson_Child;
}

namespace havrion {

class WindowManager;

struct PersonRegisterServices {
    // Opens a mailto or web link with the desktop's handler (OpenLink when left empty).
    std::function<bool(const QString &)> openLink;
};

class TfrmPerson_Child : public MdiChildWindow {
    Q_OBJECT
public:
    explicit TfrmPerson_Child(TAdresser &book, const WindowServices &services,
                              PersonRegisterServices windowServices = {}, QWidget *parent = nullptr);
    ~TfrmPerson_Child() override;

    QObject *modelObject() const override;
    // The show step: texts, emptied fields and the selection mode.
    void opened() override;
    void FormShow();

    // The selection mode: New, Save and the selection group shown, the record group hidden.
    void MakeControlsVisible();
    // The single-record mode over one record: New and the selection group hidden, Save and
    // the record group shown; the street field takes the focus when asked. `index` is the
    // book's index of the record (-1 for a new one); without it the record of its name and
    // category is meant.
    void ShowSingleRecord(const TAdrRec &record, bool focusStreet, std::optional<int> index = std::nullopt);
    void RecordToControls(const TAdrRec &R);
    // The edits and the category into the record; its comment is kept.
    void ControlsToRecord(TAdrRec &R) const;

protected:
    // The book lives in memory and is written by the program's close: nothing to ask.
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return {}; }
    bool saveOnClose() override { return true; }
    void refresh() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Oversett();
    void fillCategoryBoxes();
    void cbSelectCathegoryChange();
    void lbNameListDblClick();
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void cbAdressCathegoryExit();
    void openLink(const QString &link);
    // What the register offers whoever works in it now (a shop's customer or anyone else).
    void applyOffer();

    std::unique_ptr<Ui::TfrmPerson_Child> ui;
    QPointer<TAdresser> m_book;
    PersonRegisterServices m_services;
    TAdrRec TempRec;
    // The book's index of the record in the fields; -1 for a new one.
    int m_shownIndex = -1;
    bool m_exitCheckPending = false;
    PersonRegisterOffer m_offer;
    // The hints of the mail and web fields, given while their double-click opens the address.
    QString m_mailHint;
    QString m_webHint;
};

// The register's registration with the window manager: the address book's own window.
void RegisterPersonWindow(WindowManager &windows, PersonRegisterServices services = {});

// Opens the register over the program's address book in its selection mode (the main
// window's contacts command); nullptr when the program has no register.
TfrmPerson_Child *OpenPersonRegister();
// Opens the register in its single-record mode on the owner of an owner box: the book's
// record of that name in any category, else a new one of the box's category; for a shop's
// customer the contact made in this visit, else a new one (CustomerOwnerRecord). Nothing for
// an empty (blank) name.
TfrmPerson_Child *OpenOwnerInPersonRegister(const QString &name, TAdrKategori boxCategory, bool focusStreet);

}  // namespace havrion

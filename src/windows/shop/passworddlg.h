#pragma once
// TPasswordDlg: the shop staff's password, asked before the set-up window opens and before
// a shop run closes. The entry is checked against the stored key (foundation/shoppassword.h);
// a wrong or empty one ends the dialog with Cancel and no hint.

#include <QDialog>
#include <memory>

namespace Ui {
class TPasswordDlg;
}

namespace havrion {

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPasswordDlg(QWidget *parent = nullptr);
    ~TPasswordDlg() override;

    // Shows the dialog modally; true when the staff's password was given.
    static bool askStaff(QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void OKBtnClick();

    std::unique_ptr<Ui::TPasswordDlg> ui;
};

}  // namespace havrion

#pragma once
// TfrmDefYoungHorse: the young-horse dialog. The caller sets the caption, the weight edit
// and the birth date (setDate), shows it modally and on OK reads date() and edAdultWeight;
// the dialog changes no horse and closes on OK only with a weight in the body-weight range. The track bar and the date
// picker follow each other; the labels under the track bar set it to their number.

#include <QDate>
#include <QDialog>
#include <QList>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace havrion {

class TClickLabel;

class TfrmDefYoungHorse : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDefYoungHorse(QWidget *parent = nullptr);

    QPushButton *btnOK;
    QPushButton *btnCancel;
    QLabel *lblFodselsDato;
    QDateEdit *dtpDato;
    QLabel *lblForventetVoksenvekt;
    QLineEdit *edAdultWeight;
    QLabel *lblAge;
    QSlider *tbAge;
    QList<TClickLabel *> lblMonths;  // lbl0, lbl3, ... lbl36
    QLabel *lblMnd;
    QLabel *lblBirthDate;

    // The caller's date: the picker shows it as it is and the track bar follows.
    void setDate(const QDate &date);
    QDate date() const;

    // The common step of the picker (sender dtpDato), the track bar (sender tbAge) and the
    // caller (any other sender).
    void dtpDatoChange(QObject *sender);
    void lbl0Click(int months);
    // OK: the expected adult weight must be a weight a horse may have; else the dialog
    // says so and stays open.
    void accept() override;

private:
    void showAge();
};

// The one young-horse dialog of the program (created on first use, parent: the main window).
TfrmDefYoungHorse &frmDefYoungHorse(QWidget *mainWindow);

}  // namespace havrion

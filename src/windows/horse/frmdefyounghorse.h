#pragma once
// TfrmDefYoungHorse: the young-horse dialog. The caller sets the caption, the expected
// adult weight (setAdultWeightText) and the birth date (setDate), shows it modally and on
// OK reads date() and adultWeightText(); the dialog changes no horse and closes on OK only
// with a weight in the body-weight range. The track bar and the date picker follow each
// other; the labels under the track bar set it to their number.

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmDefYoungHorse;
}

namespace havrion {

class TfrmDefYoungHorse : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDefYoungHorse(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmDefYoungHorse() override;

    // The caller's date: the picker shows it as it is and the track bar follows.
    void setDate(const QDate &date);
    QDate date() const;

    void setAdultWeightText(const QString &text);
    QString adultWeightText() const;

    // OK: the expected adult weight must be a weight a horse may have; else the dialog
    // says so and stays open.
    void accept() override;

private:
    // The common step of the picker (sender dtpDato), the track bar (sender tbAge) and the
    // caller (any other sender).
    void dtpDatoChange(QObject *sender);
    void showAge();

    std::unique_ptr<Ui::TfrmDefYoungHorse> ui;
    WindowServices m_services;

    friend TfrmDefYoungHorse &frmDefYoungHorse(QWidget *mainWindow, const WindowServices &services);
};

// The one young-horse dialog of the program (created on first use, parent: the main window);
// it speaks to the user through the services of the window that asks.
TfrmDefYoungHorse &frmDefYoungHorse(QWidget *mainWindow, const WindowServices &services);

}  // namespace havrion

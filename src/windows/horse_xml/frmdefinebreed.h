#pragma once
// TfrmDefineBreed: the modal dialog in which the user defines a breed of his own: name,
// adult weights of a male and a female, blood type, in a two-column value list.

#include <QDialog>
#include <QStringList>
#include <memory>

#include "widgets/windowservices.h"

class QComboBox;

namespace Ui {
class TfrmDefineBreed;
}

namespace havrion {

class TBreed;

class TfrmDefineBreed : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDefineBreed(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmDefineBreed() override;

    // Set by the caller before the dialog is shown: the breed (not owned) and the country
    // whose name of it is shown and stored.
    void setBreed(TBreed *breed, int country);

    // The keys of the name row and of the adult weights' rows.
    const QString &nameTag() const { return NameTag; }
    const QString &maleWeightTag() const { return MaleweightTag; }
    const QString &femaleWeightTag() const { return FemaleWeightTag; }

    // The value of a row by its key; empty when there is no such row.
    QString rowValue(const QString &key) const;
    void setRowValue(const QString &key, const QString &value);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void addRow(const QString &key, const QString &value);

    std::unique_ptr<Ui::TfrmDefineBreed> ui;
    TBreed *Breed = nullptr;
    int ActiveCountry = 0;
    QString KiloRange, NameTag, MaleweightTag, FemaleWeightTag;
    QStringList BloodTypeNames;
    QComboBox *bloodTypeBox = nullptr;
    WindowServices m_services;
};

}  // namespace havrion

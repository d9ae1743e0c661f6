#pragma once
// TfrmDefineBreed: the modal dialog in which the user defines a breed of his own: name,
// adult weights of a male and a female, blood type, in a two-column value list.

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace havrion {

class TBreed;

class TfrmDefineBreed : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDefineBreed(QWidget *parent = nullptr);

    // Set by the caller before the dialog is shown; not owned.
    TBreed *Breed = nullptr;
    int ActiveCountry = 0;

    QString KiloRange, NameTag, MaleweightTag, FemaleWeightTag;
    QStringList BloodTypeNames;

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

    QGroupBox *gbBreed;
    QTableWidget *vlBreed;
    QComboBox *bloodTypeBox = nullptr;
    QPushButton *btnSave;
    QPushButton *btnCancel;
};

}  // namespace havrion

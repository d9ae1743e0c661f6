#pragma once
// The backup-folder choice of the backup command: the default backup folder or one the
// user picks.

#include <QDialog>

class QPushButton;

namespace havrion {

class TRadioGroup;

class TfrmBackupChoice : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBackupChoice(QWidget *parent = nullptr);
    void Oversett();

    TRadioGroup *rgBackupOptions;  // 0: default backup folder, 1: a folder the user picks
    QPushButton *btnOK;
    QPushButton *btnCancel;

protected:
    // Centred on its owner, the main window.
    void showEvent(QShowEvent *event) override;
};

}  // namespace havrion

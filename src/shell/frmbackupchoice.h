#pragma once
// The backup-folder choice of the backup command: the default backup folder or one the
// user picks.

#include <QDialog>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmBackupChoice;
}

namespace havrion {

class TfrmBackupChoice : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBackupChoice(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmBackupChoice() override;
    void Oversett();

    // The choice of rgBackupOptions: false for the default backup folder, true for a
    // folder the user picks.
    bool userFolderChosen() const;
    void setUserFolderChosen(bool chosen);

protected:
    // Centred on its owner, the main window.
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmBackupChoice> ui;
    WindowServices m_services;
};

}  // namespace havrion

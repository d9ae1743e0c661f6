#pragma once
// The horse-picture dialog: the user picks a picture file of his own or a breed's
// picture; the caller fills the breed list and the current file, shows the dialog
// modally and reads the chosen file after OK.

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <memory>

#include "widgets/windowservices.h"

class QListWidgetItem;

namespace Ui {
class TdlgBilde_Hest;
}

namespace havrion {

class TdlgBilde_Hest : public QDialog {
    Q_OBJECT
public:
    explicit TdlgBilde_Hest(const WindowServices &services, QWidget *parent = nullptr);
    ~TdlgBilde_Hest() override;

    // The chosen picture file (edFileName).
    QString fileName() const;
    void setFileName(const QString &fileName);

    // Fills the breed list with the breed names in the order of the breed table.
    void fillBreeds();
    // Fills the breed list with these names, each showing the picture file at the same
    // place of `pictures` (an empty or missing file shows nothing).
    void fillBreeds(const QStringList &names, const QStringList &pictures);
    // Shows the picture file and makes it the chosen file. A file that is no readable
    // picture gives a message and leaves the shown picture and the chosen file as they were.
    bool showPicture(const QString &fileName);
    // The picture shown (null when none).
    QImage picture() const { return m_picture; }

    void btnBrowseUserPictureClick();
    void lbHorseImageDblClick(QListWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TdlgBilde_Hest> ui;
    WindowServices m_services;
    QImage m_picture;
};

// The message for a file that is not a picture the dialog can show.
QString NotAPictureMessage(const QString &fileName, const QString &reason);

}  // namespace havrion

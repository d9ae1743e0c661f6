#pragma once
// The notes and the diary of the horse window's information page: the three plain memos
// (markings, condition, owner information) and the rich-text diary with its formatting
// bar (font, size, bold, italic, underline, colour), print, clear and the buttons that put
// the ration or the horse's information at the diary's top. The page reads and writes the
// horse through its source (horses/horsepagesources.h), so that the horse window of either
// model generation shows it.

#include <QByteArray>
#include <QColor>
#include <QWidget>
#include <functional>
#include <memory>

#include "horses/horseinformation.h"
#include "horses/horsepagesources.h"
#include "widgets/windowservices.h"

class QLineEdit;
class QPlainTextEdit;
class QTextCharFormat;

namespace Ui {
class HorseInformationPage;
}

namespace havrion {

class HorseInformationPage : public QWidget {
    Q_OBJECT
public:
    explicit HorseInformationPage(std::unique_ptr<HorseInformationSource> source, const WindowServices &services,
                                  QWidget *parent = nullptr);
    ~HorseInformationPage() override;

    // The memos and the diary from the horse. A memo or diary holding edits not yet
    // stored keeps them.
    void loadFromHorse();
    // The edited memos and diary into the horse; untouched ones are not rewritten.
    void storeIntoHorse();
    // The ration's or the horse's lines at the top of the diary, stored into the horse.
    void addToDiary(DiaryAddition addition);

    // The colour dialog; a test may put its own chooser in (an invalid colour: cancelled).
    void setColorChooser(std::function<QColor(const QColor &)> chooser) { m_chooseColor = std::move(chooser); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool alive() const { return m_source && m_source->horseObject(); }
    void loadMemo(QPlainTextEdit *edit, const QString &text, QString &loaded);
    // True when the memo held an edit, now in `loaded` for the caller to store.
    bool memoEdited(QPlainTextEdit *edit, QString &loaded);
    // The diary left: an edited diary goes into the horse.
    void reDagBokExit();
    void reDagBokSelectionChange(const QTextCharFormat &format);
    void applyFormat(const QTextCharFormat &format);
    void btnColorClick();
    void btnPrintDiaryClick();
    void btnClearDiaryClick();

    std::unique_ptr<Ui::HorseInformationPage> ui;
    std::unique_ptr<HorseInformationSource> m_source;
    bool FUpdating = false;  // the bar follows the caret; its own changes do nothing then
    std::function<QColor(const QColor &)> m_chooseColor;
    // What each control was last loaded from or stored as.
    QString m_loadedAvtegn;
    QString m_loadedKondisjon;
    QString m_loadedEier;
    QByteArray m_loadedDiary;
    bool m_loadedOnce = false;
    WindowServices m_services;
};

// The UELN check of the registration number edit, run when the focus leaves it for
// another control of the program: the error, and the focus back in the edit.
void InstallUelnCheck(QLineEdit *edit, UserMessages &messages);

}  // namespace havrion

#pragma once
// The notes and the diary of the horse window's information page: the three plain memos
// (markings, condition, owner information) and the rich-text diary with its formatting
// bar (font, size, bold, italic, underline, colour), print, clear and the buttons that put
// the ration or the horse's information at the diary's top. The horse keeps the memos as
// text bytes and the diary as RTF bytes (horses/horseinformation.h).

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "horses/horseinformation.h"

class QPlainTextEdit;
class QTextCharFormat;

namespace Ui {
class HorseInformationPage;
}

namespace havrion {

class THest;

class HorseInformationPage : public QWidget {
    Q_OBJECT
public:
    explicit HorseInformationPage(THest &horse, QWidget *parent = nullptr);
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
    void loadMemo(QPlainTextEdit *edit, const QByteArray &bytes, QByteArray &loaded);
    void storeMemo(QPlainTextEdit *edit, QByteArray &field, QByteArray &loaded);
    // The diary left: an edited diary goes into the horse.
    void reDagBokExit();
    void reDagBokSelectionChange(const QTextCharFormat &format);
    void applyFormat(const QTextCharFormat &format);
    void btnColorClick();
    void btnPrintDiaryClick();
    void btnClearDiaryClick();

    std::unique_ptr<Ui::HorseInformationPage> ui;
    QPointer<THest> m_horse;
    bool FUpdating = false;  // the bar follows the caret; its own changes do nothing then
    std::function<QColor(const QColor &)> m_chooseColor;
    // The bytes each control was last loaded from or stored as.
    QByteArray m_loadedAvtegn;
    QByteArray m_loadedKondisjon;
    QByteArray m_loadedEier;
    QByteArray m_loadedDiary;
    bool m_loadedOnce = false;
};

}  // namespace havrion

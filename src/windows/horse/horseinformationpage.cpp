/*
 * Edits a horse's three memos and its rich-text diary and hands changed texts back to the source
 * when the focus leaves them. Loading keeps a copy of each text; storing compares the memos with
 * these copies and relies on the modified flag for the diary, so typed text survives a reload. The
 * format controls act on the diary and also follow its cursor, and FUpdating keeps these two
 * directions from triggering each other.
 */
#include "windows/horse/horseinformationpage.h"

#include <QColorDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCharFormat>

#include "foundation/usermessages.h"
#include "ui_horseinformationpage.h"
#include "widgets/focusfilter.h"
#include "windows/common/directprint.h"

namespace havrion {

namespace {

// The diary's text typed first: blue, at the default size but no less than 10 points.
QTextCharFormat defaultDiaryFormat(const QFont &font)
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::blue));
    // A font set in pixels reports -1 points and so gets 10 as well; 12 stays 12.
    format.setFontPointSize(qMax<qreal>(10, font.pointSizeF()));
    return format;
}

// The UELN check when the focus leaves the edit for another control of the program (not
// when a message box or a popup takes it, nor while the window goes away): the error, and
// the focus back in the edit. The value stays as typed.
class UelnCheckOnLeave : public QObject {
public:
    UelnCheckOnLeave(QLineEdit *edit, UserMessages &messages) : QObject(edit), m_edit(edit), m_messages(messages)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_busy stops a second check while the error box is open or the focus is being set back.
        // A hidden edit is skipped, as it is going away with its window.
        if (watched == m_edit && event->type() == QEvent::FocusOut && !m_busy && m_edit->isVisible()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                const QScopedValueRollback<bool> guard(m_busy, true);
                const QString problem = UelnProblemText(m_edit->text());
                if (!problem.isEmpty()) {
                    m_messages.error(problem);
                    m_edit->setFocus();
                }
            }
        }
        // The event is passed on, so the edit still handles losing the focus itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_edit;
    UserMessages &m_messages;
    bool m_busy = false;
};

}  // namespace

// The filter is a child of the edit and is deleted with it, so nobody keeps the pointer. The
// messages object must outlive the edit.
void InstallUelnCheck(QLineEdit *edit, UserMessages &messages) { new UelnCheckOnLeave(edit, messages); }

HorseInformationPage::HorseInformationPage(std::unique_ptr<HorseInformationSource> source,
                                           const WindowServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseInformationPage>()), m_source(std::move(source)),
      m_services(services)
{
    ui->setupUi(this);
    // Held as a function so that another colour choice can take the dialog's place.
    m_chooseColor = [this](const QColor &initial) { return QColorDialog::getColor(initial, this); };
    ui->reDagBok->installEventFilter(this);
    // A memo reaches the horse as it is left.
    for (QPlainTextEdit *memo : {ui->meAvtegn, ui->meKondisjon, ui->meEierOpplysninger})
        new FocusFilter(memo, QEvent::FocusOut, [this] { storeIntoHorse(); });
    // Set before the signals are connected, so this start value does not change the diary's
    // format.
    ui->FontSize->setValue(int(qMax<qreal>(10, ui->reDagBok->font().pointSizeF())));

    connect(ui->reDagBok, &QTextEdit::currentCharFormatChanged, this, &HorseInformationPage::reDagBokSelectionChange);
    connect(ui->FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        if (FUpdating)
            return;
        // Holds only the family: merging leaves size, weight and colour as they are. The handlers
        // below do the same with their one property.
        QTextCharFormat format;
        format.setFontFamilies({font.family()});
        applyFormat(format);
        ui->reDagBok->setFocus();
    });
    connect(ui->FontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontPointSize(size);
        applyFormat(format);
    });
    connect(ui->BoldButton, &QToolButton::toggled, this, [this](bool on) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        applyFormat(format);
    });
    connect(ui->ItalicButton, &QToolButton::toggled, this, [this](bool on) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontItalic(on);
        applyFormat(format);
    });
    connect(ui->UnderlineButton, &QToolButton::toggled, this, [this](bool on) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        format.setFontUnderline(on);
        applyFormat(format);
    });
    connect(ui->btnColor, &QToolButton::clicked, this, &HorseInformationPage::btnColorClick);
    connect(ui->btnPrintDiary, &QToolButton::clicked, this, &HorseInformationPage::btnPrintDiaryClick);
    connect(ui->btnClearDiary, &QPushButton::clicked, this, &HorseInformationPage::btnClearDiaryClick);
    connect(ui->btnAddRation, &QPushButton::clicked, this, [this] { addToDiary(DiaryAddition::Ration); });
    connect(ui->btnAddHorseInfo, &QPushButton::clicked, this, [this] { addToDiary(DiaryAddition::HorseInformation); });
}

// The diary is deleted later, by the QWidget base, when m_source is already gone. Without the
// filter a focus change during that time cannot try to store it.
HorseInformationPage::~HorseInformationPage() { ui->reDagBok->removeEventFilter(this); }

void HorseInformationPage::loadMemo(QPlainTextEdit *edit, const QString &text, QString &loaded)
{
    // Text typed and not yet stored stays.
    if (m_loadedOnce && (text == loaded || edit->toPlainText() != loaded))
        return;
    edit->setPlainText(text);
    edit->document()->setModified(false);
    loaded = text;
}

void HorseInformationPage::loadFromHorse()
{
    if (!alive())
        return;
    loadMemo(ui->meAvtegn, m_source->markingsText(), m_loadedAvtegn);
    loadMemo(ui->meKondisjon, m_source->conditionText(), m_loadedKondisjon);
    loadMemo(ui->meEierOpplysninger, m_source->ownerInfoText(), m_loadedEier);
    QTextDocument *diary = ui->reDagBok->document();
    const QByteArray rtf = m_source->diaryRtf();
    // Unsaved typing wins over a changed horse. Otherwise the diary is read on the first load or
    // when its bytes differ from those last loaded or stored.
    if (!diary->isModified() && (!m_loadedOnce || rtf != m_loadedDiary)) {
        // Keeps the format controls from reacting while the document is replaced.
        const QSignalBlocker quiet(ui->reDagBok);
        LoadDiary(rtf, *diary);
        m_loadedDiary = rtf;
        if (diary->isEmpty())
            ui->reDagBok->setCurrentCharFormat(defaultDiaryFormat(ui->reDagBok->font()));
        // Comes last because loading can mark the document as changed, and the next focus loss
        // would then store it unedited.
        diary->setModified(false);
    }
    m_loadedOnce = true;
}

// Also moves the remembered copy on to the edit's text, so the caller hands over that copy and a
// second call returns false.
bool HorseInformationPage::memoEdited(QPlainTextEdit *edit, QString &loaded)
{
    if (edit->toPlainText() == loaded)
        return false;
    loaded = edit->toPlainText();
    edit->document()->setModified(false);
    return true;
}

// Leaving any one memo brings all three and the diary up to date; unchanged texts are not sent to
// the source.
void HorseInformationPage::storeIntoHorse()
{
    if (!alive())
        return;
    if (memoEdited(ui->meAvtegn, m_loadedAvtegn))
        m_source->setMarkingsText(m_loadedAvtegn);
    if (memoEdited(ui->meKondisjon, m_loadedKondisjon))
        m_source->setConditionText(m_loadedKondisjon);
    if (memoEdited(ui->meEierOpplysninger, m_loadedEier))
        m_source->setOwnerInfoText(m_loadedEier);
    reDagBokExit();
}

void HorseInformationPage::reDagBokExit()
{
    QTextDocument *diary = ui->reDagBok->document();
    if (!alive() || !diary->isModified())
        return;
    // Copy and flag are set before the source is told, so a reload caused by the setter does not
    // take the diary for unsaved.
    m_loadedDiary = DiaryBytes(*diary);
    diary->setModified(false);
    m_source->setDiaryRtf(m_loadedDiary);
}

void HorseInformationPage::addToDiary(DiaryAddition addition)
{
    if (!alive())
        return;
    AddLinesAtDiaryTop(*ui->reDagBok->document(), m_source->diaryAdditionLines(addition));
    // Stored at once; diary text typed earlier and not yet stored goes along.
    reDagBokExit();
}

void HorseInformationPage::reDagBokSelectionChange(const QTextCharFormat &format)
{
    // Setting the controls below fires their signals; with FUpdating true the handlers return
    // without formatting the diary again.
    const QScopedValueRollback<bool> guard(FUpdating, true);
    ui->BoldButton->setChecked(format.fontWeight() >= QFont::Bold);
    ui->ItalicButton->setChecked(format.fontItalic());
    ui->UnderlineButton->setChecked(format.fontUnderline());
    // A format without a size reports 0 and leaves the box alone. The box holds whole points, so
    // 10.5 shows as 11.
    if (format.fontPointSize() > 0)
        ui->FontSize->setValue(qRound(format.fontPointSize()));
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        ui->FontName->setCurrentFont(QFont(families.first()));
}

void HorseInformationPage::applyFormat(const QTextCharFormat &format)
{
    // With a selection the selection takes it, else the text typed next.
    ui->reDagBok->mergeCurrentCharFormat(format);
}

void HorseInformationPage::btnColorClick()
{
    // A cancelled dialog returns an invalid colour, and the diary keeps its own.
    const QColor colour = m_chooseColor ? m_chooseColor(ui->reDagBok->textColor()) : QColor();
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(colour);
    applyFormat(format);
}

void HorseInformationPage::btnPrintDiaryClick()
{
    if (!alive())
        return;
    PrintDiary(*ui->reDagBok->document(), DiaryPrintTitle(m_source->horseName()), m_services.messages());
}

void HorseInformationPage::btnClearDiaryClick()
{
    if (m_services.messages().question(ClearDiaryQuestion(), false) != UserMessages::Answer::Yes)
        return;
    ui->reDagBok->clear();
    ui->reDagBok->setCurrentCharFormat(defaultDiaryFormat(ui->reDagBok->font()));
    // Set by hand because reDagBokExit() stores only a modified document, and the emptied diary
    // must reach the horse.
    ui->reDagBok->document()->setModified(true);
    reDagBokExit();
}

void HorseInformationPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->FontSize->setValue(10);
}

bool HorseInformationPage::eventFilter(QObject *watched, QEvent *event)
{
    // The diary is stored as the focus leaves, and the event still goes on to the edit.
    if (watched == ui->reDagBok && event->type() == QEvent::FocusOut)
        reDagBokExit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace havrion

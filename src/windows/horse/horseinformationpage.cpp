#include "windows/horse/horseinformationpage.h"

#include <QColorDialog>
#include <QEvent>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QTextCharFormat>

#include "foundation/storedchange.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "ui_horseinformationpage.h"
#include "windows/horse/horsestoreprompts.h"

namespace havrion {

namespace {

// The diary's text typed first: blue, at the default size but no less than 10 points.
QTextCharFormat defaultDiaryFormat(const QFont &font)
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::blue));
    format.setFontPointSize(qMax<qreal>(10, font.pointSizeF()));
    return format;
}

}  // namespace

HorseInformationPage::HorseInformationPage(THest &horse, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseInformationPage>()), m_horse(&horse)
{
    ui->setupUi(this);
    m_chooseColor = [this](const QColor &initial) { return QColorDialog::getColor(initial, this); };
    ui->reDagBok->installEventFilter(this);
    ui->FontSize->setValue(int(qMax<qreal>(10, ui->reDagBok->font().pointSizeF())));

    connect(ui->reDagBok, &QTextEdit::currentCharFormatChanged, this, &HorseInformationPage::reDagBokSelectionChange);
    connect(ui->FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont &font) {
        if (FUpdating)
            return;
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

HorseInformationPage::~HorseInformationPage() { ui->reDagBok->removeEventFilter(this); }

void HorseInformationPage::loadMemo(QPlainTextEdit *edit, const QByteArray &bytes, QByteArray &loaded)
{
    // Text typed and not yet stored stays.
    if (m_loadedOnce && (bytes == loaded || edit->toPlainText() != MemoText(loaded)))
        return;
    edit->setPlainText(MemoText(bytes));
    edit->document()->setModified(false);
    loaded = bytes;
}

void HorseInformationPage::loadFromHorse()
{
    if (!m_horse)
        return;
    loadMemo(ui->meAvtegn, m_horse->AvtegnMemo, m_loadedAvtegn);
    loadMemo(ui->meKondisjon, m_horse->KondisjonMemo, m_loadedKondisjon);
    loadMemo(ui->meEierOpplysninger, m_horse->EierOpplysningerMemo, m_loadedEier);
    QTextDocument *diary = ui->reDagBok->document();
    if (!diary->isModified() && (!m_loadedOnce || m_horse->DiaryMemo != m_loadedDiary)) {
        const QSignalBlocker quiet(ui->reDagBok);
        LoadDiary(m_horse->DiaryMemo, *diary);
        m_loadedDiary = m_horse->DiaryMemo;
        if (diary->isEmpty())
            ui->reDagBok->setCurrentCharFormat(defaultDiaryFormat(ui->reDagBok->font()));
        diary->setModified(false);
    }
    m_loadedOnce = true;
}

void HorseInformationPage::storeMemo(QPlainTextEdit *edit, QByteArray &field, QByteArray &loaded)
{
    if (edit->toPlainText() == MemoText(loaded))
        return;
    loaded = MemoBytes(edit->toPlainText());
    SetStored(*m_horse, field, loaded);
    edit->document()->setModified(false);
}

void HorseInformationPage::storeIntoHorse()
{
    if (!m_horse)
        return;
    storeMemo(ui->meAvtegn, m_horse->AvtegnMemo, m_loadedAvtegn);
    storeMemo(ui->meKondisjon, m_horse->KondisjonMemo, m_loadedKondisjon);
    storeMemo(ui->meEierOpplysninger, m_horse->EierOpplysningerMemo, m_loadedEier);
    reDagBokExit();
}

void HorseInformationPage::reDagBokExit()
{
    QTextDocument *diary = ui->reDagBok->document();
    if (!m_horse || !diary->isModified())
        return;
    m_loadedDiary = DiaryBytes(*diary);
    diary->setModified(false);
    SetStored(*m_horse, m_horse->DiaryMemo, m_loadedDiary);
}

void HorseInformationPage::addToDiary(DiaryAddition addition)
{
    if (!m_horse)
        return;
    AddLinesAtDiaryTop(*ui->reDagBok->document(), DiaryAdditionLines(*m_horse, addition));
    reDagBokExit();
}

void HorseInformationPage::reDagBokSelectionChange(const QTextCharFormat &format)
{
    const QScopedValueRollback<bool> guard(FUpdating, true);
    ui->BoldButton->setChecked(format.fontWeight() >= QFont::Bold);
    ui->ItalicButton->setChecked(format.fontItalic());
    ui->UnderlineButton->setChecked(format.fontUnderline());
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
    const QColor colour = m_chooseColor ? m_chooseColor(ui->reDagBok->textColor()) : QColor();
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(colour);
    applyFormat(format);
}

void HorseInformationPage::btnPrintDiaryClick()
{
    if (!m_horse)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(DiaryPrintTitle(m_horse->Navn()));
    PrintHorseDocument(ui->reDagBok->document(), &printer, this, false);
}

void HorseInformationPage::btnClearDiaryClick()
{
    if (userMessages().question(ClearDiaryQuestion(), false) != UserMessages::Answer::Yes)
        return;
    ui->reDagBok->clear();
    ui->reDagBok->setCurrentCharFormat(defaultDiaryFormat(ui->reDagBok->font()));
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
    if (watched == ui->reDagBok && event->type() == QEvent::FocusOut)
        reDagBokExit();
    return QWidget::eventFilter(watched, event);
}

}  // namespace havrion

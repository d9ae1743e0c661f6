// The stable window's meal times, its diary and its feeding page.

#include "windows/stable/stallinfo.h"

#include <QApplication>
#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QTimer>

#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "ui_stallinfo.h"
#include "windows/common/reportview.h"

namespace havrion {

namespace {

// Moves the focus to the next meal's time on Enter (from the last meal to the first).
class MealEnterFilter : public QObject {
public:
    MealEnterFilter(QObject *parent, std::function<void(QObject *)> next) : QObject(parent), m_next(std::move(next)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_next(watched);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject *)> m_next;
};

}  // namespace

// ---- Meal times -----------------------------------------------------------------------------------

void TStallinfo::connectMealTimes()
{
    ui->otMealTimes->setColumnCount(2);
    ui->otMealTimes->verticalHeader()->hide();
    ui->otMealTimes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->otMealTimes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->otMealTimes->setSelectionMode(QAbstractItemView::NoSelection);
    connect(ui->nfNoMeals, &QSpinBox::valueChanged, this, &TStallinfo::nfNoMealsChange);
    // Entering and leaving the meal times: the whole group (count and table) counts.
    connect(qApp, &QApplication::focusChanged, this, &TStallinfo::focusChanged);
}

bool TStallinfo::insideMealTimes(const QWidget *widget) const
{
    return widget && (widget == ui->gbMealTimes || ui->gbMealTimes->isAncestorOf(widget));
}

void TStallinfo::focusChanged(QWidget *old, QWidget *now)
{
    if (!OS)
        return;
    const bool wasIn = insideMealTimes(old) || m_inMealTimes;
    const bool isIn = insideMealTimes(now);
    if (!wasIn && isIn)
        otMealTimesEnter();
    else if (wasIn && !isIn && now)
        otMealTimesExit();
}

void TStallinfo::otMealTimesEnter()
{
    if (m_inMealTimes || !OS)
        return;
    m_inMealTimes = true;
    HuskSFTider = OS->SFTider();
}

void TStallinfo::otMealTimesExit()
{
    if (!m_inMealTimes)
        return;
    syncMealTimes(false);
}

void TStallinfo::syncMealTimes(bool closing)
{
    m_inMealTimes = false;
    if (!OS)
        return;
    // Every entry compared: a swap of two times is a change, as is a new number of meals.
    HesteSynkKreves = HesteSynkKreves || MealTimesDiffer(HuskSFTider, OS->SFTider());
    HuskSFTider = OS->SFTider();
    if (!HesteSynkKreves || OS->AntallHester() == 0) {
        HesteSynkKreves = false;
        return;
    }
    HesteSynkKreves = false;
    bool horseWindowOpen = false;
    for (const THest *horse : OS->Hester())
        horseWindowOpen = horseWindowOpen || horse->frmHestChildAktiv();
    userMessages().information(MealTimesChangedMessage(horseWindowOpen));
    CopyMealTimesToHorses(*OS);
    fillMealTable();
    // With a horse window open the stable window closes (with its question), so the horse
    // windows are reopened over the new meals.
    if (horseWindowOpen && !closing)
        QTimer::singleShot(0, this, [this] { closeFrame(); });
}

void TStallinfo::fillMealTable()
{
    if (!OS)
        return;
    const int meals = std::max(0, OS->StallNoMeals());
    QTableWidget *table = ui->otMealTimes;
    const QSignalBlocker quiet(table);
    if (table->rowCount() != meals) {
        table->setRowCount(0);  // the cell editors go with their rows
        m_timeEdits.clear();
        table->setRowCount(meals);
        for (int r = 0; r < meals; ++r) {
            auto *number = new QTableWidgetItem(QString::number(r + 1));
            number->setTextAlignment(Qt::AlignCenter);
            number->setFlags(Qt::ItemIsEnabled);
            table->setItem(r, 0, number);
            auto *time = new QTimeEdit(table);
            time->setObjectName(QStringLiteral("otMealTimes_Hour%1").arg(r + 1));
            time->setDisplayFormat(QStringLiteral("HH:mm"));
            time->setAlignment(Qt::AlignCenter);
            time->setFrame(false);
            time->installEventFilter(new MealEnterFilter(time, [this](QObject *from) {
                const int row = int(m_timeEdits.indexOf(qobject_cast<QTimeEdit *>(from)));
                if (row < 0 || m_timeEdits.isEmpty())
                    return;
                m_timeEdits.at((row + 1) % m_timeEdits.size())->setFocus();
            }));
            connect(time, &QTimeEdit::timeChanged, this, [this, time](const QTime &t) {
                if (!FUpdating)
                    mealTimeEdited(int(m_timeEdits.indexOf(time)), t.msecsSinceStartOfDay() / 1000);
            });
            table->setCellWidget(r, 1, time);
            m_timeEdits.append(time);
        }
    }
    {
        const QScopedValueRollback<bool> updating(FUpdating, true);
        for (int r = 0; r < meals; ++r) {
            const int seconds = r < OS->SFTider().size() ? MealTimeSeconds(OS->SFTider().at(r)) : 0;
            m_timeEdits.at(r)->setTime(QTime(0, 0).addSecs(seconds));
        }
    }
    // The heading and at most five meals in view; more scroll.
    const int rowHeight = meals > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    const int header = table->horizontalHeader()->sizeHint().height();
    table->setFixedHeight(header + rowHeight * std::min(std::max(meals, 1), 5) + 2 * table->frameWidth() + 6);
    table->setVisible(meals > 0);
}

void TStallinfo::mealTimeEdited(int row, int seconds)
{
    if (!OS || row < 0)
        return;
    if (!m_inMealTimes)
        otMealTimesEnter();
    SetStallMealTime(*OS, row, seconds);
}

void TStallinfo::nfNoMealsChange(int value)
{
    if (!OS)
        return;
    if (!m_inMealTimes)
        otMealTimesEnter();
    if (SetStallMealCount(*OS, value))
        HesteSynkKreves = true;
    UpdateVisibleTabs();
    fillMealTable();
}

// ---- Diary ------------------------------------------------------------------------------------------

void TStallinfo::connectDiary()
{
    connect(ui->reDivOpplysninger, &QTextEdit::currentCharFormatChanged, this,
            [this] { reDivOpplysningerSelectionChange(); });
    auto apply = [this](const std::function<void(QTextCharFormat &)> &change) {
        if (FUpdating)
            return;
        QTextCharFormat format;
        change(format);
        ui->reDivOpplysninger->mergeCurrentCharFormat(format);
    };
    connect(ui->FontName, &QFontComboBox::currentFontChanged, this, [this, apply](const QFont &font) {
        apply([&](QTextCharFormat &f) { f.setFontFamilies({font.family()}); });
        if (!FUpdating)
            ui->reDivOpplysninger->setFocus();
    });
    connect(ui->FontSize, &QSpinBox::valueChanged, this,
            [apply](int size) { apply([&](QTextCharFormat &f) { f.setFontPointSize(size); }); });
    connect(ui->BoldButton, &QToolButton::toggled, this, [apply](bool down) {
        apply([&](QTextCharFormat &f) { f.setFontWeight(down ? QFont::Bold : QFont::Normal); });
    });
    connect(ui->ItalicButton, &QToolButton::toggled, this,
            [apply](bool down) { apply([&](QTextCharFormat &f) { f.setFontItalic(down); }); });
    connect(ui->UnderlineButton, &QToolButton::toggled, this,
            [apply](bool down) { apply([&](QTextCharFormat &f) { f.setFontUnderline(down); }); });
    connect(ui->btnColor, &QToolButton::clicked, this, [this, apply] {
        const QColor colour = QColorDialog::getColor(ui->reDivOpplysninger->textColor(), this);
        if (colour.isValid())
            apply([&](QTextCharFormat &f) { f.setForeground(colour); });
    });
    connect(ui->btnPrintDiary, &QToolButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(OS ? stableName() : QString());
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("printDialog"));
        if (dialog.exec() == QDialog::Accepted)
            ui->reDivOpplysninger->document()->print(&printer);
    });
}

void TStallinfo::reDivOpplysningerSelectionChange()
{
    const QScopedValueRollback<bool> updating(FUpdating, true);
    const QTextCharFormat format = ui->reDivOpplysninger->currentCharFormat();
    ui->BoldButton->setChecked(format.fontWeight() >= QFont::Bold);
    ui->ItalicButton->setChecked(format.fontItalic());
    ui->UnderlineButton->setChecked(format.fontUnderline());
    const QFont font = format.font();
    if (font.pointSize() > 0)
        ui->FontSize->setValue(font.pointSize());
    ui->FontName->setCurrentFont(font);
}

// ---- Feeding page -------------------------------------------------------------------------------------

void TStallinfo::connectFeeding()
{
    connect(ui->btnStableFeedReq, &QPushButton::clicked, this, [this] { showFeedingReport(1); });
    connect(ui->btnStableMealChart, &QPushButton::clicked, this, [this] { showFeedingReport(2); });
    connect(ui->btnHorseRations_Summary, &QPushButton::clicked, this, [this] { showFeedingReport(3); });
    connectOutputs("tsForing", ui->wbStableFeedUse, [this] { return ReportInwbStableFeedUse; }, false);
}

void TStallinfo::updateFeedingCaption()
{
    if (OS)
        ui->grbStallForing->setTitle(StableFeedingCaption(*OS, CurrencySymbol(preferencesOrDefaults().GSpraakNr)));
}

void TStallinfo::enterFeedingPage()
{
    if (!OS)
        return;
    OS->BeregnStallensForbehov();
    updateFeedingCaption();
    ui->btnStableMealChart->setVisible(OS->StableMealChartEnabled());
    showFeedingReport(1);
}

void TStallinfo::showFeedingReport(int which)
{
    ReportInwbStableFeedUse = which;
    showStableReport(which, ui->wbStableFeedUse);
    ui->btnStableFeedReq->setEnabled(which != 1);
    ui->btnStableMealChart->setEnabled(which != 2);
    ui->btnHorseRations_Summary->setEnabled(which != 3);
    updateFeedingCaption();
}

}  // namespace havrion

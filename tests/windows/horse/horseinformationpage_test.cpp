/*
 * Drives the information page of a horse's window through its own controls and then checks what
 * the THest object has taken from them. The tests begin with openPage, which sets m_window; diary
 * and diaryLines look their controls up through that pointer, so they work only after it. Text
 * enters by keystrokes, by setting it directly or by button clicks, and reaches the horse when the
 * focus moves to another control. The results are read back from m_horse, with the diary memo
 * loaded into a separate document first, so that the stored form is tested and not just the
 * screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "horses/hest.h"
#include "horses/hesttekster.h"
#include "horses/horseinformation.h"
#include "platform/rtf.h"
#include "windows/horse/horseinformationpage.h"
#include "windows/support/windowpages.h"

namespace havrion::test {
namespace {

// m_horse is found anew in SetUp for each test, while m_window stays null until openPage has run.
class InformationPageTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_horse = world().horse(QStringLiteral("Blesen"));
        ASSERT_NE(m_horse, nullptr);
    }
    TfrmHorseInfo *openPage()
    {
        m_window = horseWindowPage(*m_env, "tsHesteOpplysninger");
        if (m_window) {
            // The fields hand over their text on losing focus, and Qt delivers focus events only
            // within an active window. Without these two calls setFocus would change nothing that
            // the page can notice.
            QApplication::setActiveWindow(&mainWindow());
            m_window->activateWindow();
        }
        return m_window;
    }
    QTextEdit *diary() const { return control<QTextEdit>(m_window, "reDagBok"); }
    QStringList diaryLines() const
    {
        QStringList out;
        // A QTextDocument has at least one block, so an empty diary gives a list with one empty
        // string, not an empty list.
        for (QTextBlock b = diary()->document()->begin(); b.isValid(); b = b.next())
            out << b.text();
        return out;
    }
    // Types into the edit and moves on to the next field, as the user does.
    void typeAndLeave(QLineEdit *edit, const QString &text, QWidget *next)
    {
        edit->setFocus(Qt::OtherFocusReason);
        // With the old text selected, the first key replaces it. An empty text sends no key at all
        // and would leave the old content standing, which is why the empty UELN case clears the
        // field itself.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    THest *m_horse = nullptr;
    TfrmHorseInfo *m_window = nullptr;
};

TEST_F(InformationPageTest, TheLabelsHaveTheirTexts)
{
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(control<QLabel>(m_window, "lblRegNrUELN")->text(),
              QStringLiteral("Reg. no.\n(Universeele paarden identificatienummer )"));
    EXPECT_EQ(control<QLabel>(m_window, "lblInn")->text(), QStringLiteral("Toegevoegd aan stal"));
    EXPECT_EQ(control<QSpinBox>(m_window, "FontSize")->value(), 10);
}

TEST_F(InformationPageTest, TheUelnIsCheckedWhenTheFieldIsLeft)
{
    ASSERT_NE(openPage(), nullptr);
    auto *ueln = control<QLineEdit>(m_window, "edUELN");
    auto *father = control<QLineEdit>(m_window, "eFar");
    ASSERT_TRUE(ueln->isVisible());
    // A filled number must have 15 characters: 14 fives give the error text, 15 fives give none.
    // An empty field is accepted as well, since a horse may have no number.
    const struct {
        int length;
        bool refused;
    } cases[] = {{14, true}, {15, false}, {0, false}};
    for (const auto &c : cases) {
        // The messages add up over the rounds, so they are emptied here to let the comparison
        // below see this round's error alone.
        messages().records.clear();
        const QString text(c.length, QLatin1Char('5'));
        if (text.isEmpty()) {
            ueln->setFocus(Qt::OtherFocusReason);
            ueln->clear();
            father->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        } else {
            typeAndLeave(ueln, text, father);
        }
        EXPECT_EQ(messages().texts(QStringLiteral("error")),
                  c.refused ? QStringList{UelnProblemText(text)} : QStringList())
            << c.length;
        // The value is kept whatever the check says.
        EXPECT_EQ(ueln->text(), text) << c.length;
        QCoreApplication::processEvents();  // the window's refresh after the change
        EXPECT_EQ(m_horse->RegNr(), text) << c.length;
    }
}

// A field the user typed into and left reaches the horse at once, so a refresh that comes
// after (announced by the calculation, another window, the settings) shows it and does not
// put the stored text back over it.
TEST_F(InformationPageTest, ATypedFieldLeftSurvivesTheNextRefresh)
{
    ASSERT_NE(openPage(), nullptr);
    // The captureless lambdas convert to plain function pointers, so one loop can read a different
    // getter for each field. The next field must differ from the edited one, or no focus would be
    // lost.
    const struct {
        const char *edit;
        const char *next;
        QString typed;
        QString (*stored)(const THest &);
    } fields[] = {
        {"edUELN", "eFar", QStringLiteral("528003000123456"), [](const THest &h) { return h.RegNr(); }},
        {"eFar", "eMor", QStringLiteral("Jazz"), [](const THest &h) { return h.Father(); }},
        {"eMor", "eFar", QStringLiteral("Orchidee"), [](const THest &h) { return h.Mother(); }},
    };
    for (const auto &f : fields) {
        const QString &typed = f.typed;
        typeAndLeave(control<QLineEdit>(m_window, f.edit), typed, control<QLineEdit>(m_window, f.next));
        EXPECT_EQ(f.stored(*m_horse), typed) << f.edit;
        // An outside change: the window refreshes every control from the horse.
        m_horse->SetForPris(m_horse->ForPris() + 1);
        // Two passes, so that work queued during the first one is done as well before the field is
        // read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(control<QLineEdit>(m_window, f.edit)->text(), typed) << f.edit;
    }
}

TEST_F(InformationPageTest, NotesAndABoldColouredDiaryLineAreKeptByTheHorse)
{
    ASSERT_NE(openPage(), nullptr);
    // Each memo is filled and left as the user leaves it.
    for (const auto &[name, text] :
         {std::pair{"meAvtegn", QStringLiteral("Bles\nwitte sok")}, std::pair{"meKondisjon", QStringLiteral("Goed")}}) {
        auto *memo = control<QPlainTextEdit>(m_window, name);
        memo->setFocus(Qt::OtherFocusReason);
        // setPlainText replaces the content without any key press, so it is the focus change below
        // that marks the memo as finished by the user.
        memo->setPlainText(text);
        control<QLineEdit>(m_window, "eFar")->setFocus(Qt::TabFocusReason);
    }
    // A diary line typed bold and red.
    diary()->setFocus();
    // Nothing is selected here, so the button sets the format for the text typed next. The diary
    // has to have the focus before that, and the typing has to come after both buttons.
    click(m_window, "BoldButton");
    auto *page = m_window->findChild<HorseInformationPage *>();
    ASSERT_NE(page, nullptr);
    // The chooser is replaced by one that answers red at once; the real choice would wait for a
    // user.
    page->setColorChooser([](const QColor &) { return QColor(Qt::red); });
    click(m_window, "btnColor");
    QTest::keyClicks(diary(), QStringLiteral("Koorts"));
    control<QLineEdit>(m_window, "eFar")->setFocus(Qt::TabFocusReason);

    // The horse keeps memos with CRLF line ends and closes the last line too: "Bles\nwitte sok"
    // becomes "Bles\r\nwitte sok\r\n".
    EXPECT_EQ(m_horse->AvtegnMemo(), QByteArray("Bles\r\nwitte sok\r\n"));
    EXPECT_EQ(m_horse->KondisjonMemo(), QByteArray("Goed\r\n"));
    ASSERT_TRUE(isRtf(m_horse->DiaryMemo()));
    QTextDocument stored;
    ASSERT_TRUE(LoadDiary(m_horse->DiaryMemo(), stored));
    EXPECT_EQ(stored.toPlainText(), QStringLiteral("Koorts"));
    QTextCursor at(&stored);
    // charFormat describes the character before the cursor, so position 2 reads the first "o" of
    // "Koorts". Position 0 has no character before it.
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(at.charFormat().foreground().color(), QColor(Qt::red));
    // A checksum that differs from the one at the start is how the horse shows that it has been
    // changed.
    EXPECT_NE(m_horse->CheckSum(), m_horse->StartChecksum());
}

TEST_F(InformationPageTest, SelectingBoldTextPressesTheButtonAndReleasingItUnboldsTheSelectionOnly)
{
    ASSERT_NE(openPage(), nullptr);
    QTextCursor cursor(diary()->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("vet"), bold);
    cursor.insertText(QStringLiteral(" gewoon"), QTextCharFormat());
    QTextCursor select(diary()->document());
    // From 0 to 3 covers just "vet". The cursor ends behind the "t", whose bold format is what the
    // button has to show.
    select.setPosition(0);
    select.setPosition(3, QTextCursor::KeepAnchor);
    diary()->setTextCursor(select);
    auto *button = control<QToolButton>(m_window, "BoldButton");
    EXPECT_TRUE(button->isChecked());
    click(m_window, "BoldButton");
    EXPECT_FALSE(button->isChecked());
    QTextCursor at(diary()->document());
    at.setPosition(2);
    EXPECT_NE(at.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(InformationPageTest, TheRationAndTheHorseGoToTheTopOfTheDiary)
{
    ASSERT_NE(openPage(), nullptr);
    click(m_window, "btnAddHorseInfo");
    const QStringList info = diaryLines();
    ASSERT_GE(info.size(), 2);
    EXPECT_TRUE(info.first().contains(QStringLiteral("Blesen")));
    click(m_window, "btnAddRation");
    QStringList ration;
    // The expected lines come from the same routine for this horse, so the test does not depend on
    // the ration's wording.
    LeverHesteForStrenger(*m_horse, &ration);
    ASSERT_FALSE(ration.isEmpty());
    const QStringList lines = diaryLines();
    // The newest entry goes on top: the ration's lines first, then one blank line, and the horse
    // information added earlier below that.
    EXPECT_EQ(lines.mid(0, ration.size()), ration);
    EXPECT_EQ(lines.value(ration.size()), QString());
    // Stored at once: the horse holds the diary.
    QTextDocument stored;
    LoadDiary(m_horse->DiaryMemo(), stored);
    EXPECT_TRUE(stored.toPlainText().startsWith(ration.first()));

    // The definition page's button adds the horse's information.
    click(m_window, "btnAddToDiary");
    // The information now stands above the ration, so the first line is again the one seen after
    // the first button.
    EXPECT_EQ(diaryLines().first(), info.first());

    messages().answers.push_back(UserMessages::Answer::No);
    click(m_window, "btnClearDiary");
    EXPECT_FALSE(diary()->toPlainText().isEmpty());
    messages().answers.push_back(UserMessages::Answer::Yes);
    click(m_window, "btnClearDiary");
    // The question is asked on both clicks, and index 1 is the one answered with Yes. The No
    // before it had to leave the diary as it was.
    EXPECT_EQ(messages().texts(QStringLiteral("question")).value(1), ClearDiaryQuestion());
    EXPECT_TRUE(diary()->toPlainText().isEmpty());
    LoadDiary(m_horse->DiaryMemo(), stored);
    EXPECT_TRUE(stored.toPlainText().isEmpty());
}

}  // namespace
}  // namespace havrion::test

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QEventLoop>
#include <QTimer>

#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "platform/toolkittranslations.h"
#include "register/programstart.h"
#include "shell/closewhenfree.h"
#include "shell/messageboxes.h"
#include "shell/shelltexts.h"
#include "support/modalanswer.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageWords dutch;
        dutch.yes = QStringLiteral("Ja");
        dutch.no = QStringLiteral("Nee");
        dutch.cancel = QStringLiteral("Annuleer");
        dutch.ok = QStringLiteral("Oké");
        setLanguageWords(dutch);
    }
    void TearDown() override { setLanguageWords(LanguageWords()); }

    // Clicks the box's button with that text and records every button text and the box text.
    void clickOnNextBox(const QString &buttonText)
    {
        test::answerNextModal([this, buttonText](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            m_text = box->text();
            m_buttons.clear();
            QAbstractButton *target = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                m_buttons.append(b->text());
                if (b->text() == buttonText)
                    target = b;
            }
            if (target)
                target->click();
            else
                box->reject();
        });
    }

    MessageBoxes m_boxes;
    QString m_text;
    QStringList m_buttons;
};

struct QuestionCase {
    bool withCancel;
    const char *click;
    UserMessages::Answer expected;
};

class MessageBoxesQuestionTest : public MessageBoxesTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(MessageBoxesQuestionTest, ButtonsCarryTheLanguageWords)
{
    const QuestionCase c = GetParam();
    clickOnNextBox(QString::fromUtf8(c.click));
    EXPECT_EQ(m_boxes.question(QStringLiteral("Opslaan?\rNu"), c.withCancel), c.expected);
    EXPECT_EQ(m_text, QStringLiteral("Opslaan?\nNu"));
    QStringList expected{QStringLiteral("Ja"), QStringLiteral("Nee")};
    if (c.withCancel)
        expected.append(QStringLiteral("Annuleer"));
    m_buttons.sort();
    expected.sort();
    EXPECT_EQ(m_buttons, expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, MessageBoxesQuestionTest,
                         ::testing::Values(QuestionCase{true, "Ja", UserMessages::Answer::Yes},
                                           QuestionCase{true, "Nee", UserMessages::Answer::No},
                                           QuestionCase{true, "Annuleer", UserMessages::Answer::Cancel},
                                           QuestionCase{false, "Nee", UserMessages::Answer::No},
                                           // closing the box without a button: Cancel, or No without Cancel
                                           QuestionCase{true, "(close)", UserMessages::Answer::Cancel},
                                           QuestionCase{false, "(close)", UserMessages::Answer::No}));

TEST_F(MessageBoxesTest, InformationHasTheLanguagesOkButton)
{
    clickOnNextBox(QStringLiteral("Oké"));
    m_boxes.information(QStringLiteral("Klaar\r\nTwee"));
    EXPECT_EQ(m_text, QStringLiteral("Klaar\nTwee"));
    EXPECT_EQ(m_buttons, QStringList{QStringLiteral("Oké")});
    clickOnNextBox(QStringLiteral("Oké"));
    m_boxes.error(QStringLiteral("Fout"));
    EXPECT_EQ(m_buttons, QStringList{QStringLiteral("Oké")});
}

// A text that looks like markup (a horse named so) is shown as the characters it holds.
TEST_F(MessageBoxesTest, TextsAreShownAsPlainText)
{
    const QString name = QStringLiteral("<h1>Groot<img src=x>");
    QList<Qt::TextFormat> formats;
    QStringList shown;
    auto record = [&](QWidget *w) {
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->text().contains(name)) {
                formats.append(label->textFormat());
                shown.append(label->text());
            }
    };
    test::answerNextModal([&](QWidget *w) {
        record(w);
        qobject_cast<QMessageBox *>(w)->reject();
    });
    m_boxes.question(name + QStringLiteral(" opslaan?"), true);
    test::answerNextModal(
        [&](QWidget *w) {
            record(w);
            qobject_cast<QDialog *>(w)->reject();
        },
        QLatin1String(MessageBoxes::kInputBoxName));
    QString value;
    m_boxes.inputText(QStringLiteral("Naam"), name, value);
    ASSERT_EQ(formats.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(formats[i], Qt::PlainText);
        EXPECT_TRUE(shown[i].startsWith(name));
    }
}

// The start's list of 60 damaged files fits a small screen: the box shows the first lines,
// the whole list scrolls in the details, open from the start, and OK stays on the screen.
TEST_F(MessageBoxesTest, ALongListScrollsInsideABoxThatFitsTheScreen)
{
    QStringList files;
    for (int i = 1; i <= 60; ++i)
        files << QStringLiteral("/home/u/Havrion/save/Stal %1/Stal %1.hvs: Error reading").arg(i);
    int height = 0;
    QString details, boxText;
    bool okVisible = false;
    test::answerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        height = box->sizeHint().height();
        boxText = box->text();
        for (QTextEdit *edit : box->findChildren<QTextEdit *>())
            if (edit->isVisible())
                details = edit->toPlainText();
        okVisible = box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->isVisible();
        box->accept();
    });
    m_boxes.warning(files.join(QLatin1Char('\n')));
    EXPECT_LT(height, 700);
    EXPECT_EQ(details, files.join(QLatin1Char('\n')));
    EXPECT_TRUE(boxText.startsWith(files.first()));
    EXPECT_FALSE(boxText.contains(files.last()));
    EXPECT_TRUE(okVisible);
}

// A message that quotes a name of megabytes, or a file's whole contents, shows the name's
// beginning and end around an ellipsis, and at most so many lines; the box fits the screen.
TEST_F(MessageBoxesTest, AHugeTextIsCutToItsBeginningAndEnd)
{
    const QString name = QStringLiteral("/home/u/") + QString(2 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral("/lijst.hvf");
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << QStringLiteral("regel %1").arg(i);
    const QString text = QStringLiteral("Cannot read ") + name + QLatin1Char('\n') + many.join(QLatin1Char('\n'));
    int height = 0, width = 0;
    QString details, boxText;
    test::answerNextModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        height = box->sizeHint().height();
        width = box->sizeHint().width();
        boxText = box->text();
        for (QTextEdit *edit : box->findChildren<QTextEdit *>())
            details = edit->toPlainText();
        box->accept();
    });
    m_boxes.error(text);
    EXPECT_LE(height, 768);
    EXPECT_LE(width, 1366);
    const QStringList lines = details.split(QLatin1Char('\n'));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LE(lines.first().size(), MessageBoxes::kMaxWordChars + 12);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Cannot read /home/u/xxx")));
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("/lijst.hvf")));
    EXPECT_TRUE(lines.first().contains(QChar(0x2026)));
    EXPECT_LE(lines.size(), MessageBoxes::kMaxShownLines + 1);
    EXPECT_LE(boxText.size(), MessageBoxes::kMaxBoxLines * (MessageBoxes::kMaxLineChars + 1));
}

// A termination while a box of the running program is open closes that box as its Escape
// does; the close then runs at the program's own level, and the questions it asks show and
// take the user's answer, as ever.
TEST_F(MessageBoxesTest, ATerminationClosesTheOpenBoxAndTheCloseStillAsks)
{
    QEventLoop program;
    UserMessages::Answer first = UserMessages::Answer::Yes;
    UserMessages::Answer second = UserMessages::Answer::Cancel;
    bool closedInsideTheBox = true;
    test::answerNextModal([&](QWidget *) {
        CloseWhenFree([&] {
            closedInsideTheBox = QApplication::activeModalWidget() != nullptr;
            clickOnNextBox(QStringLiteral("Ja"));
            second = m_boxes.question(QStringLiteral("Stal A: Opslaan bijgewerkte informatie?"), true);
            program.quit();
        });
    });
    QTimer::singleShot(0, &program, [&] { first = m_boxes.question(QStringLiteral("Doorgaan?"), true); });
    QTimer::singleShot(60000, &program, [&] { program.quit(); });
    program.exec();
    EXPECT_EQ(first, UserMessages::Answer::Cancel);
    EXPECT_FALSE(closedInsideTheBox);
    EXPECT_EQ(m_text, QStringLiteral("Stal A: Opslaan bijgewerkte informatie?"));
    EXPECT_EQ(second, UserMessages::Answer::Yes);
}

TEST_F(MessageBoxesTest, InputBoxGivesTheTextOnOkOnly)
{
    QStringList buttons;
    auto answer = [&buttons](bool ok) {
        test::answerNextModal(
            [&buttons, ok](QWidget *w) {
                auto *dialog = qobject_cast<QInputDialog *>(w);
                ASSERT_NE(dialog, nullptr);
                buttons.clear();
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    buttons.append(b->text());
                dialog->setTextValue(QStringLiteral("Stal B"));
                ok ? dialog->accept() : dialog->reject();
            },
            QLatin1String(MessageBoxes::kInputBoxName));
    };
    QString value = QStringLiteral("Stal A");
    answer(true);
    EXPECT_TRUE(m_boxes.inputText(QStringLiteral("Naam"), QStringLiteral("Nieuwe naam"), value));
    EXPECT_EQ(value, QStringLiteral("Stal B"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Annuleer"), QStringLiteral("Oké")}));
    value = QStringLiteral("Stal A");
    answer(false);
    EXPECT_FALSE(m_boxes.inputText(QStringLiteral("Naam"), QStringLiteral("Nieuwe naam"), value));
    EXPECT_EQ(value, QStringLiteral("Stal A"));
}

// One language in a window: the program's texts are Dutch, and so are the toolkit's own
// buttons and dialogs after the start, in every locale (when Qt's translations are there).
class ToolkitLanguage : public ::testing::TestWithParam<const char *> {
protected:
    void TearDown() override
    {
        RemoveToolkitTranslations();
        setLanguageWords(LanguageWords());
        ResetShellState();
        // The national tables of the usual locale again.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
    }
};

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

TEST_P(ToolkitLanguage, AQuestionBoxAndAFileDialogSpeakDutch)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_nl.qm")))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    test::ScriptedMessages messages;
    ASSERT_TRUE(BeginProgramStart(QLocale(QLatin1String(GetParam())), messages));

    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(withoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(withoutMnemonic(box.button(QMessageBox::No)->text()), QStringLiteral("Nee"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(withoutMnemonic(buttons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Openen"));
    // The program's own boxes say the same.
    EXPECT_EQ(languageWords().yes, QStringLiteral("Ja"));
    EXPECT_EQ(languageWords().no, QStringLiteral("Nee"));
    EXPECT_EQ(CloseScreenCaption(), QStringLiteral("Sluit scherm"));
}

INSTANTIATE_TEST_SUITE_P(Locales, ToolkitLanguage, ::testing::Values("nl_NL", "en_GB", "C"));

// In a shop the customers get no file dialog (it deletes and renames files): the box says so
// and no dialog shows; the staff get one.
TEST(MessageBoxesShop, ACustomerGetsNoFileDialog)
{
    MessageBoxes boxes;
    SetShopMode(true);
    QString said;
    test::answerNextModal([&said](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        said = box->text();
        box->accept();
    });
    EXPECT_TRUE(boxes.openFileName(QStringLiteral("Open"), QDir::tempPath(), QString()).isEmpty());
    EXPECT_EQ(said, shelltexts::GeenBestandenInDeWinkel);
    SetShopMode(false);
}

}  // namespace
}  // namespace havrion

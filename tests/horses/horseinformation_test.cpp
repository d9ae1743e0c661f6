#include <gtest/gtest.h>

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "horses/horseinformation.h"

namespace havrion {
namespace {

QStringList paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The character format of the first character of the text in the document.
QTextCharFormat formatOf(const QTextDocument &document, const QString &text)
{
    QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor at(const_cast<QTextDocument *>(&document));
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

TEST(HorseInformation, UelnLengthCheck)
{
    const struct {
        int length;
        UelnVerdict verdict;
        const char *text;
    } cases[] = {
        {0, UelnVerdict::Ok, ""},
        {1, UelnVerdict::TooShort, "Niet genoeg tekens \rHet UELN nummer moet hebben 15 characterts "},
        {14, UelnVerdict::TooShort, "Niet genoeg tekens \rHet UELN nummer moet hebben 15 characterts "},
        {15, UelnVerdict::Ok, ""},
        {16, UelnVerdict::TooLong, "Te veel tekens \rHet UELN nummer moet hebben 15 characterts "},
    };
    for (const auto &c : cases) {
        const QString ueln(c.length, QLatin1Char('7'));
        EXPECT_EQ(CheckUeln(ueln), c.verdict) << c.length;
        EXPECT_EQ(UelnProblemText(ueln), QString::fromUtf8(c.text)) << c.length;
    }
}

TEST(HorseInformation, MemosKeepTheirLinesInTheSystemCodePage)
{
    const QString text = QStringLiteral("Bles en sokken\nlinks achter wit \u00e9\u00e9n");
    const QByteArray bytes = MemoBytes(text);
    EXPECT_EQ(bytes, QByteArray("Bles en sokken\r\nlinks achter wit \xe9\xe9n\r\n"));
    EXPECT_EQ(MemoText(bytes), text);
    EXPECT_TRUE(MemoBytes(QString()).isEmpty());
    EXPECT_EQ(MemoText(QByteArray()), QString());
    // A memo kept as an RTF document shows its text.
    EXPECT_EQ(MemoText(QByteArray("{\\rtf1\\ansi {\\b Vos}\\par}")), QStringLiteral("Vos"));
}

TEST(HorseInformation, TheDiaryKeepsBoldItalicUnderlineSizeAndColourThroughItsBytes)
{
    QTextDocument diary;
    QTextCursor cursor(&diary);
    QTextCharFormat plain;
    cursor.insertText(QStringLiteral("Gewone tekst "), plain);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("vet"), bold);
    cursor.insertText(QStringLiteral(" en "), plain);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    red.setFontItalic(true);
    red.setFontUnderline(true);
    red.setFontPointSize(14);
    cursor.insertText(QStringLiteral("rood"), red);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("tweede regel"), plain);

    const QByteArray bytes = DiaryBytes(diary);
    ASSERT_FALSE(bytes.isEmpty());
    QTextDocument reopened;
    ASSERT_TRUE(LoadDiary(bytes, reopened));
    EXPECT_FALSE(reopened.isModified());
    EXPECT_EQ(paragraphs(reopened),
              (QStringList{QStringLiteral("Gewone tekst vet en rood"), QStringLiteral("tweede regel")}));
    EXPECT_EQ(formatOf(reopened, QStringLiteral("vet")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(reopened, QStringLiteral("Gewone")).fontWeight(), QFont::Bold);
    const QTextCharFormat again = formatOf(reopened, QStringLiteral("rood"));
    EXPECT_EQ(again.foreground().color(), QColor(200, 0, 0));
    EXPECT_TRUE(again.fontItalic());
    EXPECT_TRUE(again.fontUnderline());
    EXPECT_EQ(again.fontPointSize(), 14);
    EXPECT_FALSE(formatOf(reopened, QStringLiteral("tweede")).fontItalic());
    // The reopened diary writes the same bytes again.
    EXPECT_EQ(DiaryBytes(reopened), bytes);
}

TEST(HorseInformation, AddedLinesGoToTheTopEachBlockFollowedByAnEmptyLine)
{
    QTextDocument diary;
    QTextCursor cursor(&diary);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("oud"), bold);
    diary.setModified(false);

    AddLinesAtDiaryTop(diary, {QStringLiteral("Rantsoen 1"), QStringLiteral("4 kg hooi")});
    AddLinesAtDiaryTop(diary, {QStringLiteral("Rantsoen 2")});
    EXPECT_TRUE(diary.isModified());
    EXPECT_EQ(paragraphs(diary), (QStringList{QStringLiteral("Rantsoen 2"), QString(), QStringLiteral("Rantsoen 1"),
                                              QStringLiteral("4 kg hooi"), QString(), QStringLiteral("oud")}));
    // The added lines do not take the format of the text they push down.
    EXPECT_NE(formatOf(diary, QStringLiteral("Rantsoen 1")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(diary, QStringLiteral("oud")).fontWeight(), QFont::Bold);
}

TEST(HorseInformation, Texts)
{
    EXPECT_EQ(ClearDiaryQuestion(), QStringLiteral("Alle opgeslagen informatie wordt gewist\rDoorgaan ?"));
    EXPECT_EQ(DiaryPrintTitle(QStringLiteral("Bles")), QStringLiteral("Journaal: Bles"));
}

}  // namespace
}  // namespace havrion

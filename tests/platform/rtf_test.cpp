/*
 * Checks an RTF reader and writer that work on a QTextDocument. The reading tests parse bytes into
 * a document and compare its text, character formats and paragraph layout with expected tables;
 * the writing tests look at the bytes produced, and the round trips feed the writer's output back
 * to the reader. Reading that must succeed goes through read(), while the tests of refusals call
 * readRtf() directly. Look and ParagraphLook hold what is expected, and describe() puts text and
 * formats into one comparable line.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/rtf.h"

namespace havrion {

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

QStringList paragraphs(const QTextDocument &document)
{
    QStringList out;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

// The text with its line separators, "\n" between paragraphs.
QString rawText(const QTextDocument &document)
{
    // toPlainText() would turn no-break spaces into blanks and line separators into line feeds;
    // the raw text keeps them, so the tests can tell them apart.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(HAVRION_TEST_DATA_DIR "/rtf/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The character format of the first character of `text` in paragraph `block`.
QTextCharFormat formatAt(const QTextDocument &document, int block, const QString &text)
{
    const QTextBlock b = document.findBlockByNumber(block);
    const qsizetype at = b.text().indexOf(text);
    EXPECT_GE(at, 0) << "no \"" << text.toStdString() << "\" in paragraph " << block << ": \"" << b.text().toStdString()
                     << "\"";
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    // charFormat() describes the character before the cursor, hence the + 1: with the paragraph at
    // position 20 and the text at 3 the cursor goes to 24 and reports on character 23. A text that
    // was not found counts as at 0, so the lookup goes on after the failure is noted.
    cursor.setPosition(b.position() + int(std::max<qsizetype>(at, 0)) + 1);
    return cursor.charFormat();
}

QString family(const QTextCharFormat &f)
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    return families.isEmpty() ? QString() : families.first();
}

QColor colourOf(const QTextCharFormat &f, int property)
{
    // A missing brush and an explicit NoBrush both come out as an invalid colour, which equals the
    // default QColor of a Look that expects no colour.
    if (!f.hasProperty(property) || f.brushProperty(property).style() == Qt::NoBrush)
        return QColor();
    return f.brushProperty(property).color();
}

// What a reader of the diary sees of one character.
struct Look {
    // These four flags are compared also when false, so a plain Look() demands text that is not
    // bold, italic, underlined or struck out. Colours work the same way; the font name and size
    // are skipped unless set.
    bool isBold = false;
    bool isItalic = false;
    bool isUnderline = false;
    bool isStrike = false;
    QString familyName;     // empty: not checked
    double pointSize = 0;   // 0: not checked
    QColor colourValue;     // invalid: none
    QColor highlightValue;  // invalid: none

    // Returning the object itself lets the tables chain calls, as in Look().bold().points(11). The
    // reference points into the temporary, so the result has to be used or copied within the same
    // expression, as the table entries do.
    Look &bold()
    {
        isBold = true;
        return *this;
    }
    Look &italic()
    {
        isItalic = true;
        return *this;
    }
    Look &underline()
    {
        isUnderline = true;
        return *this;
    }
    Look &strike()
    {
        isStrike = true;
        return *this;
    }
    Look &family(const char *name)
    {
        familyName = QString::fromUtf8(name);
        return *this;
    }
    Look &points(double size)
    {
        pointSize = size;
        return *this;
    }
    Look &colour(const QColor &c)
    {
        colourValue = c;
        return *this;
    }
    Look &highlight(const QColor &c)
    {
        highlightValue = c;
        return *this;
    }
};

void expectLook(const QTextDocument &document, int block, const QString &text, const Look &look)
{
    SCOPED_TRACE(QStringLiteral("paragraph %1, \"%2\"").arg(block).arg(text).toStdString());
    const QTextCharFormat f = formatAt(document, block, text);
    EXPECT_EQ(f.fontWeight() >= QFont::Bold, look.isBold);
    EXPECT_EQ(f.fontItalic(), look.isItalic);
    EXPECT_EQ(f.fontUnderline(), look.isUnderline);
    EXPECT_EQ(f.fontStrikeOut(), look.isStrike);
    if (!look.familyName.isEmpty()) {
        EXPECT_EQ(family(f), look.familyName);
    }
    if (look.pointSize > 0) {
        EXPECT_DOUBLE_EQ(f.fontPointSize(), look.pointSize);
    }
    EXPECT_EQ(colourOf(f, QTextFormat::ForegroundBrush), look.colourValue);
    EXPECT_EQ(colourOf(f, QTextFormat::BackgroundBrush), look.highlightValue);
}

// Expected layout of the paragraph with number block, counted from 0. The indents are in the
// document's units, 15 twips each: \li720 is 720 / 15 = 48. A negative firstIndent with a positive
// leftIndent is a hanging first line.
struct ParagraphLook {
    int block;
    Qt::Alignment alignment;
    double firstIndent;
    double leftIndent;
};

void expectParagraph(const QTextDocument &document, const ParagraphLook &look)
{
    SCOPED_TRACE(QStringLiteral("paragraph %1").arg(look.block).toStdString());
    const QTextBlockFormat f = document.findBlockByNumber(look.block).blockFormat();
    EXPECT_EQ(f.alignment() & Qt::AlignHorizontal_Mask, look.alignment);
    EXPECT_DOUBLE_EQ(f.textIndent(), look.firstIndent);
    EXPECT_DOUBLE_EQ(f.leftMargin(), look.leftIndent);
}

// Reads the bytes and expects success with an empty error. A failure is noted without ending the
// test, so the comparisons that follow still run on whatever the document holds. The returned
// pointer is the caller's own document.
QTextDocument *read(const QByteArray &bytes, QTextDocument &document)
{
    const Outcome result = readRtf(bytes, document);
    EXPECT_TRUE(result.ok()) << result.error().toStdString();
    EXPECT_TRUE(result.error().isEmpty());
    return &document;
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

}  // namespace

// ---------------------------------------------------------------------------
// Files as three common editors write them

struct EditorFile {
    const char *name;
    QStringList paragraphs;
    // The key is a paragraph number and a text in it; formatAt() looks at the first character of
    // the first match, so the text must not occur earlier in the same paragraph.
    std::vector<std::pair<std::pair<int, QString>, Look>> looks;
    std::vector<ParagraphLook> paragraphLooks;
};

// GoogleTest finds PrintTo through the namespace of its argument and uses it to show the
// parameter; without it a failure would print the raw bytes of the struct.
void PrintTo(const EditorFile &file, std::ostream *os) { *os << file.name; }

class RtfEditorFile : public ::testing::TestWithParam<EditorFile> {};

TEST_P(RtfEditorFile, ReadsTextAndFormats)
{
    const EditorFile &file = GetParam();
    QTextDocument document;
    read(fixture(file.name), document);
    EXPECT_EQ(paragraphs(document), file.paragraphs);
    for (const auto &[where, look] : file.looks)
        expectLook(document, where.first, where.second, look);
    for (const ParagraphLook &look : file.paragraphLooks)
        expectParagraph(document, look);
}

// The indents come from twips divided by 15: -283 / 15.0 is about -18.87. U+2028 inside an entry
// is a line break within one paragraph, so "Uitvullen" and "tweede regel" together are paragraph
// 5.
INSTANTIATE_TEST_SUITE_P(
    Editors, RtfEditorFile,
    ::testing::Values(EditorFile{"wordpad.rtf",
                                 {u8("Rantsoen 12-3-2026"), u8("Hooi 6 kg, haver 1,5 kg\t2"),
                                  u8("Let op: héél weinig € №"), u8("Midden"), u8("weg en blauw"),
                                  u8("Uitvullen\u2028tweede regel")},
                                 {{{0, "Rantsoen"}, Look().bold().family("Calibri").points(11)},
                                  {{1, "Hooi"}, Look().italic().family("Calibri")},
                                  {{1, "6 kg"}, Look().points(11)},
                                  {{1, "haver"}, Look().underline()},
                                  {{1, "1,5"}, Look()},
                                  {{2, "Let op"}, Look().colour(kRed)},
                                  {{2, u8("héél")}, Look()},
                                  {{3, "Midden"}, Look().family("Courier New").points(14)},
                                  {{4, "weg"}, Look().strike().family("Calibri")},
                                  {{4, "blauw"}, Look().highlight(kBlue)}},
                                 {{0, Qt::AlignLeft, 0, 0},
                                  {3, Qt::AlignHCenter, 0, 0},
                                  {4, Qt::AlignLeft, 0, 48},
                                  {5, Qt::AlignJustify, -24, 48}}},
                      EditorFile{"libreoffice.rtf",
                                 {u8("Voer voor Blåsen rood en weg en geel"), u8("Rechts € 10"), u8("LinkПример")},
                                 {{{0, "Voer"}, Look().bold().family("Liberation Serif").points(12)},
                                  {{0, "voor"}, Look().family("Liberation Serif")},
                                  {{0, "rood"}, Look().colour(kRed)},
                                  {{0, "weg"}, Look().strike()},
                                  {{0, "geel"}, Look().highlight(kYellow)},
                                  {{1, "Rechts"}, Look().italic().points(16)},
                                  {{2, "Link"}, Look().underline().family("Liberation Sans")},
                                  {{2, u8("Пример")}, Look().family("Noto Sans")}},
                                 {{0, Qt::AlignLeft, 0, 0}, {1, Qt::AlignRight, -283 / 15.0, 48}}},
                      EditorFile{"textedit.rtf",
                                 {u8("Dagboek van Blåsen"), QString(), u8("Ontworming op 3 maart € 12"),
                                  u8("café {ok} \\ \U0001F40E")},
                                 {{{0, "Dagboek"}, Look().family("Helvetica").points(12)},
                                  {{2, "Ontworming"}, Look().bold().family("Helvetica-Bold").colour(kBlue)},
                                  {{2, "op 3"}, Look().family("Helvetica")},
                                  {{3, "caf"}, Look().family("Menlo-Regular").points(11)}},
                                 {{0, Qt::AlignLeft, 0, 0}, {2, Qt::AlignHCenter, 0, 0}, {3, Qt::AlignLeft, 0, 0}}}),
    [](const ::testing::TestParamInfo<EditorFile> &info) {
        // Test names may hold letters, digits and underscores but no dot, so "wordpad.rtf" becomes
        // "wordpad".
        return QString::fromLatin1(info.param.name).section(u'.', 0, 0).toStdString();
    });

// ---------------------------------------------------------------------------
// Characters

struct TextCase {
    const char *rtf;
    const char *text;  // UTF-8; paragraphs separated by "\n"
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.rtf; }

class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, ReadsTheText)
{
    QTextDocument document;
    read(QByteArray(GetParam().rtf), document);
    EXPECT_EQ(rawText(document), u8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Characters, RtfReaderText,
    ::testing::Values(
        // code page bytes and Unicode with its fallback
        TextCase{R"({\rtf1\ansi h\'e9\'E9l \'80\'93x\'94})", "héél €“x”"},
        TextCase{R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", "При"},
        TextCase{R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1\fcharset238 Arial CE;}}\f1 \'8a\'e8\f0 \'8a})", "ŠčŠ"},
        TextCase{R"({\rtf1\uc1\u8364?x})", "€x"}, TextCase{R"({\rtf1\u8364\'80x})", "€x"},
        TextCase{R"({\rtf1\uc0\u8364 x})", "€x"}, TextCase{R"({\rtf1\uc2\u8364\'80\'80x})", "€x"},
        TextCase{R"({\rtf1\uc2\u8364 ab})", "€"}, TextCase{R"({\rtf1{\uc3\u8364 ab}c})", "€c"},
        TextCase{R"({\rtf1\u-10179?\u-8704?})", "\U0001F600"}, TextCase{R"({\rtf1\u937 ?\u1046?})", "ΩЖ"},
        // symbols and special characters
        TextCase{R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"}, TextCase{R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        TextCase{R"({\rtf1 a\tab b\line c})", "a\tb\u2028c"},
        TextCase{R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote \emdash\endash\bullet})", "‘a’ “b”—–•"},
        // paragraphs: the mark of the last paragraph adds none, others do
        TextCase{R"({\rtf1 a\par b\par})", "a\nb"}, TextCase{R"({\rtf1 a\par b})", "a\nb"},
        TextCase{R"({\rtf1 a\par\par b\par\par})", "a\n\nb\n"}, TextCase{R"({\rtf1 a\sect b\page c\par})", "a\nb\nc"},
        TextCase{"{\\rtf1 a\\\r\nb\\\nc}", "a\nb\nc"}, TextCase{"{\\rtf1 a\r\nb\nc\rd}", "abcd"},
        TextCase{R"({\rtf1 })", ""},
        // a space after a control word belongs to the word, the next one is text
        TextCase{R"({\rtf1\b  vet\b0  niet})", " vet niet"}, TextCase{R"({\rtf1\fs24-5 a})", "-5 a"},
        // skipped destinations and groups
        TextCase{R"({\rtf1{\*\unknown geheim}{\*\generator Riched20;}zichtbaar})", "zichtbaar"},
        TextCase{R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title titel}}{\pict\pngblip 89504e47}tekst})", "tekst"},
        TextCase{R"({\rtf1{\header kop}{\footer voet}{\footnote noot}romp})", "romp"},
        TextCase{R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})", "link"},
        TextCase{R"({\rtf1\bin4 {}\xa})", "a"}, TextCase{R"({\rtf1 {\v verborgen}zichtbaar})", "zichtbaar"},
        // unknown control words are ignored, the text around them stays
        TextCase{R"({\rtf1\foo12 a\bar-7 b{\qux c}})", "abc"}));

// ---------------------------------------------------------------------------
// Formats at their borders

namespace {

// The flags of a character format: b i u s, R for a foreground colour, H for a highlight
// and "@size" when the size is not 12 points.
QString flags(const QTextCharFormat &f)
{
    QString out;
    if (f.fontWeight() >= QFont::Bold)
        out += u'b';
    if (f.fontItalic())
        out += u'i';
    if (f.fontUnderline())
        out += u'u';
    if (f.fontStrikeOut())
        out += u's';
    if (colourOf(f, QTextFormat::ForegroundBrush).isValid())
        out += u'R';
    if (colourOf(f, QTextFormat::BackgroundBrush).isValid())
        out += u'H';
    // Twelve points is the RTF default (\fs24, in half points) and is left out; \fs40 gives "@20".
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() != 12)
        out += u'@' + QString::number(f.fontPointSize());
    return out;
}

// The document as "plain<flags>formatted</>", paragraphs separated by "|"; an empty
// paragraph shows the flags of its own character format as "(flags)". Characters with
// the same flags are one stretch however the document splits them.
QString describe(const QTextDocument &document)
{
    QStringList blocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) {
            const QString f = flags(b.charFormat());
            blocks << (f.isEmpty() ? QString() : u'(' + f + u')');
            continue;
        }
        QString out;
        QString open;  // flags of the stretch being written
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString f = flags(it.fragment().charFormat());
            // A change of flags closes the open stretch before the new one starts, so stretches
            // stand side by side and are not nested, as in <b@20>c</><b@10>d</>.
            if (f != open) {
                if (!open.isEmpty())
                    out += QLatin1String("</>");
                if (!f.isEmpty())
                    out += u'<' + f + u'>';
                open = f;
            }
            out += it.fragment().text();
        }
        if (!open.isEmpty())
            out += QLatin1String("</>");
        blocks << out;
    }
    return blocks.join(u'|');
}

}  // namespace

class RtfReaderFormats : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderFormats, EveryCharacterHasItsFormat)
{
    QTextDocument document;
    read(QByteArray(GetParam().rtf), document);
    EXPECT_EQ(describe(document), u8(GetParam().text));
}

// An empty paragraph shows the format in force at the \par that ends it: in \fs40
// a\par\par\fs20\par\fs30\par b the three empty ones get 20, 10 and 15 points, half of 40, 20 and
// 30. The colour table starts with an empty entry, so \cf1 is the red one and \cf0 goes back to no
// colour. In a{\b b}c the closing brace restores the format from before the group.
INSTANTIATE_TEST_SUITE_P(
    Borders, RtfReaderFormats,
    ::testing::Values(
        // a format for one run, at the start, in the middle and at the end
        TextCase{R"({\rtf1 a{\b b}c})", "a<b>b</>c"}, TextCase{R"({\rtf1{\i x}y{\i z}})", "<i>x</>y<i>z</>"},
        TextCase{R"({\rtf1{\colortbl;\red255\green0\blue0;}a\cf1 b\highlight1 c\cf0\highlight0 d})",
                 "a<R>b</><RH>c</>d"},
        // formats changing at and across paragraph ends
        TextCase{R"({\rtf1\b a\b0 b\par c\b d\par\i e})", "<b>a</>b|c<b>d</>|<bi>e</>"},
        TextCase{R"({\rtf1\ul a\par b\ulnone c})", "<u>a</>|<u>b</>c"},
        TextCase{R"({\rtf1 a\par{\strike b\par}c})", "a|<s>b</>|c"},
        // most of the text in another format than the default
        TextCase{R"({\rtf1\b\fs40 a\par b\par c\fs20 d})", "<b@20>a</>|<b@20>b</>|<b@20>c</><b@10>d</>"},
        TextCase{R"({\rtf1\i a\par\i0 b\par\i c\par d})", "<i>a</>|b|<i>c</>|<i>d</>"},
        // empty paragraphs keep the size in force when they start
        TextCase{R"({\rtf1\fs40 a\par\par\fs20\par\fs30\par b})", "<@20>a</>|(@20)|(@10)|(@15)|<@15>b</>"},
        TextCase{R"({\rtf1\par\b\par a})", "|(b)|<b>a</>"},
        // Unicode with its fallback at a format border
        TextCase{R"({\rtf1\uc1 a\b\u8364?\b0 b})", "a<b>\u20AC</>b"},
        TextCase{R"({\rtf1 a{\i\uc2\u8364\'80\'80}x})", "a<i>\u20AC</>x"},
        TextCase{R"({\rtf1{\ul\u8364?}\u8364?{\ul\u8364?}})", "<u>\u20AC</>\u20AC<u>\u20AC</>"},
        // empty groups change nothing
        TextCase{R"({\rtf1 a{}b{\b}c{{}}d{\i}})", "abcd"}, TextCase{R"({\rtf1 a{\par}b{}\par{}})", "a|b"},
        TextCase{R"({\rtf1{}{\b}})", ""}));

// Paragraph properties in stretches: each paragraph keeps its own where a stretch of equal
// ones starts and ends, the last one also when no "\par" ends it.
TEST(RtfReader, ParagraphStretchesKeepTheirBorders)
{
    QTextDocument document;
    read(R"({\rtf1\qc a\par b\par\pard c\par\qc d\par\li720 e\par f\par\pard\par\qr g})", document);
    EXPECT_EQ(paragraphs(document), QStringList({"a", "b", "c", "d", "e", "f", "", "g"}));
    const ParagraphLook looks[] = {
        {0, Qt::AlignHCenter, 0, 0}, {1, Qt::AlignHCenter, 0, 0},  {2, Qt::AlignLeft, 0, 0},
        {3, Qt::AlignHCenter, 0, 0}, {4, Qt::AlignHCenter, 0, 48}, {5, Qt::AlignHCenter, 0, 48},
        {6, Qt::AlignLeft, 0, 0},    {7, Qt::AlignRight, 0, 0},
    };
    for (const ParagraphLook &look : looks)
        expectParagraph(document, look);
}

// ---------------------------------------------------------------------------
// Broken RTF and plain text

// A paragraph takes the paragraph properties in force at its "\par", whether they were
// given before its text, within it or after it, empty paragraphs included; a "\pard"
// returns the next one to the defaults.
TEST(RtfReader, ParagraphsTakeThePropertiesInForceAtTheirEnd)
{
    QTextDocument document;
    // In the second paragraph \ql comes after some text and still sets the whole paragraph to the
    // left, while \li1440 goes on as 1440 / 15 = 96. The \qj before the empty paragraph 5 also
    // holds for "last", which adds \li720 = 48. The blank after \ql belongs to the control word,
    // hence "centredleft".
    read(R"({\rtf1 \qc\li1440 centred\par still centred\ql left at the end\par )"
         R"(\pard\par \qr\fi-720 right\par\pard plain\par\qj\par \li720 last\par})",
         document);
    EXPECT_EQ(paragraphs(document),
              QStringList({"centred", "still centredleft at the end", "", "right", "plain", "", "last"}));
    const ParagraphLook looks[] = {
        {0, Qt::AlignHCenter, 0, 96}, {1, Qt::AlignLeft, 0, 96}, {2, Qt::AlignLeft, 0, 0},
        {3, Qt::AlignRight, -48, 0},  {4, Qt::AlignLeft, 0, 0},  {5, Qt::AlignJustify, 0, 0},
        {6, Qt::AlignJustify, 0, 48},
    };
    for (const ParagraphLook &look : looks)
        expectParagraph(document, look);
}

TEST(RtfReader, BrokenRtfIsReadAsFarAsItGoes)
{
    struct Case {
        QByteArray rtf;
        QString text;
    };
    const Case cases[] = {
        {R"({\rtf1 Hallo {\b vet)", "Hallo vet"},
        {R"({\rtf1 a}} b)", "a"},
        {R"({\rtf1 a}{\rtf1 b})", "a"},
        {R"({\rtf1 a\'zzb\'4)", "azzb4"},
        {R"({\rtf1 a\u)", "a"},
        {R"({\rtf1 a\uc999999999999999\u65 bcd})", "aA"},
        {R"({\rtf1 a\u99999999999 b})", "ab"},
        {R"({\rtf1 a\bin99999999)", "a"},
        {R"({\rtf1 a\bin-5 b})", "ab"},
        {R"({\rtf1 a\)", "a"},
        {R"({\rtf1 a\fs99999999999999 b\fs-4 c\li-99999999 d\cf99 e\highlight-1 f\f77 g})", "abcdefg"},
        {R"({\rtf1{\colortbl;\red999\green-4;;}{\fonttbl{\f;}{\f1}{\f2 ;}}a\cf1 b})", "ab"},
        {QByteArray("{\\rtf1 a\0b\x01"
                    "c}",
                    13),
         "abc"},
        {R"({\rtf1 abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x})",
         "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x"},
        {R"({\rtf1\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz x})", "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        QTextDocument document;
        read(c.rtf, document);
        EXPECT_EQ(rawText(document), c.text);
    }
}

TEST(RtfReader, RefusesDeepNestingWithAMessage)
{
    // Deep nesting is refused with the braces before \rtf1 as well as after it. The third entry is
    // the tight one: the outer group and kRtfMaxGroupDepth inner ones make one group more than the
    // constant.
    for (const QByteArray &bytes : {"{\\rtf1 " + QByteArray(100000, '{'), QByteArray(100000, '{') + "\\rtf1",
                                    "{\\rtf1 " + QByteArray(kRtfMaxGroupDepth, '{') + "a"}) {
        QTextDocument document;
        // The old text gives the last check its meaning: a refused read must leave the document
        // empty and not with its former contents.
        document.setPlainText(QStringLiteral("oud"));
        const Outcome result = readRtf(bytes, document);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error().contains(QLatin1String("genest"))) << result.error().toStdString();
        EXPECT_TRUE(document.isEmpty());
    }
}

TEST(RtfReader, ReadsNestingUpToTheLimit)
{
    // One below the constant: the outer group and depth - 1 inner ones are open at the deepest
    // point, and depth closing braces balance them.
    const int depth = kRtfMaxGroupDepth - 1;
    const QByteArray bytes = "{\\rtf1 " + QByteArray(depth - 1, '{') + "\\b diep" + QByteArray(depth, '}');
    QTextDocument document;
    read(bytes, document);
    EXPECT_EQ(rawText(document), QStringLiteral("diep"));
    expectLook(document, 0, QStringLiteral("diep"), Look().bold());
}

TEST(RtfReader, RefusesATooLargeFile)
{
    for (const QByteArray &head : {QByteArray("{\\rtf1 "), QByteArray("plain ")}) {
        QByteArray bytes = head;
        // The filler alone is as long as the limit, so the few bytes of head push the total over
        // it, by 7 for the RTF and by 6 for the plain text.
        bytes.append(QByteArray(kRtfMaxBytes, 'a'));
        QTextDocument document;
        const Outcome result = readRtf(bytes, document);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error().contains(QLatin1String("groter"))) << result.error().toStdString();
        EXPECT_TRUE(document.isEmpty());
    }
}

TEST(RtfReader, ReadsBytesThatAreNoRtfAsPlainText)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Bytes without a mark are taken as Windows-1252, so E9 is é and 80 is €. CRLF, CR and LF each
    // end a line once, and a final line end leaves an empty last paragraph, unlike a final \par in
    // RTF. NUL bytes are dropped. The mark is a literal of its own because the c of caf would
    // otherwise join the hex escape.
    const Case cases[] = {
        {"Hooi 6 kg\r\nhaver \xE9\xE9n \x80\r\n", u8("Hooi 6 kg\nhaver één €\n")},
        {"a\rb\nc", "a\nb\nc"},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         u8("café")},
        {"{\\rt nee}", "{\\rt nee}"},
        {"{\\b vet}", "{\\b vet}"},
        {"", ""},
        {QByteArray("a\0b\tc", 5), "ab\tc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_FALSE(isRtf(c.bytes));
        QTextDocument document;
        read(c.bytes, document);
        EXPECT_EQ(rawText(document), c.text);
    }
    EXPECT_TRUE(isRtf("\r\n {\\rtf1 a}"));
}

TEST(RtfReader, ReplacesTheDocumentWithoutUndoSteps)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("oud"));
    read("{\\rtf1 nieuw}", document);
    EXPECT_EQ(rawText(document), QStringLiteral("nieuw"));
    // Loading counts as the starting state: no step leads back to the old text and the document is
    // not marked as changed, yet undo stays switched on for later edits.
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_FALSE(document.isModified());
}

// ---------------------------------------------------------------------------
// Writer

TEST(RtfWriter, WritesSevenBitTextWithCodePageBytesAndUnicode)
{
    struct Case {
        QString text;
        QByteArray body;
    };
    const Case cases[] = {
        {u8("héél €"), "h\\'e9\\'e9l \\'80"},      {u8("Ω"), "\\u937?"},
        {u8("\U0001F40E"), "\\u-10179?\\u-9202?"}, {u8("a{b}c\\d"), "a\\{b\\}c\\\\d"},
        {u8("a\tb\u2028c"), "a\\tab b\\line c"},   {u8("1\u00A02\u00AD3\u20114"), "1\\~2\\-3\\_4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QTextDocument document;
        document.setPlainText(c.text);
        const QByteArray rtf = writeRtf(document);
        EXPECT_TRUE(rtf.contains(c.body)) << rtf.toStdString();
        // The cast matters where char is signed: a byte such as E9 would be negative and slip
        // under the limit.
        for (char b : rtf)
            ASSERT_LT(static_cast<unsigned char>(b), 0x80) << rtf.toStdString();
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    }
}

// A space must separate the control word from the text: without it "\b" and "12 kg" would run
// together as \b12, "-5" would become the word's parameter, and " blank" would lose its first
// blank as the separator.
TEST(RtfWriter, TextAfterAControlWordIsKeptApart)
{
    // digits, a minus or a blank right after a control word would change the word
    for (const char *text : {"12 kg", "-5", " blank", "x"}) {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QString::fromLatin1(text), bold);
        QTextDocument back;
        read(writeRtf(document), back);
        EXPECT_EQ(rawText(back), QString::fromLatin1(text));
        expectLook(back, 0, QString::fromLatin1(text).left(1), Look().bold());
    }
}

// ---------------------------------------------------------------------------
// Round trips QTextDocument -> RTF -> QTextDocument

struct FormatCase {
    const char *name;
    std::function<void(QTextCharFormat &)> apply;
    // Holds what must come back after the round trip. Parts left out of the Look, such as the font
    // in the Italic case, are not compared.
    Look look;
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.name; }

class RtfRoundTripFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RtfRoundTripFormat, KeepsTheFormat)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("DejaVu Sans")});
    plain.setFontPointSize(10);
    QTextCharFormat formatted = plain;
    GetParam().apply(formatted);
    cursor.insertText(QStringLiteral("voor "), plain);
    // The changed run lies between two plain ones, so a format that starts too early or ends too
    // late shows in the neighbours. The é at its end is written as an escape, which must not break
    // the run.
    cursor.insertText(u8("opgemaakt é"), formatted);
    cursor.insertText(QStringLiteral(" na"), plain);

    QTextDocument back;
    read(writeRtf(document), back);
    EXPECT_EQ(rawText(back), u8("voor opgemaakt é na"));
    expectLook(back, 0, QStringLiteral("voor"), Look().family("DejaVu Sans").points(10));
    expectLook(back, 0, QStringLiteral("opgemaakt"), GetParam().look);
    expectLook(back, 0, u8("é"), GetParam().look);
    expectLook(back, 0, QStringLiteral("na"), Look().family("DejaVu Sans").points(10));
}

// The size 15.5 uses the finest step RTF has: \fs counts half points, so it becomes \fs31. The
// last case sets everything at once, which would show settings that overwrite one another.
INSTANTIATE_TEST_SUITE_P(
    Formats, RtfRoundTripFormat,
    ::testing::Values(FormatCase{"Bold", [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); },
                                 Look().bold().points(10)},
                      FormatCase{"Italic", [](QTextCharFormat &f) { f.setFontItalic(true); }, Look().italic()},
                      FormatCase{"Underline", [](QTextCharFormat &f) { f.setFontUnderline(true); }, Look().underline()},
                      FormatCase{"Strike", [](QTextCharFormat &f) { f.setFontStrikeOut(true); }, Look().strike()},
                      FormatCase{"Font", [](QTextCharFormat &f) { f.setFontFamilies({QStringLiteral("Courier New")}); },
                                 Look().family("Courier New").points(10)},
                      FormatCase{"Size", [](QTextCharFormat &f) { f.setFontPointSize(15.5); },
                                 Look().family("DejaVu Sans").points(15.5)},
                      FormatCase{"Colour", [](QTextCharFormat &f) { f.setForeground(QColor(12, 34, 56)); },
                                 Look().colour(QColor(12, 34, 56))},
                      FormatCase{"Highlight", [](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); },
                                 Look().highlight(QColor(255, 255, 0))},
                      FormatCase{"All",
                                 [](QTextCharFormat &f) {
                                     f.setFontWeight(QFont::Bold);
                                     f.setFontItalic(true);
                                     f.setFontUnderline(true);
                                     f.setFontStrikeOut(true);
                                     f.setFontFamilies({QStringLiteral("Times New Roman")});
                                     f.setFontPointSize(20);
                                     f.setForeground(QColor(0, 128, 0));
                                     f.setBackground(QColor(0, 255, 255));
                                 },
                                 Look()
                                     .bold()
                                     .italic()
                                     .underline()
                                     .strike()
                                     .family("Times New Roman")
                                     .points(20)
                                     .colour(QColor(0, 128, 0))
                                     .highlight(QColor(0, 255, 255))}),
    [](const ::testing::TestParamInfo<FormatCase> &info) { return std::string(info.param.name); });

TEST(RtfRoundTrip, KeepsParagraphsAndTheirLayout)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    struct Paragraph {
        QString text;
        Qt::Alignment alignment;
        double first;
        double left;
    };
    // The indents are whole numbers of twips, so they can come back exactly: 20 * 15 = 300, 40 *
    // 15 = 600 and -24 * 15 = -360. The empty last paragraph has to be written so that it is not
    // lost on reading, where one final \par adds no paragraph.
    const Paragraph wanted[] = {
        {u8("Links"), Qt::AlignLeft, 0, 0},
        {u8("Midden"), Qt::AlignHCenter, 0, 0},
        {QString(), Qt::AlignLeft, 0, 0},
        {u8("Rechts"), Qt::AlignRight, 0, 0},
        {u8("Uitgevuld en ingesprongen"), Qt::AlignJustify, 20, 40},
        {u8("Hangend\u2028met tweede regel"), Qt::AlignLeft, -24, 48},
        {QString(), Qt::AlignLeft, 0, 0},
    };
    bool first = true;
    for (const Paragraph &p : wanted) {
        QTextBlockFormat f;
        if (p.alignment)
            f.setAlignment(p.alignment);
        f.setTextIndent(p.first);
        f.setLeftMargin(p.left);
        // A new document already has one empty block. Formatting that one and inserting blocks
        // from the second paragraph on keeps the block number equal to the index in wanted.
        if (first)
            cursor.setBlockFormat(f);
        else
            cursor.insertBlock(f);
        first = false;
        cursor.insertText(p.text);
    }

    QTextDocument back;
    read(writeRtf(document), back);
    // An assertion, since the loop uses the block number as index into wanted; an extra block
    // would read past the array.
    ASSERT_EQ(back.blockCount(), document.blockCount());
    for (int i = 0; i < back.blockCount(); ++i) {
        EXPECT_EQ(back.findBlockByNumber(i).text(), wanted[i].text) << i;
        expectParagraph(back, ParagraphLook{i, wanted[i].alignment, wanted[i].first, wanted[i].left});
    }
    // a second pass changes nothing
    EXPECT_EQ(writeRtf(back), writeRtf(document));
}

TEST(RtfRoundTrip, KeepsEveryCharacter)
{
    QString text;
    // Below 0x3000 a character fits in one char16_t, so the cast loses nothing; the two emoji
    // added afterwards cover surrogate pairs. The paragraph separator is left out because
    // rawText() would turn it into a line feed. Of 7F to 9F, the five codes kept are those without
    // a character in Windows-1252.
    for (char32_t c = 0x20; c < 0x3000; ++c)
        if (c != 0x2028 && c != 0x2029 &&
            !(c >= 0x7F && c < 0xA0 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D))
            text += QChar(char16_t(c));
    text += u8("\U0001F40E\U0001F600 \t end");
    QTextDocument document;
    document.setPlainText(text);
    QTextDocument back;
    read(writeRtf(document), back);
    EXPECT_EQ(rawText(back), text);
}

TEST(RtfRoundTrip, EditorFilesSurviveAWriteAndRead)
{
    for (const char *name : {"wordpad.rtf", "libreoffice.rtf", "textedit.rtf"}) {
        SCOPED_TRACE(name);
        QTextDocument first;
        read(fixture(name), first);
        QTextDocument second;
        read(writeRtf(first), second);
        EXPECT_EQ(paragraphs(second), paragraphs(first));
        // Comparing the two written files also covers the formats that paragraphs() does not see:
        // what the first reading kept must come out of the second writing byte for byte.
        EXPECT_EQ(writeRtf(second), writeRtf(first));
    }
}

}  // namespace havrion

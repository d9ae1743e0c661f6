#include <gtest/gtest.h>

#include <QDomDocument>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

#include "feeds_xml/xmlscanner.h"

using namespace havrion;

namespace {

// Root name, then per child of the root: name, its attributes x and y, and its text.
QStringList walkScanner(const QByteArray &xml, QString *error)
{
    XmlScanner scanner(xml, XmlScanner::Encoding::Utf8);
    QStringList out;
    if (scanner.readNextStartElement()) {
        out << QString::fromUtf8(scanner.name().toByteArray());
        while (scanner.readNextStartElement()) {
            const QString line = QString::fromUtf8(scanner.name().toByteArray()) + "|" + scanner.attribute("x") + "|" +
                                 scanner.internedAttribute("y") + "|";
            out << line + scanner.readElementText();
        }
        scanner.readNextStartElement();  // after the document element: only the end may follow
    }
    *error = scanner.errorString();
    return out;
}

QStringList walkDom(const QByteArray &xml)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
    QStringList out = {doc.documentElement().tagName()};
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        out << e.tagName() + "|" + e.attribute("x") + "|" + e.attribute("y") + "|" + e.text();
    return out;
}

bool streamReaderRejects(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError();
}

}  // namespace

TEST(XmlScanner, ReadsWhatADomParserReads)
{
    const QByteArray documents[] = {
        "<r><a x=\"1 &amp; 2\" y='q'>t&lt;&#65;&#x42;&gt;&quot;&apos;</a><b/><c>x<d>y</d>z<e/></c></r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE r>\r\n<r>\r\n  <a>1</a>\r\n</r>\r\n",
        "\xEF\xBB\xBF<r><a y=\"Analysed\">caf\xC3\xA9</a><a y=\"Analysed\">l1\r\nl2\rl3</a></r>",
        "<r><e><![CDATA[<raw> & ]]></e><!-- <no/> --><?pi <x/>?><f x=\"a&#10;b\tc\r\nd\">&#x1F600;</f></r>",
        "<r  ><a\nx = \"v\"\ty='w' >&amp;amp;</a  ><b></b></r >",
    };
    for (const QByteArray &xml : documents) {
        QString error;
        EXPECT_EQ(walkScanner(xml, &error), walkDom(xml)) << xml.toStdString();
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST(XmlScanner, MalformedDocumentsGiveAnErrorAndALine)
{
    const QByteArray documents[] = {
        "",
        "   ",
        "<r>",
        "<r></s>",
        "<r><a></r>",
        "<r a=1/>",
        "<r a='1' a='2'/>",
        "<r>&bogus;</r>",
        "<r>&amp</r>",
        "<r>&#0;</r>",
        "<r>&#xD800;</r>",
        "<r>&#99999999999;</r>",
        "<r/><s/>",
        "text<r/>",
        "<r x=\"<\"/>",
        "<r><!-- x</r>",
        "<1r/>",
        "<r><![CDATA[x</r>",
        "<r a=\"1\"b=\"2\"/>",
        "<r><a>\n\n<b></a></r>",
        "<r/>trailing",
        "<r><a x=\"unclosed></a></r>",
    };
    for (const QByteArray &xml : documents) {
        QString error;
        walkScanner(xml, &error);
        EXPECT_FALSE(error.isEmpty()) << xml.toStdString();
        EXPECT_TRUE(streamReaderRejects(xml)) << xml.toStdString();
    }
    // Entity declarations are not read at all.
    QString error;
    walkScanner("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>", &error);
    EXPECT_FALSE(error.isEmpty());

    XmlScanner scanner("<r>\n<a>\n\n<b></a></r>", XmlScanner::Encoding::Utf8);
    ASSERT_TRUE(scanner.readNextStartElement());
    ASSERT_TRUE(scanner.readNextStartElement());
    scanner.readElementText();
    EXPECT_TRUE(scanner.hasError());
    EXPECT_EQ(scanner.lineNumber(), 4);
}

TEST(XmlScanner, WindowsCodePageValues)
{
    XmlScanner scanner("<r><a x=\"\x80\xE9\">\x93q\x94</a></r>", XmlScanner::Encoding::Windows1252);
    ASSERT_TRUE(scanner.readNextStartElement());
    ASSERT_TRUE(scanner.readNextStartElement());
    EXPECT_EQ(scanner.attribute("x"), QStringLiteral("\u20ac\u00e9"));
    EXPECT_EQ(scanner.readElementText(), QStringLiteral("\u201cq\u201d"));
    EXPECT_FALSE(scanner.readNextStartElement());
    EXPECT_FALSE(scanner.hasError());
}

namespace {

// A document handed over a few bytes at a time, telling the size it is asked to tell
// (which need not be the truth).
class PieceSource final : public XmlSource {
public:
    PieceSource(QByteArray bytes, qsizetype piece, qsizetype hint = -1)
        : m_bytes(std::move(bytes)), m_piece(piece), m_hint(hint)
    {}
    qsizetype sizeHint() const override { return m_hint; }
    qsizetype read(char *buffer, qsizetype capacity) override
    {
        const qsizetype n = std::min({m_piece, capacity, m_bytes.size() - m_at});
        std::memcpy(buffer, m_bytes.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }

private:
    QByteArray m_bytes;
    qsizetype m_piece;
    qsizetype m_hint;
    qsizetype m_at = 0;
};

// Everything a reader reports on its way through a document: the elements of every level
// with their attributes and positions, the texts of the third level (read as plain text
// where the reader has it at hand), and the error with its line.
QStringList trace(XmlScanner &scanner)
{
    QStringList out;
    int depth = 0;
    for (int steps = 0; steps < 1000000; ++steps) {
        if (scanner.readNextStartElement()) {
            out << QStringLiteral("%1<%2 x=%3 y=%4 @%5")
                       .arg(depth)
                       .arg(QString::fromUtf8(scanner.name().toByteArray()), scanner.attribute("x"),
                            scanner.internedAttribute("y"))
                       .arg(scanner.position());
            QByteArrayView raw;
            if (depth >= 2 && scanner.readPlainElementText(raw))
                out << QStringLiteral("text ") + scanner.decode(raw);
            else if (depth >= 2)
                out << QStringLiteral("text ") + scanner.readElementText();
            else
                ++depth;
        } else {
            out << QStringLiteral("end %1").arg(depth);
            if (scanner.hasError() || depth == 0)
                break;
            --depth;
        }
    }
    out << scanner.errorString() << QString::number(scanner.lineNumber());
    return out;
}

}  // namespace

TEST(XmlScanner, ReadsADocumentInPiecesAsItReadsItWhole)
{
    const QByteArray longName(300, 'n');
    const QByteArray documents[] = {
        "<r><a x=\"1 &amp; 2\" y='q'>t&lt;&#65;&#x42;&gt;&quot;&apos;</a><b/><c>x<d>y</d>z<e/></c></r>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE r>\r\n<r>\r\n  <a>1</a>\r\n</r>\r\n",
        "\xEF\xBB\xBF<r><a y=\"Analysed\">caf\xC3\xA9</a><a y=\"Analysed\">l1\r\nl2\rl3</a></r>",
        "<r><e><![CDATA[<raw> & ]]></e><!-- <no/> --><?pi <x/>?><f x=\"a&#10;b\tc\r\nd\">&#x1F600;</f></r>",
        "<r  ><a\nx = \"v\"\ty='w' >&amp;amp;</a  ><b></b></r >",
        "<r>\n<g x=\"1\">\n<h>plain</h><h>in &amp; out</h><h><![CDATA[c]]></h><h/><h>a<i/>b</h><h>l\r\n2</h>\n</g></r>",
        "<r><" + longName + " x=\"" + longName + "\"><" + longName + ">t</" + longName + "></" + longName + "></r>",
        "<r><a><b>x</b ></a></r>",
        // malformed
        "",
        "   ",
        "<r>",
        "<r></s>",
        "<r><a></r>",
        "<r a=1/>",
        "<r a='1' a='2'/>",
        "<r>&bogus;</r>",
        "<r>&amp</r>",
        "<r/><s/>",
        "text<r/>",
        "<r x=\"<\"/>",
        "<r><!-- x</r>",
        "<1r/>",
        "<r><![CDATA[x</r>",
        "<r a=\"1\"b=\"2\"/>",
        "<r><a>\n\n<b></a></r>",
        "<r/>trailing",
        "<r><a x=\"unclosed></a></r>",
        "<r><a><b>x</b",
        "<r><a><b>x</b/>",
        "<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>",
        "<!DOCTYPE r",
        "<r>\n<a>\n<b>t</b>\n<b>&#xD800;</b></a></r>",
    };
    for (const QByteArray &xml : documents) {
        XmlScanner whole(xml, XmlScanner::Encoding::Utf8);
        const QStringList expected = trace(whole);
        for (qsizetype piece : {1, 2, 3, 7, 64}) {
            PieceSource source(xml, piece);
            XmlScanner pieces(source, XmlScanner::Encoding::Utf8);
            EXPECT_EQ(trace(pieces), expected) << piece << ": " << xml.toStdString();
        }
        // A window sized by the source's own count, right or too small.
        for (qsizetype hint : {xml.size(), qsizetype(0)}) {
            PieceSource source(xml, 64, hint);
            XmlScanner sized(source, XmlScanner::Encoding::Utf8);
            EXPECT_EQ(trace(sized), expected) << "size told " << hint << ": " << xml.toStdString();
        }
    }
}

TEST(XmlScanner, KeepsLinesAndPositionsBeyondItsWindow)
{
    // Several megabytes: the reader's window moves on many times.
    QByteArray xml = "<r>\n";
    for (int i = 0; i < 60000; ++i)
        xml += "  <item x=\"" + QByteArray::number(i) + "\">some text of an item</item>\n";
    xml += "  <bad x=\"1\"></r>\n";
    XmlScanner whole(xml, XmlScanner::Encoding::Utf8);
    const QStringList expected = trace(whole);
    ASSERT_EQ(expected.back(), QStringLiteral("60002"));
    PieceSource source(xml, 4096);
    XmlScanner pieces(source, XmlScanner::Encoding::Utf8);
    EXPECT_EQ(trace(pieces), expected);
    EXPECT_EQ(pieces.position(), whole.position());
    // A source that told a small size: the window starts small and grows.
    PieceSource understated(xml, 100000, 100);
    XmlScanner grown(understated, XmlScanner::Encoding::Utf8);
    EXPECT_EQ(trace(grown), expected);
    EXPECT_EQ(grown.position(), whole.position());

    // A kept position stays readable for its line.
    PieceSource again(xml, 100000);
    XmlScanner reader(again, XmlScanner::Encoding::Utf8);
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_TRUE(reader.readNextStartElement());
    const qsizetype first = reader.position();
    reader.keepFrom(first);
    reader.skipCurrentElement();
    while (reader.readNextStartElement())
        reader.skipCurrentElement();
    EXPECT_TRUE(reader.hasError());
    EXPECT_EQ(reader.lineNumberAt(first), 2);
}

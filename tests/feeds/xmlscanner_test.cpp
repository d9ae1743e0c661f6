#include <gtest/gtest.h>

#include <QDomDocument>
#include <QXmlStreamReader>

#include "feeds/xmlscanner.h"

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
            const QString line = QString::fromUtf8(scanner.name().toByteArray()) + "|" + scanner.attribute("x") +
                                 "|" + scanner.internedAttribute("y") + "|";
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

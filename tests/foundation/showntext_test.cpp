#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "foundation/showntext.h"

namespace havrion {
namespace {

struct ShownCase {
    const char *name;
    QString text;
    qsizetype lineChars;
    QString shown;
};

void PrintTo(const ShownCase &c, std::ostream *os) { *os << c.name; }

class ShownTextTable : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownTextTable, LongLinesKeepTheirBeginningAndEnd)
{
    const ShownCase &c = GetParam();
    const QString shown = ShownText(c.text, c.lineChars);
    EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
    for (const QString &line : QString(shown).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), std::max<qsizetype>(c.lineChars, 3));
}

const QString E(QChar(0x2026));
// A character of two halves (U+1F40E, a horse).
const QString Horse = QString::fromUtf8("\xF0\x9F\x90\x8E");

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTextTable,
    ::testing::Values(ShownCase{"empty", QString(), 10, QString()},
                      ShownCase{"at_the_length", QStringLiteral("abcdefghij"), 10, QStringLiteral("abcdefghij")},
                      ShownCase{"one_past_it", QStringLiteral("abcdefghijk"), 10,
                                QStringLiteral("abcdef") + E + QStringLiteral("ijk")},
                      ShownCase{"each_line_on_its_own", QStringLiteral("abcdefghijklm\r\nkort\nabcdefghijklm"), 10,
                                QStringLiteral("abcdef") + E + QStringLiteral("klm\r\nkort\nabcdef") + E +
                                    QStringLiteral("klm")},
                      ShownCase{"empty_lines_kept", QStringLiteral("\n\nabcdefghijklm\r\r"), 10,
                                QStringLiteral("\n\nabcdef") + E + QStringLiteral("klm\r\r")},
                      ShownCase{"a_character_of_two_halves_at_the_beginning_s_cut",
                                QStringLiteral("abcde") + Horse + QStringLiteral("ghijklm"), 10,
                                QStringLiteral("abcde") + E + QStringLiteral("klm")},
                      ShownCase{"a_character_of_two_halves_at_the_end_s_cut",
                                QStringLiteral("abcdefghijk") + Horse + QStringLiteral("lm"), 10,
                                QStringLiteral("abcdef") + E + QStringLiteral("lm")},
                      ShownCase{"a_name_of_a_megabyte", QString(1 << 20, QLatin1Char('N')), ShownLineChars,
                                QString(ShownLineChars - ShownLineChars / 3 - 1, QLatin1Char('N')) + E +
                                    QString(ShownLineChars / 3, QLatin1Char('N'))}),
    [](const ::testing::TestParamInfo<ShownCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion

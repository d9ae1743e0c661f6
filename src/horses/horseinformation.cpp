/*
 * Converts between the bytes a horse keeps and the text shown for its memos and diary, checks the
 * length of a UELN and builds the diary's additions. Memos pass through MemoText and MemoBytes as
 * plain lines, so the formatting of an RTF memo is gone once its text is stored again, while the
 * diary stays RTF both ways. AddLinesAtDiaryTop changes the document alone; DiaryBytes has to
 * follow to get bytes the horse can keep.
 */
#include "horses/horseinformation.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hesttekster.h"
#include "horses/horsetexts.h"
#include "platform/rtf.h"

namespace havrion {

const QString UelnInformationAddress = QStringLiteral("https://www.ueln.net/");

UelnVerdict CheckUeln(const QString &ueln)
{
    const qsizetype n = ueln.size();
    if (n == 0 || n == UelnLength)
        return UelnVerdict::Ok;
    return n < UelnLength ? UelnVerdict::TooShort : UelnVerdict::TooLong;
}

QString UelnProblemText(const QString &ueln)
{
    switch (CheckUeln(ueln)) {
    case UelnVerdict::Ok: return {};
    case UelnVerdict::TooShort: return horsetexts::NietGenoegTekens + QLatin1Char('\r') + horsetexts::UelnMoetHebben;
    case UelnVerdict::TooLong: return horsetexts::TeVeelTekens + QLatin1Char('\r') + horsetexts::UelnMoetHebben;
    }
    return {};
}

QString MemoText(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    if (isRtf(bytes)) {
        QTextDocument document;
        static_cast<void>(readRtf(bytes, document));  // a refused memo reads as empty
        return document.toPlainText();
    }
    return TextBytesToLines(bytes).join(QLatin1Char('\n'));
}

QByteArray MemoBytes(const QString &text)
{
    // Splitting an empty text still gives one empty line, which would be stored as a line end
    // instead of no bytes.
    if (text.isEmpty())
        return {};
    return LinesToWindows1252(text.split(QLatin1Char('\n')));
}

bool LoadDiary(const QByteArray &bytes, QTextDocument &diary)
{
    const Outcome read = readRtf(bytes, diary);
    // Reading fills the document and can mark it as edited; the flag is cleared so that only later
    // changes count.
    diary.setModified(false);
    return read.ok();
}

QByteArray DiaryBytes(const QTextDocument &diary) { return writeRtf(diary); }

QStringList DiaryAdditionLines(THest &horse, DiaryAddition addition)
{
    QStringList lines;
    if (addition == DiaryAddition::Ration)
        LeverHesteForStrenger(horse, &lines);
    else
        LeverHesteInfoStrenger(horse, lines, false);
    return lines;
}

void AddLinesAtDiaryTop(QTextDocument &diary, const QStringList &lines)
{
    QTextCursor cursor(&diary);
    cursor.movePosition(QTextCursor::Start);
    // The edit block makes the whole addition one undo step.
    cursor.beginEditBlock();
    // The added lines take the document's own format, not that of the text they push down.
    for (const QString &line : lines) {
        cursor.insertText(line, QTextCharFormat());
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }
    // Lines A and B above an old text give A, B, an empty line, then the old text.
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.endEditBlock();
    diary.setModified(true);
}

QString ClearDiaryQuestion()
{
    return horsetexts::AllesGewist + QLatin1Char('\r') + horsetexts::Doorgaan + QLatin1Char('?');
}

QString DiaryPrintTitle(const QString &horseName) { return horsetexts::Journaal + QStringLiteral(": ") + horseName; }

}  // namespace havrion

#pragma once
// The rules of the horse window's information page, without widgets: the UELN length
// check, the plain-text memos and the rich-text diary as the horse keeps them (bytes),
// and the lines the diary's add buttons put at its top.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace havrion {

class THest;

// The public UELN information site the help button opens.
extern const QString UelnInformationAddress;

// A UELN holds exactly 15 characters; an empty field passes.
inline constexpr int UelnLength = 15;
enum class UelnVerdict { Ok, TooShort, TooLong };
UelnVerdict CheckUeln(const QString &ueln);
// The error shown for a UELN that fails the check; empty when it passes.
QString UelnProblemText(const QString &ueln);

// A memo's text from the horse's bytes: plain text in the system code page (or UTF-8 with
// its byte-order mark); bytes holding an RTF document give the document's plain text.
// Lines are separated by "\n".
QString MemoText(const QByteArray &bytes);
// A memo's text as the horse keeps it: every line followed by CR LF in the system code
// page; empty text gives no bytes.
QByteArray MemoBytes(const QString &text);

// The diary's bytes (RTF) read into the document, and the document as those bytes.
// False, with the document left empty, when the bytes are refused.
bool LoadDiary(const QByteArray &bytes, QTextDocument &diary);
QByteArray DiaryBytes(const QTextDocument &diary);

// Which lines an add button puts into the diary.
enum class DiaryAddition { Ration, HorseInformation };
// The lines of the addition for the horse (the ration lines compute its requirement).
QStringList DiaryAdditionLines(THest &horse, DiaryAddition addition);
// Puts the lines, then one empty line, at the top of the diary, keeping their order; the
// diary is marked modified.
void AddLinesAtDiaryTop(QTextDocument &diary, const QStringList &lines);

// The clear question and the printed diary's document title.
QString ClearDiaryQuestion();
QString DiaryPrintTitle(const QString &horseName);

}  // namespace havrion

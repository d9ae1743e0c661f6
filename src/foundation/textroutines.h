#pragma once
// The text conventions of the whole program: how reals, dates, date-times and
// Booleans are written into files and reports and read back, how XML text is
// assembled line by line, padding, escaping, UTF-8 files, clipboard HTML and
// opening links.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDomNode>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "foundation/labeltext.h"
#include "platform/result.h"

namespace havrion {

// A text that does not convert (dates, date-times).
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &message);
};

// ---- Numbers, padding and text --------------------------------------------------

// The value in fixed notation with at most `width` significant digits and
// `decimals` decimals, then PadLeftToWidth(…, width). Uses the regional
// decimal separator (QLocale()).
QString FloatToFixedPadded(int width, int decimals, double value);

// FloatToFixedPadded in Windows-1252 bytes appended to out, with `separator` (the text of
// the decimal separator, as decimalSeparatorText() gives it) for the decimal separator.
// For writers of many numbers: the separator is looked up once, no text is made per value.
void AppendFixedPadded(QByteArray &out, int width, int decimals, double value, const QByteArray &separator);
// The bytes of FloatToFixedPadded(width, decimals, value).trimmed(), for an ASCII separator,
// written at `to` (room for `width` bytes); returns their end.
char *WriteFixedTrimmed(char *to, int width, int decimals, double value, QByteArrayView separator);

// The regional decimal separator (QLocale()) in Windows-1252 bytes.
QByteArray decimalSeparatorText();

// A text shorter than the width is left-padded with blanks to width + 1
// characters; a text of the width or longer is cut to its first `width` characters.
QString PadLeftToWidth(const QString &text, int width);

// The value in fixed notation, rounded to `precision` significant digits and
// `decimals` decimals (halves away from zero). Never an exponent: integer
// digits beyond the precision come out as zeros (precision 2, 123.4 -> "120").
// Uses the regional decimal separator (QLocale()).
QString FloatToFixedText(int precision, int decimals, double value);

// The first "," becomes "."; then the text must be, as a whole: optional
// leading blanks, a sign, digits with at most one ".", and an optional exponent.
// Gives 0 when it is not.
double TextToFloat(const QString &text);
// As TextToFloat, reporting whether the text converted.
bool TryTextToFloat(const QString &text, double &value);

// True when the text converts as a whole ("." as separator only) and ends in a
// digit, blank, comma or point. Empty text is false.
bool IsNumberText(const QString &text);

QString RepeatChar(QChar c, int count);
QString SpaceString(int count);
// First character to upper case when it is a to z.
QString UpperFirst(const QString &text);
// First character to lower case when it is A to Z.
QString LowerFirst(const QString &text);

// The language's words used by the routines below. English until the national
// tables set them.
struct LanguageWords {
    QString cancel = QStringLiteral("Cancel");
    QString yes = QStringLiteral("Yes");
    QString no = QStringLiteral("No");
    QString ok = QStringLiteral("OK");
    QString close = QStringLiteral("Close");
    QString screen = QStringLiteral("Screen");
};
const LanguageWords &languageWords();
void setLanguageWords(const LanguageWords &words);

// Button-word selectors of TranslateButtonWord.
enum ButtonWord { ButtonCancel = 0, ButtonYes = 1, ButtonNo = 2 };
// Replaces the first occurrence, as a whole word, of the English button word
// ("Cancel", "Yes", "No") by the language's word. A text without it is returned unchanged.
QString TranslateButtonWord(const QString &text, int selector);

// Sum of the UTF-16 code units (a quick check sum).
int TextCharSum(const QString &text);

// Stall1 -> Stall2, Stall9 -> Stall10, Mix -> Mix1, Stall10 -> Stall101; "" -> "".
QString IncrementTrailingDigit(const QString &text);
// The name for a copy: see the source for the three cases.
QString NextCopyName(const QString &name, const QString &marker);

// The language's word for close, a blank and the word for screen (lower-cased first letter).
QString CloseScreenCaption();

// The year of today (clock()).
int CurrentYear();
// The smallest n from 1 to 36 for which today moved back n months lies before
// the date; 36 when none does.
int AgeInMonths(const QDate &date);
// The same counted back from the given day (a calculation takes today once).
int AgeInMonths(const QDate &date, const QDate &today);

// ---- Dates and Booleans --------------------------------------------------------

// "dd/mm/yyyy" (a year before 1000 with leading zeros); empty for an invalid date.
QString DateToText(const QDate &date);
// Day from characters 1-2, month from 4-5, year from 7-10. Throws ConversionError.
QDate TextToDate(const QString &text);
// As TextToDate, for callers that are no parser: nothing when the text makes no date.
std::optional<QDate> TryTextToDate(const QString &text);
// "dd/mm/yyyy/hh/nn".
QString DateTimeToText(const QDateTime &dateTime);
// Reads "dd/mm/yyyy", "dd/mm/yyyy/hh/nn" and "dd/mm/yyyy hh:nn". Throws ConversionError.
QDateTime TextToDateTime(const QString &text);
// The number with a leading "0" when it has one digit.
QString TwoDigits(int value);
QString BoolToText(bool value);
// True exactly when the trimmed text is "TRUE" in any case.
bool TextToBool(const QString &text);

// ---- XML and HTML text builders ------------------------------------------------

// & < > " replaced by their entities.
QString XmlEscape(const QString &text);
QString XmlStartTag(const QString &name);
QString XmlEndTag(const QString &name);
// Start tag, escaped value, end tag.
QString XmlElement(const QString &name, const QString &value);
// "<" name and a blank (attributes follow).
QString XmlOpenTag(const QString &name);
// name="escaped value" and a blank.
QString XmlAttribute(const QString &name, const QString &value);
QString XmlTagClose();
QString XmlEmptyTagClose();
// A blank and CR.
QString XmlLineEnd();
// Appends: indent blanks and the outer start tag; per item (indent + 2) blanks
// and an item element; indent blanks and the outer end tag.
void XmlWriteStringList(QStringList &lines, const QStringList &items, const QString &outerName, const QString &itemName,
                        int indent);
// Clears the list and adds the text of every element or text child of the node,
// in document order. Nothing happens when list is null.
void XmlReadStringList(const QDomNode &node, QStringList *list);

// Every "&" that does not already begin a character or entity reference
// becomes "&amp;", so text escaped once is never escaped again; then UTF-8.
QByteArray EscapeAmpersandUTF8(const QString &text);
// Ä Å Æ Ö Ø ä å æ ô ö ø as named HTML entities; every other character kept.
QString EncodeHtmlLetters(const QString &text);

// ---- Files, pictures, clipboard and shell --------------------------------------

// Writes the text as UTF-8 with byte-order mark, then CR LF; the reason when the file
// cannot be written.
Outcome SaveTextAsUTF8(const QString &fileName, const QString &text);
// Rewrites a text file (encoding from its byte-order mark, else Windows-1252)
// as UTF-8 with byte-order mark. A missing file gives "File not found: " and the name as
// the reason; it shows nothing.
Outcome ConvertFileToUTF8(const QString &fileName);
// The file name, CR, and the file's lines each ended by CR LF; empty when the file is missing.
QString FileTextWithName(const QString &fileName);
// The lines of a text file as a string list loads them: the encoding from the
// byte-order mark (UTF-8, UTF-16), else Windows-1252; CR LF, LF or CR end a line.
// False when the file cannot be read.
bool LoadTextLines(const QString &fileName, QStringList &lines);
// The same for text bytes held in memory (a stored string list).
QStringList TextBytesToLines(const QByteArray &bytes);
// A string list as stored in the system code page: every line followed by CR LF.
QByteArray LinesToWindows1252(const QStringList &lines);
// Copies a text file line by line, keeping the encoding found when reading. The reason,
// with the path, when it cannot be read or written; it shows nothing.
Outcome CopyTextFile(const QString &from, const QString &to);
// Saves a JPEG picture as a bitmap of the same name with the extension ".bmp". The reason,
// with the path, when it cannot be read or written; it shows nothing.
Outcome JpegToBmp(const QString &fileName);
// Opens an http, https or mailto address, or a local document, with its
// default handler. Anything else is refused. False when refused or failed; when the
// desktop fails to open it, the desktop's warning sound (Beep) is all the user hears.
bool OpenLink(const QString &text);
// The text of the clipboard's HTML format (description version 0.9) for a fragment, in UTF-8.
QByteArray ClipboardHtmlText(const QString &fragment);
// Puts an HTML fragment on the clipboard (no plain-text format).
void CopyHtmlToClipboard(const QString &fragment);

}  // namespace havrion

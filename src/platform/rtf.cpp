/*
 * Reads rich text (RTF) or plain text into a QTextDocument and writes a QTextDocument back as RTF.
 * When reading, isRtf() picks the way: plain text goes in through setPlainText(), while a Reader
 * walks RTF bytes once, with a stack of states for the open groups. Its bytes wait undecoded, are
 * decoded by code page into a run, and are gathered with runs and paragraphs in buffers shared per
 * thread; finish() then builds the document in one go. Waiting bytes must be flushed before a
 * change of font, group or destination, as they are decoded by the state then in force. When
 * writing, a Writer makes the body first, because that fills the font and colour tables that stand
 * in front of it.
 */
#include "platform/rtf.h"
#include "platform/platformtexts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextFragment>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/codepage.h"

namespace havrion {

namespace {

// Qt keeps indents and margins in pixels of 1/96 inch; RTF in twips (1/1440 inch).
constexpr double kTwipsPerPixel = 15.0;
// Bounds for numbers taken from a document: indents, sizes, table indexes.
constexpr int kMaxTwips = 31680 * 4;
// Font sizes count in half points, so the range is 1 to 1638 points. Reader and Writer clamp to
// the same bounds.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// Longest control word RTF allows, and the digits of its parameter.
constexpr int kMaxWordLength = 32;
// Ten digits hold any 32-bit number. Further digits are passed over without being counted in, so
// the sum cannot overflow a long long.
constexpr int kMaxParamDigits = 10;

// ---------------------------------------------------------------------------
// Code pages

// The Windows code page of a font's character set ("\fcharsetN"); 0 means the
// document's own code page.
int codePageOfCharset(int charset)
{
    // Character sets without a case, 0 among them, give 0, and the caller then uses the document's
    // code page. "\fcharset204" gives 1251, so its bytes are decoded as Cyrillic.
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

// Decoders for code pages other than Windows-1252, made once per code page.
class Decoders {
public:
    // Decodes one piece of text. Windows-1252 and UTF-8 need no decoder of their own; a code page
    // of 0 or less is taken as Windows-1252.
    QString decode(const QByteArray &bytes, int codePage)
    {
        if (codePage == 1252 || codePage <= 0)
            return fromWindows1252(bytes);
        if (codePage == 65001)
            return QString::fromUtf8(bytes);
        auto it = m_decoders.find(codePage);
        if (it == m_decoders.end())
            it = m_decoders.emplace(codePage, makeDecoder(codePage)).first;
        // A decoder that could not be made stays in the map as an invalid one, so an unsupported
        // code page is looked up once and its text is read as Windows-1252 from then on.
        if (!it->second.isValid())
            return fromWindows1252(bytes);
        // The decoder is shared by all pieces in this code page. Without the reset, half a
        // multi-byte character at the end of one piece would spoil the start of the next.
        it->second.resetState();
        return it->second.decode(bytes);
    }

private:
    static QStringDecoder makeDecoder(int codePage)
    {
        if (codePage == 10000)
            return QStringDecoder("macintosh");
        const QByteArray number = QByteArray::number(codePage);
        // The same code page goes by different names, so they are tried in turn: for 1251 first
        // "windows-1251", then "cp1251", then "IBM1251".
        for (const QByteArray &name : {"windows-" + number, "cp" + number, "IBM" + number}) {
            QStringDecoder decoder(name.constData());
            if (decoder.isValid())
                return decoder;
        }
        return QStringDecoder();
    }

    std::map<int, QStringDecoder> m_decoders;
};

// Appends Windows-1252 bytes to the text, decoded as fromWindows1252 does, without a string
// of their own.
void appendWindows1252(QString &text, const QByteArray &bytes)
{
    // The text grows once for the whole piece and is then written through a pointer; this relies
    // on each byte giving exactly one UTF-16 unit.
    const qsizetype start = text.size();
    text.resize(start + bytes.size());
    QChar *out = text.data() + start;
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        // Outside 0x80 to 0x9F a Windows-1252 byte has the same number as its Unicode character:
        // 0xE9 is U+00E9. Inside that range they differ (0x80 is the euro sign, U+20AC), so those
        // bytes go through fromWindows1252().
        if (u < 0x80 || u > 0x9F) {
            *out++ = QChar(char16_t(u));
        } else {
            const char one[1] = {b};
            *out++ = fromWindows1252(QByteArray::fromRawData(one, 1)).at(0);
        }
    }
}

// ---------------------------------------------------------------------------
// Control words

enum class Word {
    Unknown,
    // document and destinations
    Ansi,
    Mac,
    Pc,
    Pca,
    Ansicpg,
    Deff,
    Fonttbl,
    Colortbl,
    // Starts a group whose content is dropped until its "}" restores the state around it.
    SkipDestination,
    Bin,
    // fonts and colours in their tables
    Fcharset,
    Red,
    Green,
    Blue,
    // characters
    Uc,
    U,
    Par,
    Line,
    Tab,
    Cell,
    Row,
    Emdash,
    Endash,
    Emspace,
    Enspace,
    Qmspace,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Zwj,
    Zwnj,
    Ltrmark,
    Rtlmark,
    // paragraph formats
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Fi,
    Li,
    Ri,
    Sb,
    Sa,
    // character formats
    Plain,
    B,
    I,
    Ul,
    Ulnone,
    Strike,
    F,
    Fs,
    Cf,
    Highlight,
    Super,
    Sub,
    Nosupersub,
    Hidden,
};

// Built at the first call and shared from then on. The keys are views of string literals, which
// outlive the table; a key made from a temporary string would dangle. Lookups are case-sensitive.
const std::unordered_map<std::string_view, Word> &wordTable()
{
    static const std::unordered_map<std::string_view, Word> table = [] {
        // Words that mean the same to this reader share one value: a section or page break ends a
        // paragraph, and the cells and rows of nested tables read like those of outer ones.
        std::unordered_map<std::string_view, Word> t = {
            {"ansi", Word::Ansi},
            {"mac", Word::Mac},
            {"pc", Word::Pc},
            {"pca", Word::Pca},
            {"ansicpg", Word::Ansicpg},
            {"deff", Word::Deff},
            {"fonttbl", Word::Fonttbl},
            {"colortbl", Word::Colortbl},
            {"bin", Word::Bin},
            {"fcharset", Word::Fcharset},
            {"red", Word::Red},
            {"green", Word::Green},
            {"blue", Word::Blue},
            {"uc", Word::Uc},
            {"u", Word::U},
            {"par", Word::Par},
            {"sect", Word::Par},
            {"page", Word::Par},
            {"line", Word::Line},
            {"lbr", Word::Line},
            {"tab", Word::Tab},
            {"cell", Word::Cell},
            {"nestcell", Word::Cell},
            {"row", Word::Row},
            {"nestrow", Word::Row},
            {"emdash", Word::Emdash},
            {"endash", Word::Endash},
            {"emspace", Word::Emspace},
            {"enspace", Word::Enspace},
            {"qmspace", Word::Qmspace},
            {"bullet", Word::Bullet},
            {"lquote", Word::Lquote},
            {"rquote", Word::Rquote},
            {"ldblquote", Word::Ldblquote},
            {"rdblquote", Word::Rdblquote},
            {"zwj", Word::Zwj},
            {"zwnj", Word::Zwnj},
            {"ltrmark", Word::Ltrmark},
            {"rtlmark", Word::Rtlmark},
            {"pard", Word::Pard},
            {"ql", Word::Ql},
            {"qc", Word::Qc},
            {"qr", Word::Qr},
            {"qj", Word::Qj},
            {"qd", Word::Qj},
            {"fi", Word::Fi},
            {"li", Word::Li},
            {"lin", Word::Li},
            {"ri", Word::Ri},
            {"rin", Word::Ri},
            {"sb", Word::Sb},
            {"sa", Word::Sa},
            {"plain", Word::Plain},
            {"b", Word::B},
            {"i", Word::I},
            {"ulnone", Word::Ulnone},
            {"strike", Word::Strike},
            {"striked", Word::Strike},
            {"f", Word::F},
            {"fs", Word::Fs},
            {"cf", Word::Cf},
            {"highlight", Word::Highlight},
            {"cb", Word::Highlight},
            {"chcbpat", Word::Highlight},
            {"super", Word::Super},
            {"sub", Word::Sub},
            {"nosupersub", Word::Nosupersub},
            {"v", Word::Hidden},
        };
        // every kind of underline reads as underline
        for (std::string_view w :
             {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
              "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
            t.emplace(w, Word::Ul);
        // groups whose content is no text of the document
        for (std::string_view w : {"stylesheet",
                                   "info",
                                   "pict",
                                   "header",
                                   "headerl",
                                   "headerr",
                                   "headerf",
                                   "footer",
                                   "footerl",
                                   "footerr",
                                   "footerf",
                                   "footnote",
                                   "fldinst",
                                   "xe",
                                   "tc",
                                   "txe",
                                   "rxe",
                                   "listtable",
                                   "listoverridetable",
                                   "revtbl",
                                   "filetbl",
                                   "pgdsctbl",
                                   "nonshppict",
                                   "shprslt",
                                   "themedata",
                                   "colorschememapping",
                                   "latentstyles",
                                   "datastore",
                                   "xmlnsdecls",
                                   "generator",
                                   "rsidtbl",
                                   "objdata",
                                   "template",
                                   "docvar",
                                   "userprops",
                                   "do",
                                   "bkmkstart",
                                   "bkmkend"})
            t.emplace(w, Word::SkipDestination);
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------------------
// Reader

struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int vertical = 0;  // 1 superscript, -1 subscript
    int font = -1;     // -1: the document's default font
    // 12 points. "\plain" returns to it, and so does "\fs" without a positive number.
    int halfPoints = 24;
    int colour = 0;  // index into the colour table; 0 is automatic
    int highlight = 0;
    // Decides whether new text may join the waiting run and whether a format made earlier fits. A
    // field added to the struct is compared without further code.
    bool operator==(const CharProps &) const = default;
};

// Paragraph properties as the document gives them, with indents and spaces in twips. The defaults
// are what "\pard" restores; a paragraph that still has them gets no format of its own in
// buildDocument().
struct ParaProps {
    int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
    int firstIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool operator==(const ParaProps &) const = default;
};

// Where the text of the current group goes: into the document, into the name of a font entry, or
// nowhere. In the colour table only the control words and the ";" after each entry count.
enum class Destination { Text, FontTable, ColourTable, Skip };

// What a "{" saves and its "}" brings back. Settings of the whole document, such as its code page
// and default font, are kept outside it and outlast the group that sets them.
struct State {
    Destination destination = Destination::Text;
    CharProps chars;
    ParaProps para;
    int uc = 1;  // fallback characters that follow "\uN"
};

struct FontEntry {
    QString name;
    // 0 when the entry names no character set with a known code page; codePage() then falls back
    // to the document's.
    int codePage = 0;
};

// The document's text as a read gathers it, paragraphs separated by U+2029, with its runs
// and paragraphs.
struct Run {
    // Counted in UTF-16 units of Gathered::text. It serves as a document position as well, because
    // the text goes into an empty document and each U+2029 takes up one position there too.
    qsizetype start;
    qsizetype length;
    QTextCharFormat format;
};
struct Block {
    qsizetype start;        // position of its first character
    ParaProps para;         // the paragraph properties in force at its end
    QTextCharFormat chars;  // its own character format (not for the first)
};
// The first Block starts at 0 without a separator; each later one starts right after the U+2029
// that opened it.
struct Gathered {
    QString text;
    std::vector<Run> runs;
    std::vector<Block> blocks;
};

// Reads in a thread gather into the same buffers: fresh memory is costly (a page fault
// for every page first written), and notes and diaries are read one after another.
// Buffers grown past this many characters are given back after their read.
constexpr qsizetype kKeptGatheredChars = 2 * 1024 * 1024;

// One set of buffers per thread. Two Readers alive at once in a thread would overwrite each
// other's text; readRtf() makes one and lets it go before it returns.
Gathered &gatheredBuffers()
{
    thread_local Gathered buffers;
    return buffers;
}

// Reads one document: made, asked to read() once, and dropped. It gathers through references into
// the thread's buffers, so the document stays empty until finish().
class Reader {
public:
    Reader(const QByteArray &bytes, QTextDocument &document)
        : m_p(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_cursor(&document),
          m_gathered(gatheredBuffers()), m_text(m_gathered.text), m_runs(m_gathered.runs), m_blocks(m_gathered.blocks)
    {
        clearGathered();
        m_text.reserve(bytes.size());  // every character of the text takes at least one byte
        // The first paragraph is there from the start, so that setParagraphFormat() can use the
        // last Block even for input without any text.
        m_blocks.push_back(Block{0, ParaProps{}, QTextCharFormat()});
    }

    ~Reader()
    {
        // Only the room of the text is measured, and the constructor reserves one character per
        // input byte. Input of more than 2,097,152 bytes therefore has its buffers released,
        // however little text it held.
        if (m_text.capacity() > kKeptGatheredChars)
            m_gathered = Gathered();
        else
            clearGathered();
    }

    // A copy would gather into the same buffers, and its destructor would empty them while the
    // other was still reading.
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // The next byte decides who reads on: a brace, a backslash or text. Groups still open when the
    // bytes run out are accepted, and what was read up to there is built. Too deep nesting is the
    // one failure.
    Outcome read()
    {
        m_stack.reserve(64);
        m_cursor.beginEditBlock();  // one change for the document's listeners, not one a run
        while (m_p < m_end) {
            const char c = *m_p;
            if (c == '{') {
                ++m_p;
                // The bytes waiting here stand before the group, so they are decoded before
                // anything inside it can change the font or destination.
                flushBytes();
                if (int(m_stack.size()) >= kRtfMaxGroupDepth) {
                    // This way out does not pass finish(), so the edit block is closed here.
                    // Nothing has been inserted yet, as the text goes in at the end.
                    m_cursor.endEditBlock();
                    return Fail(platformtexts::OpmaakTeDiepGenest.arg(kRtfMaxGroupDepth));
                }
                // The group starts with a copy of the properties around it; m_state itself goes on
                // unchanged.
                m_stack.push_back(m_state);
            } else if (c == '}') {
                ++m_p;
                // Bytes after the end of the outer group are ignored.
                if (closeGroup())
                    break;
            } else if (c == '\\') {
                ++m_p;
                control();
            } else {
                textRun();
            }
        }
        finish();
        return {};
    }

private:
    void clearGathered()
    {
        m_text.truncate(0);  // keeps the buffers
        m_runs.clear();
        m_blocks.clear();
    }

    // ---- text

    int codePage() const
    {
        // A font name is decoded by the character set of its own entry, which is not in m_fonts
        // yet. Other text takes the code page of its font or, without "\f", of the default font,
        // and the document's own if the font has none.
        if (m_state.destination == Destination::FontTable && m_entryCharset >= 0) {
            const int cp = codePageOfCharset(m_entryCharset);
            return cp ? cp : m_codePage;
        }
        const int font = m_state.chars.font >= 0 ? m_state.chars.font : m_defaultFont;
        if (const auto it = m_fonts.find(font); it != m_fonts.end() && it->second.codePage)
            return it->second.codePage;
        return m_codePage;
    }

    // A run of plain text bytes (or one control byte).
    void textRun()
    {
        const char *start = m_p;
        const bool table =
            m_state.destination == Destination::FontTable || m_state.destination == Destination::ColourTable;
        while (m_p < m_end) {
            const auto c = static_cast<unsigned char>(*m_p);
            // Stops at bytes with a meaning of their own. A ";" is one of them in the tables only;
            // in running text it is an ordinary character.
            if (c == '\\' || c == '{' || c == '}' || c < 0x20 || (table && c == ';'))
                break;
            ++m_p;
        }
        if (m_p == start) {  // a control byte or the ";" ending a table entry
            // One byte is consumed whatever it is, which keeps the loop of read() moving. A raw
            // tab counts as text; raw line breaks and other control bytes are dropped, since in
            // RTF they only break up the source.
            const char c = *m_p++;
            if (c == '\t')
                textBytes("\t", 1);
            else if (c == ';')
                endTableEntry();
            return;
        }
        textBytes(start, m_p - start);
    }

    // Queues bytes undecoded, because one character may come as several "\'hh" bytes that have to
    // be decoded together.
    void textBytes(const char *s, qsizetype n)
    {
        if (m_state.destination == Destination::Skip || m_state.destination == Destination::ColourTable)
            return;
        if (m_skip > 0) {
            const qsizetype k = std::min<qsizetype>(m_skip, n);
            m_skip -= int(k);
            s += k;
            n -= k;
        }
        if (n > 0)
            m_bytes.append(s, n);
    }

    // Decodes the waiting bytes with the code page and properties in force now. Whoever changes
    // either, or adds a character after them, has to call this first.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const int cp = codePage();
        if (cp == 1252 && m_state.destination == Destination::Text && !m_state.chars.hidden &&
            (m_run.isEmpty() || m_runProps == m_state.chars)) {
            // the common case: straight into the waiting run, without a string of its own
            m_runProps = m_state.chars;
            const qsizetype start = m_run.size();
            appendWindows1252(m_run, m_bytes);
            m_bytes.truncate(0);
            // Looks at the new part alone, as the rest of the run was checked when it came in. A
            // control character can get here through an escape such as "\'0d".
            if (std::any_of(m_run.cbegin() + start, m_run.cend(), isNoText))
                m_run.removeIf(isNoText);
            return;
        }
        QString text = m_decoders.decode(m_bytes, cp);
        m_bytes.truncate(0);
        text.removeIf(isNoText);
        appendText(text);
    }

    // Control characters and the marks the text document keeps for itself (objects,
    // frames, paragraph ends) are no text of a note.
    static bool isNoText(QChar c)
    {
        const char16_t u = c.unicode();
        // A tab stays, and so does U+2028, the line break within a paragraph. A U+2029 let through
        // would start a paragraph that has no entry in m_blocks.
        return (u < 0x20 && u != u'\t') || u == 0x2029 || u == 0xFFFC || u == 0xFDD0 || u == 0xFDD1;
    }

    void appendText(QStringView text)
    {
        switch (m_state.destination) {
        case Destination::Text:
            if (m_state.chars.hidden)
                return;
            // A run has one format, so text with other properties closes the waiting run first.
            // This is where a change of properties takes effect; a change without text after it
            // makes no run.
            if (!m_run.isEmpty() && !(m_runProps == m_state.chars))
                flushRun();
            m_runProps = m_state.chars;
            m_run += text;
            break;
        case Destination::FontTable: m_entryName += text; break;
        default: break;
        }
    }

    void appendChar(char32_t c)
    {
        if (m_skip > 0) {  // a character of a fallback being skipped
            --m_skip;
            return;
        }
        // Puts the bytes read before this character in front of it.
        flushBytes();
        if (c < 0x10000 && isNoText(QChar(char16_t(c))))
            return;
        if (QChar::requiresSurrogates(c)) {
            const QChar pair[2] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
            appendText(QStringView(pair, 2));
        } else {
            const QChar one = QChar(char16_t(c));
            appendText(QStringView(&one, 1));
        }
    }

    // The format of the properties; a diary uses a handful of them over and over.
    const QTextCharFormat &charFormat(const CharProps &p)
    {
        for (const auto &[props, format] : m_formats)
            if (props == p)
                return format;
        // Limits the list searched above; emptying it costs no more than making formats again. The
        // reference returned points into this list and holds until the next call, so callers copy
        // the format at once.
        if (m_formats.size() >= 64)
            m_formats.clear();
        m_formats.emplace_back(p, makeCharFormat(p));
        return m_formats.back().second;
    }

    // Replaces the numbers of font and colours by the family and colours themselves, so the result
    // holds for the tables as they are now. A font number the table lacks sets no family.
    QTextCharFormat makeCharFormat(const CharProps &p) const
    {
        QTextCharFormat f;
        const int font = p.font >= 0 ? p.font : m_defaultFont;
        if (const auto it = m_fonts.find(font); it != m_fonts.end() && !it->second.name.isEmpty())
            f.setFontFamilies(QStringList{it->second.name});
        f.setFontPointSize(p.halfPoints / 2.0);
        if (p.bold)
            f.setFontWeight(QFont::Bold);
        if (p.italic)
            f.setFontItalic(true);
        if (p.underline)
            f.setFontUnderline(true);
        if (p.strike)
            f.setFontStrikeOut(true);
        if (p.vertical)
            f.setVerticalAlignment(p.vertical > 0 ? QTextCharFormat::AlignSuperScript
                                                  : QTextCharFormat::AlignSubScript);
        // Without a colour the property stays unset, and the text keeps the colour of whatever
        // shows the document.
        if (const auto c = colour(p.colour))
            f.setForeground(QBrush(*c));
        if (const auto c = colour(p.highlight))
            f.setBackground(QBrush(*c));
        return f;
    }

    // The index comes straight from the document and is checked here. 0, an index past the table
    // and an entry without values all mean the automatic colour.
    std::optional<QColor> colour(int index) const
    {
        if (index <= 0 || index >= int(m_colours.size()))
            return std::nullopt;
        return m_colours[size_t(index)];
    }

    // The format of a paragraph; the last one made is kept, as paragraphs mostly repeat it.
    const QTextBlockFormat &blockFormat(const ParaProps &p)
    {
        // Both members start as defaults and fit each other, so the first call needs no special
        // case.
        if (!(p == m_lastParaProps)) {
            m_lastParaProps = p;
            m_lastBlockFormat = makeBlockFormat(p);
        }
        return m_lastBlockFormat;
    }

    static QTextBlockFormat makeBlockFormat(const ParaProps &p)
    {
        // Properties of zero are left unset. An indent of 720 twips becomes 720 / 15 = 48 pixels.
        QTextBlockFormat f;
        switch (p.align) {
        case 1: f.setAlignment(Qt::AlignHCenter); break;
        case 2: f.setAlignment(Qt::AlignRight); break;
        case 3: f.setAlignment(Qt::AlignJustify); break;
        default: break;
        }
        if (p.firstIndent)
            f.setTextIndent(p.firstIndent / kTwipsPerPixel);
        if (p.leftIndent)
            f.setLeftMargin(p.leftIndent / kTwipsPerPixel);
        if (p.rightIndent)
            f.setRightMargin(p.rightIndent / kTwipsPerPixel);
        if (p.spaceBefore)
            f.setTopMargin(p.spaceBefore / kTwipsPerPixel);
        if (p.spaceAfter)
            f.setBottomMargin(p.spaceAfter / kTwipsPerPixel);
        return f;
    }

    // The document is built at the end in few steps: the whole text goes in at once (a
    // text document grows its buffers once instead of once a run), then the runs and
    // paragraphs that differ from the most common format get theirs. Until then the
    // text, its runs and its paragraphs are gathered here.

    // Puts the waiting text into the document's text.
    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        // The separator of a paragraph still to be made has to go in before this run, or the run
        // would start in the paragraph before and its position would be one too low.
        startPendingParagraph();
        m_runs.push_back(Run{m_text.size(), m_run.size(), charFormat(m_runProps)});
        m_text += m_run;
        m_run.truncate(0);  // keeps its buffer for the next run
    }

    // A "\par" ends its paragraph; the next one is only made when anything follows,
    // so that the mark ending the last paragraph adds no empty paragraph. A new
    // paragraph keeps the character format in force when it starts (an empty line keeps
    // its size and font).
    void startPendingParagraph()
    {
        if (!m_paragraphPending)
            return;
        m_paragraphPending = false;
        m_text += QChar(QChar::ParagraphSeparator);
        // The paragraph properties stored here are provisional: endParagraph() or finish()
        // replaces them with those in force where the paragraph ends.
        m_blocks.push_back(Block{m_text.size(), m_state.para, charFormat(m_state.chars)});
    }

    // Gives the current paragraph the paragraph properties in force.
    void setParagraphFormat() { m_blocks.back().para = m_state.para; }

    // The format most runs and paragraphs have: the text goes in with it.
    QTextCharFormat commonFormat() const
    {
        // Counts runs and paragraphs, not characters, since each one with another format costs a
        // change. If the most common format is not among the first 16, the result is still right
        // but takes more changes. The first paragraph is left out, as its own format is not used.
        std::vector<std::pair<QTextCharFormat, qsizetype>> counts;
        auto count = [&counts](const QTextCharFormat &f) {
            for (auto &[format, n] : counts)
                if (format == f) {
                    ++n;
                    return;
                }
            if (counts.size() < 16)  // the first few formats are enough to find it
                counts.emplace_back(f, 1);
        };
        for (const Run &run : m_runs)
            count(run.format);
        for (size_t b = 1; b < m_blocks.size(); ++b)
            count(m_blocks[b].chars);
        if (counts.empty())
            return QTextCharFormat();
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first;
    }

    // Needs all text, runs and paragraphs to be gathered. Everything goes in with the common
    // format first, and what differs is then corrected by position; these corrections do not move
    // any text, so the positions stay right.
    void buildDocument()
    {
        const QTextCharFormat common = commonFormat();
        if (!m_text.isEmpty())
            m_cursor.insertText(m_text, common);
        QTextCursor cursor(m_cursor.document());
        auto select = [&cursor](qsizetype from, qsizetype to) {
            cursor.setPosition(int(from));
            cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        };
        for (const Run &run : m_runs)
            if (!(run.format == common)) {
                select(run.start, run.start + run.length);
                cursor.setCharFormat(run.format);
            }
        // paragraphs in stretches of the same format, one change a stretch
        for (size_t b = 1; b < m_blocks.size();) {
            size_t e = b + 1;
            while (e < m_blocks.size() && m_blocks[e].chars == m_blocks[b].chars)
                ++e;
            if (!(m_blocks[b].chars == common)) {
                // Reaching the start of the last paragraph is enough, because a block format goes
                // to every paragraph the selection touches. For a stretch of one paragraph both
                // positions are the same.
                select(m_blocks[b].start, m_blocks[e - 1].start);
                cursor.setBlockCharFormat(m_blocks[b].chars);
            }
            b = e;
        }
        for (size_t b = 0; b < m_blocks.size();) {
            size_t e = b + 1;
            while (e < m_blocks.size() && m_blocks[e].para == m_blocks[b].para)
                ++e;
            // Paragraphs with the default properties already have the right format from the
            // insertion.
            if (!(m_blocks[b].para == ParaProps{})) {
                select(m_blocks[b].start, m_blocks[e - 1].start);
                cursor.setBlockFormat(blockFormat(m_blocks[b].para));
            }
            b = e;
        }
    }

    // The order matters: text first, then the separator of an earlier "\par" if no text has
    // written it, then the format, and last the mark for the next paragraph. In "a\par\par b" the
    // second "\par" finds one still pending and makes the empty paragraph, so three come out: "a",
    // "" and "b".
    void endParagraph()
    {
        flushBytes();
        flushRun();
        startPendingParagraph();
        setParagraphFormat();
        m_paragraphPending = true;
    }

    void finish()
    {
        flushBytes();
        flushRun();
        // After a "\par" the last paragraph has its format already, and what was set later belongs
        // to a paragraph that is not made.
        if (!m_paragraphPending)
            setParagraphFormat();
        buildDocument();
        m_cursor.endEditBlock();
    }

    // ---- tables

    void endTableEntry()
    {
        // The name has to be decoded while the character set of its entry is still known;
        // commitFont() clears that.
        flushBytes();
        if (m_state.destination == Destination::FontTable) {
            commitFont();
        } else if (m_state.destination == Destination::ColourTable) {
            // An entry without values still takes its place, so that the indexes stay right. In
            // "\colortbl ;\red255\green0\blue0;" entry 0 is empty and "\cf1" is red.
            if (m_colourGiven)
                m_colours.emplace_back(QColor(m_red, m_green, m_blue));
            else
                m_colours.emplace_back(std::nullopt);
            if (m_colours.size() > 100000)  // no real table is this long
                m_colours.pop_back();
            m_red = m_green = m_blue = 0;
            m_colourGiven = false;
            // Formats already made hold colours looked up before this entry existed, so they are
            // made anew when next needed.
            m_formats.clear();
        }
    }

    void commitFont()
    {
        const QString name = m_entryName.trimmed();
        // An entry without a name or number is dropped. A number that comes twice keeps the later
        // entry.
        if (m_entryFont >= 0 && !name.isEmpty() && m_fonts.size() < 100000) {
            const int cp = m_entryCharset >= 0 ? codePageOfCharset(m_entryCharset) : 0;
            m_fonts[m_entryFont] = FontEntry{name, cp};
            m_formats.clear();
        }
        m_entryName.clear();
        // Cleared even when nothing was stored, so that the next entry does not inherit this one's
        // number or character set.
        m_entryFont = -1;
        m_entryCharset = -1;
    }

    // ---- groups

    // Ends the current group; true when it was the document's outer group.
    bool closeGroup()
    {
        flushBytes();
        // Takes in a last font entry that lacks its ";". After a ";" the name is empty, so the
        // entry is not stored twice.
        if (m_state.destination == Destination::FontTable && !m_entryName.trimmed().isEmpty())
            commitFont();
        m_skip = 0;
        // The document's own group (or a stray "}") ends the document; the properties in
        // force inside it stay for its last paragraph, which may have no "\par".
        if (m_stack.size() <= 1)
            return true;
        // Brings back the destination as well, which is how text resumes after a table or a
        // skipped group.
        m_state = m_stack.back();
        m_stack.pop_back();
        return false;
    }

    // ---- control words and symbols

    void control()
    {
        // A backslash as the very last byte has nothing to act on.
        if (m_p >= m_end)
            return;
        const char c = *m_p;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            controlWord();
            return;
        }
        ++m_p;
        if (c == '\'') {
            hexByte();
            return;
        }
        if (c == '*') {  // an optional destination: skipped unless known, and none is
            flushBytes();
            m_state.destination = Destination::Skip;
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;
        switch (c) {
        // An escaped brace or backslash is a plain byte of text: it queues with the bytes around
        // it and counts as one fallback character.
        case '\\':
        case '{':
        case '}': textBytes(&c, 1); break;
        case '~': appendChar(0x00A0); break;
        case '-': appendChar(0x00AD); break;
        case '_': appendChar(0x2011); break;
        // A backslash before a line break ends the paragraph, as "\par" does. Of a "\r\n" the "\n"
        // is then dropped by textRun(), so the pair ends one paragraph.
        case '\r':
        case '\n':
            if (m_skip > 0)
                --m_skip;
            else
                endParagraph();
            break;
        default: break;  // "\|", "\:" and unknown symbols
        }
    }

    void hexByte()
    {
        auto hex = [](char h) {
            if (h >= '0' && h <= '9')
                return h - '0';
            if (h >= 'a' && h <= 'f')
                return h - 'a' + 10;
            if (h >= 'A' && h <= 'F')
                return h - 'A' + 10;
            return -1;
        };
        if (m_end - m_p < 2)
            return;
        const int hi = hex(m_p[0]);
        const int lo = hex(m_p[1]);
        // Nothing after the quote is consumed here, so the characters of a broken escape are read
        // as text: "\'zz" gives "zz".
        if (hi < 0 || lo < 0)
            return;
        m_p += 2;
        // "\'e9" gives 14 * 16 + 9 = 233. It is queued as a byte, not added as a character,
        // because the code page decides what it stands for.
        const char b = char(hi * 16 + lo);
        textBytes(&b, 1);
    }

    // Reads the letters of the name, a number with or without a minus, and one closing space, and
    // then decides whether the word is applied, skipped or counted as fallback.
    void controlWord()
    {
        const char *start = m_p;
        while (m_p < m_end && ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z')))
            ++m_p;
        const std::string_view name(start, size_t(m_p - start));  // longer than any word: unknown
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A minus belongs to the word only when a digit follows; in "\b-x" it is left as text.
        if (m_p < m_end && *m_p == '-' && m_end - m_p > 1 && m_p[1] >= '0' && m_p[1] <= '9') {
            negative = true;
            ++m_p;
        }
        int digits = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9') {
            if (digits < kMaxParamDigits)
                param = param * 10 + (*m_p - '0');
            ++digits;
            ++m_p;
        }
        hasParam = digits > 0;
        if (negative)
            param = -param;
        // Makes the cast to int below safe for up to ten digits, and keeps the same range on both
        // sides of zero.
        param = std::clamp<long long>(param, -2147483647LL, 2147483647LL);
        // One space ends the word and is not text; a second one is. "\b  x" reads as " x".
        if (m_p < m_end && *m_p == ' ')
            ++m_p;

        const auto it = name.size() > size_t(kMaxWordLength) ? wordTable().end() : wordTable().find(name);
        const Word word = it == wordTable().end() ? Word::Unknown : it->second;
        // The data may contain braces and backslashes, so it is jumped over even in a skipped
        // group, where reading it as RTF would upset the count of groups. A length past the end
        // stops at the last byte.
        if (word == Word::Bin) {  // binary data: skipped whatever the destination
            flushBytes();
            if (hasParam && param > 0)
                m_p += std::min<long long>(param, m_end - m_p);
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;
        // A known word in a fallback counts as one character and is not carried out.
        if (m_skip > 0 && word != Word::Unknown) {  // a control word standing in a fallback
            --m_skip;
            return;
        }
        // The word may change the font or add a character, so the bytes before it are decoded
        // first. An unknown word does neither, and the bytes on both sides of it stay together.
        if (word != Word::Unknown)
            flushBytes();
        apply(word, hasParam, int(param));
    }

    static int clampTwips(int v) { return std::clamp(v, -kMaxTwips, kMaxTwips); }

    // Carries out a word on the state of the current group or on the settings of the document. It
    // relies on controlWord() having flushed the waiting bytes and dealt with skipped groups and
    // fallbacks.
    void apply(Word word, bool hasParam, int param)
    {
        CharProps &ch = m_state.chars;
        ParaProps &para = m_state.para;
        // Switches are on without a number or with one other than 0: "\b" and "\b1" start bold,
        // "\b0" ends it.
        const bool on = !hasParam || param != 0;
        switch (word) {
        case Word::Unknown: break;
        case Word::Ansi: m_codePage = 1252; break;
        case Word::Mac: m_codePage = 10000; break;
        case Word::Pc: m_codePage = 437; break;
        case Word::Pca: m_codePage = 850; break;
        case Word::Ansicpg:
            if (hasParam && param > 0)
                m_codePage = param;
            break;
        case Word::Deff:
            // The font is looked up when a format or code page is needed, so this word may come
            // before the font table.
            if (hasParam)
                m_defaultFont = param;
            break;
        case Word::Fonttbl: m_state.destination = Destination::FontTable; break;
        case Word::Colortbl: m_state.destination = Destination::ColourTable; break;
        case Word::SkipDestination: m_state.destination = Destination::Skip; break;
        case Word::Bin: break;
        case Word::Fcharset:
            // Belongs to the entry being read; elsewhere it is ignored.
            if (m_state.destination == Destination::FontTable)
                m_entryCharset = param;
            break;
        case Word::Red:
            m_red = std::clamp(param, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Green:
            m_green = std::clamp(param, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Blue:
            m_blue = std::clamp(param, 0, 255);
            m_colourGiven = true;
            break;
        case Word::Uc:
            if (hasParam)
                m_state.uc = std::clamp(param, 0, 255);
            break;
        case Word::U:
            if (hasParam && param >= -32768 && param <= 0x10FFFF) {
                const char32_t c = char32_t(param < 0 ? param + 65536 : param);
                appendChar(c);
                // Set after the character is added: appendChar() would otherwise take the
                // character itself for fallback text and drop it.
                m_skip = m_state.uc;
            }
            break;
        case Word::Par: endParagraph(); break;
        // Tables are flattened: a cell ends in a tab and a row is one paragraph, so "a\cell
        // b\cell\row" reads as "a", tab, "b", tab.
        case Word::Row: endParagraph(); break;
        case Word::Line: appendChar(0x2028); break;
        case Word::Tab:
        case Word::Cell: appendChar('\t'); break;
        case Word::Emdash: appendChar(0x2014); break;
        case Word::Endash: appendChar(0x2013); break;
        case Word::Emspace: appendChar(0x2003); break;
        case Word::Enspace: appendChar(0x2002); break;
        case Word::Qmspace: appendChar(0x2005); break;
        case Word::Bullet: appendChar(0x2022); break;
        case Word::Lquote: appendChar(0x2018); break;
        case Word::Rquote: appendChar(0x2019); break;
        case Word::Ldblquote: appendChar(0x201C); break;
        case Word::Rdblquote: appendChar(0x201D); break;
        case Word::Zwj: appendChar(0x200D); break;
        case Word::Zwnj: appendChar(0x200C); break;
        case Word::Ltrmark: appendChar(0x200E); break;
        case Word::Rtlmark: appendChar(0x200F); break;
        case Word::Pard: para = ParaProps{}; break;
        case Word::Ql: para.align = 0; break;
        case Word::Qc: para.align = 1; break;
        case Word::Qr: para.align = 2; break;
        case Word::Qj: para.align = 3; break;
        case Word::Fi: para.firstIndent = clampTwips(param); break;
        case Word::Li: para.leftIndent = clampTwips(param); break;
        case Word::Ri: para.rightIndent = clampTwips(param); break;
        // Space between paragraphs has no negative value here; indents may be negative, as in a
        // hanging first line.
        case Word::Sb: para.spaceBefore = std::clamp(param, 0, kMaxTwips); break;
        case Word::Sa: para.spaceAfter = std::clamp(param, 0, kMaxTwips); break;
        case Word::Plain: ch = CharProps{}; break;
        case Word::B: ch.bold = on; break;
        case Word::I: ch.italic = on; break;
        case Word::Ul: ch.underline = on; break;
        case Word::Ulnone: ch.underline = false; break;
        case Word::Strike: ch.strike = on; break;
        case Word::Hidden: ch.hidden = on; break;
        case Word::F:
            // In the font table "\f" numbers the entry being defined; elsewhere it selects a font
            // for the text.
            if (m_state.destination == Destination::FontTable)
                m_entryFont = hasParam ? param : -1;
            else if (hasParam)
                ch.font = param;
            break;
        case Word::Fs:
            if (hasParam && param > 0)
                ch.halfPoints = std::clamp(param, kMinHalfPoints, kMaxHalfPoints);
            else
                ch.halfPoints = 24;
            break;
        // Kept as it comes, since colour() checks the range when a format is made.
        case Word::Cf: ch.colour = hasParam ? param : 0; break;
        case Word::Highlight: ch.highlight = hasParam ? param : 0; break;
        case Word::Super: ch.vertical = on ? 1 : 0; break;
        case Word::Sub: ch.vertical = on ? -1 : 0; break;
        case Word::Nosupersub: ch.vertical = 0; break;
        }
    }

    const char *m_p;
    const char *m_end;
    QTextCursor m_cursor;
    // The states saved by the open groups. Its size is the depth of nesting, so 1 means that just
    // the document's outer group is open.
    std::vector<State> m_stack;
    State m_state;

    QByteArray m_bytes;  // text bytes waiting to be decoded
    QString m_run;       // decoded text waiting to go into the document
    // The properties of the text in m_run; without meaning while that is empty.
    CharProps m_runProps;
    int m_skip = 0;  // fallback characters of "\uN" still to skip
    // A paragraph has ended, but the separator that starts the next one has not been written.
    bool m_paragraphPending = false;

    Gathered &m_gathered;
    QString &m_text;
    std::vector<Run> &m_runs;
    std::vector<Block> &m_blocks;
    ParaProps m_lastParaProps;
    QTextBlockFormat m_lastBlockFormat;

    // For text whose font has no code page of its own. The last of the words that set it counts.
    int m_codePage = 1252;
    int m_defaultFont = -1;
    std::map<int, FontEntry> m_fonts;
    // Position in the table is the index the document uses, entry 0 included.
    std::vector<std::optional<QColor>> m_colours;
    Decoders m_decoders;
    // Formats made from the tables, with the properties they were made for; emptied when a font or
    // colour is added.
    std::vector<std::pair<CharProps, QTextCharFormat>> m_formats;

    // the table entry being read
    QString m_entryName;
    int m_entryFont = -1;
    int m_entryCharset = -1;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
};

// Plain text in Windows-1252 (UTF-8 after its byte-order mark), one paragraph a line.
void readPlainText(const QByteArray &bytes, QTextDocument &document)
{
    QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : fromWindows1252(bytes);
    // The pairs go first; replacing single "\r" first would turn each "\r\n" into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\n' && c != u'\t'; });
    document.setPlainText(text);
}

// ---------------------------------------------------------------------------
// Writer

struct WrittenProps {
    // Position in the Writer's own font table, not a number from a document read earlier.
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;
    // Counts from 1 in the Writer's colour table; 0 writes no colour at all.
    int colour = 0;
    int highlight = 0;
    bool operator==(const WrittenProps &) const = default;
};

// Writes one document once: the body, the fonts and the colours pile up in its members and are not
// cleared. It keeps a reference, so the document has to outlive it.
class Writer {
public:
    explicit Writer(const QTextDocument &document) : m_document(document)
    {
        const QFont font = document.defaultFont();
        m_defaultFamily = font.family();
        // A font sized in pixels reports no positive point size. At 96 pixels an inch a pixel is
        // 0.75 point, so 16 pixels make 12 points.
        m_defaultPoints = font.pointSizeF() > 0  ? font.pointSizeF()
                          : font.pixelSize() > 0 ? font.pixelSize() * 0.75
                                                 : 12.0;
        // The first family entered gets number 0, the one "\deff0" in the header names.
        fontIndex(m_defaultFamily);
    }

    QByteArray write()
    {
        // Holds the properties last written, which carry over from one paragraph to the next
        // because "\pard" leaves them alone. Until anyWritten is set it describes nothing, even if
        // it happens to equal the first text's.
        WrittenProps current;
        bool anyWritten = false;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            paragraphStart(block);
            bool empty = true;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid() || fragment.text().isEmpty())
                    continue;
                const WrittenProps props = propsOf(fragment.charFormat());
                if (!anyWritten || !(props == current)) {
                    writeProps(props);
                    current = props;
                    anyWritten = true;
                }
                writeText(fragment.text());
                empty = false;
            }
            if (empty) {  // an empty line keeps the size and font it was given
                const WrittenProps props = propsOf(block.charFormat());
                if (!anyWritten || !(props == current)) {
                    writeProps(props);
                    current = props;
                    anyWritten = true;
                }
            }
            // The last paragraph gets its "\par" too. The Reader starts a new paragraph only when
            // something follows, so reading this back adds no empty one.
            controlWord("par");
            m_body += "\r\n";
            // The line break has already ended the control word; a space added after it would be
            // read as text.
            m_delimit = false;
        }

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
        out += "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i) {
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
            m_delimit = false;
            QString name = m_fonts.at(i);
            // A ";" in the name would end the table entry too early.
            name.remove(u';');
            QByteArray escaped;
            // writeText() writes to m_body, so the finished body is parked in the local while the
            // name is escaped. The second swap puts the body back and leaves the name in the
            // local.
            std::swap(escaped, m_body);
            writeText(name);
            std::swap(escaped, m_body);
            out += escaped + ";}";
        }
        out += "}";
        if (!m_colours.isEmpty()) {
            // The ";" right after the word is entry 0, the automatic colour. The first real colour
            // thus gets number 1, as colourIndex() counts.
            out += "\r\n{\\colortbl ;";
            for (const QColor &c : std::as_const(m_colours))
                out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                       QByteArray::number(c.blue()) + ";";
            out += "}";
        }
        out += "\r\n\\viewkind4\r\n";
        out += m_body;
        out += "}\r\n";
        return out;
    }

private:
    // Gives the number of a family and enters it in the table at first use, so tables are complete
    // only after the whole body has been made.
    int fontIndex(const QString &family)
    {
        const qsizetype i = m_fonts.indexOf(family);
        if (i >= 0)
            return int(i);
        m_fonts.append(family);
        return int(m_fonts.size() - 1);
    }

    // Gives the number of the colour in this property, entering it at first use, or 0 when the
    // format sets none. Transparency is not compared, so colours that differ only in that share an
    // entry.
    int colourIndex(const QTextFormat &format, int property)
    {
        if (!format.hasProperty(property))
            return 0;
        const QBrush brush = format.brushProperty(property);
        if (brush.style() == Qt::NoBrush)
            return 0;
        const QColor c = brush.color().toRgb();
        for (qsizetype i = 0; i < m_colours.size(); ++i)
            if (m_colours.at(i).rgb() == c.rgb())
                return int(i + 1);
        m_colours.append(c);
        return int(m_colours.size());
    }

    // Besides translating the format, this enters its font and colours in the tables, so every
    // format has to pass here before the tables are written.
    WrittenProps propsOf(const QTextCharFormat &f)
    {
        WrittenProps p;
        QString family;
        if (f.hasProperty(QTextFormat::FontFamilies)) {
            const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
            // The first family with a name counts. If there is none, the single-family property is
            // tried, and after that the document's default font.
            for (const QString &name : families)
                if (!name.isEmpty()) {
                    family = name;
                    break;
                }
        }
        if (family.isEmpty() && f.hasProperty(QTextFormat::FontFamily))
            family = f.stringProperty(QTextFormat::FontFamily);
        p.font = fontIndex(family.isEmpty() ? m_defaultFamily : family);
        double points = m_defaultPoints;
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
            points = f.intProperty(QTextFormat::FontPixelSize) * 0.75;
        // Rounded to the nearest half point: 10.5 points become 21.
        p.halfPoints = std::clamp(int(std::lround(points * 2)), kMinHalfPoints, kMaxHalfPoints);
        // RTF knows bold as on or off, so weights from DemiBold up count as bold.
        p.bold = f.fontWeight() >= QFont::DemiBold;
        p.italic = f.fontItalic();
        p.underline = f.fontUnderline();
        p.strike = f.fontStrikeOut();
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            p.vertical = 1;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            p.vertical = -1;
        p.colour = colourIndex(f, QTextFormat::ForegroundBrush);
        p.highlight = colourIndex(f, QTextFormat::BackgroundBrush);
        return p;
    }

    // Leaves the word without its closing space; literal() adds one if plain text comes next.
    // Another word or symbol starts with a backslash, which ends this one as well.
    void controlWord(const char *word, std::optional<int> param = std::nullopt)
    {
        m_body += '\\';
        m_body += word;
        if (param)
            m_body += QByteArray::number(*param);
        m_delimit = true;
    }

    void writeProps(const WrittenProps &p)
    {
        // Has to come first, as it switches everything off. After it only the properties that are
        // on need a word, and none of the previous text's can linger.
        controlWord("plain");
        controlWord("f", p.font);
        controlWord("fs", p.halfPoints);
        if (p.bold)
            controlWord("b");
        if (p.italic)
            controlWord("i");
        if (p.underline)
            controlWord("ul");
        if (p.strike)
            controlWord("strike");
        if (p.vertical > 0)
            controlWord("super");
        else if (p.vertical < 0)
            controlWord("sub");
        if (p.colour)
            controlWord("cf", p.colour);
        if (p.highlight)
            controlWord("highlight", p.highlight);
    }

    static int twips(double pixels)
    {
        // The reverse of the Reader's division: 48 pixels give 720 twips.
        return std::clamp(int(std::lround(pixels * kTwipsPerPixel)), -kMaxTwips, kMaxTwips);
    }

    void paragraphStart(const QTextBlock &block)
    {
        const QTextBlockFormat f = block.blockFormat();
        // Clears the previous paragraph's properties, so only those that differ from the defaults
        // are written below. Left alignment needs no word.
        controlWord("pard");
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            controlWord("qc");
        else if (a & Qt::AlignJustify)
            controlWord("qj");
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            controlWord("qr");
        // Qt keeps an indent level besides the margin, while RTF has one left indent, so they are
        // added up. Level 1 at an indent width of 40 gives 600 twips and is read back as a margin
        // of 40 pixels.
        const double left = f.leftMargin() + f.indent() * m_document.indentWidth();
        if (const int v = twips(f.textIndent()))
            controlWord("fi", v);
        if (const int v = twips(left))
            controlWord("li", v);
        if (const int v = twips(f.rightMargin()))
            controlWord("ri", v);
        if (const int v = twips(f.topMargin()); v > 0)
            controlWord("sb", v);
        if (const int v = twips(f.bottomMargin()); v > 0)
            controlWord("sa", v);
    }

    // Adds one plain character. After a control word it needs a space first: "\b" and "x" run
    // together would be read as the unknown word "\bx".
    void literal(char c)
    {
        if (m_delimit) {
            m_body += ' ';
            m_delimit = false;
        }
        m_body += c;
    }

    // For escapes that begin with a backslash and end by themselves, so they need no space before
    // or after.
    void symbol(const char *text)
    {
        m_body += text;
        m_delimit = false;
    }

    void writeText(const QString &text)
    {
        static const char hexDigits[] = "0123456789abcdef";
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c >= 0x20 && c < 0x7F) {
                if (c == '\\' || c == '{' || c == '}') {
                    const char escaped[3] = {'\\', char(c), 0};
                    symbol(escaped);
                } else {
                    literal(char(c));
                }
                continue;
            }
            switch (c) {
            case u'\t': controlWord("tab"); continue;
            // Any line break within a fragment stays inside its paragraph, as "\line".
            case 0x2028:
            case u'\n':
            case u'\r':
            case u'\v': controlWord("line"); continue;
            case 0x00A0: symbol("\\~"); continue;
            case 0x00AD: symbol("\\-"); continue;
            case 0x2011: symbol("\\_"); continue;
            case 0xFFFC:
            case 0xFDD0:
            case 0xFDD1:
            case 0x2029: continue;  // objects and frame marks
            default: break;
            }
            if (c < 0x20)
                continue;
            char32_t cp = c;
            if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate())
                cp = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
            if (!QChar::isSurrogate(c) && isWindows1252Char(cp)) {
                const QByteArray b = toWindows1252(QString(QChar(c)));
                const auto byte = static_cast<unsigned char>(b.at(0));
                // The two halves of the byte as hex digits: 0xE9 gives 14 and 9, written as
                // "\'e9".
                const char escaped[5] = {'\\', '\'', hexDigits[byte >> 4], hexDigits[byte & 15], 0};
                symbol(escaped);
                continue;
            }
            // every UTF-16 unit as a signed 16-bit number, "?" for readers without Unicode
            m_body += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
            // The "?" has already ended the number. A space after it would be read back as text.
            m_delimit = false;
        }
    }

    const QTextDocument &m_document;
    QString m_defaultFamily;
    double m_defaultPoints = 12.0;
    // Position in the list is the number written with "\f".
    QStringList m_fonts;
    QList<QColor> m_colours;
    QByteArray m_body;
    // Kept between calls, as the word and the text after it come from different methods.
    bool m_delimit = false;  // a control word was written last: a space must end it before text
};

}  // namespace

// Bytes that are empty or do not start with a brace are plain text, and so is "{hello}", where
// something other than "\rtf" follows the brace.
bool isRtf(const QByteArray &bytes)
{
    // "{\rtf" after blanks; more opening braces before the "\rtf" (or nothing but
    // braces) still make an RTF document, to be read or refused as one
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype i = 0;
    while (i < bytes.size() && blank(bytes.at(i)))
        ++i;
    if (i == bytes.size() || bytes.at(i) != '{')
        return false;
    while (i < bytes.size() && (bytes.at(i) == '{' || blank(bytes.at(i))))
        ++i;
    return i == bytes.size() || QByteArrayView(bytes).sliced(i).startsWith("\\rtf");
}

// Replaces the whole content of the document. On failure it is left empty, so a caller never finds
// half a text in it.
Outcome readRtf(const QByteArray &bytes, QTextDocument &document)
{
    const bool undo = document.isUndoRedoEnabled();
    // Keeps the building of the text out of the undo history; the caller's setting is put back at
    // the end.
    document.setUndoRedoEnabled(false);
    // The Reader needs an empty document, as its positions count from 0.
    document.clear();
    Outcome result;
    // Checked before anything else, so that input over the limit takes no work, whether RTF or
    // plain text.
    if (bytes.size() > kRtfMaxBytes) {
        result = Fail(platformtexts::OpmaakTeGroot.arg(kRtfMaxBytes / (1024 * 1024)));
    } else if (!isRtf(bytes)) {
        readPlainText(bytes, document);
    } else {
        // The Reader is a temporary, so its buffers are handed back for the next read as soon as
        // this statement ends.
        result = Reader(bytes, document).read();
        if (!result)
            document.clear();
    }
    document.setUndoRedoEnabled(undo);
    // Filling the document marked it as changed, but a text just read holds no change by the user.
    document.setModified(false);
    return result;
}

QByteArray writeRtf(const QTextDocument &document) { return Writer(document).write(); }

}  // namespace havrion

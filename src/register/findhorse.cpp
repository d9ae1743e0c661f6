#include "register/findhorse.h"

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

// The upper case of the ASCII letters; every other character stays.
QString asciiUpper(const QString &text)
{
    QString upper = text;
    for (QChar &c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

}  // namespace

QStringList FindSearchResult(const QStringList &all, const QStringList &shown, const QString &text, int minimum)
{
    if (text.size() < minimum)
        return all;
    const QString wanted = asciiUpper(text);
    QStringList found;
    for (const QString &line : all)
        if (asciiUpper(line).contains(wanted))
            found.append(line);
    return found.isEmpty() ? shown : found;
}

QStringList FindResultAfterChange(const QStringList &all, const QStringList &shown, const QString &text, int minimum)
{
    QStringList kept;
    for (const QString &line : shown)
        if (all.contains(line))
            kept.append(line);
    return FindSearchResult(all, kept, text, minimum);
}

std::optional<QString> LineOpenedByEnter(const QStringList &shown)
{
    if (shown.size() != 1)
        return std::nullopt;
    return shown.first();
}

HorseLine SplitHorseLine(const QString &line)
{
    const qsizetype open = line.indexOf(QLatin1Char('['));
    if (open < 0)
        return {line.trimmed(), QString()};
    const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
    const QString stable = close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
    return {line.left(open).trimmed(), stable.trimmed()};
}

QString StableOfOwnersHorse(const ModelRegister &reg, const QString &horse, const QString &owner)
{
    QString stable;
    for (const TStall *stall : reg.Staller())
        for (const THest *h : stall->Hester())
            if (h->Navn() == horse && h->EierNavn() == owner)
                stable = stall->stallNavn();
    return stable;
}

QString OwnerHorsesCaption(const QString &owner)
{
    return registertexts::PaardenEigendom + QStringLiteral(" \"") + owner + QLatin1Char('"');
}

QString OwnersHorseMissingText()
{
    return foundationtexts::Fout + QLatin1Char(' ') + horsetexts::Paard + QLatin1Char(' ') +
           LowerFirst(feedtexts::Ontbrekende) + QLatin1Char('!');
}

}  // namespace havrion

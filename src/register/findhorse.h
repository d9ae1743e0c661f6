#pragma once
// The rules of the find window: which horse lines and stable names a search text shows,
// which line Enter opens, how a horse line names its horse and stable, and which stable
// holds an owner's horse. The window shows what these give.

#include <QString>
#include <QStringList>
#include <optional>

namespace havrion {

class ModelRegister;

// The search of the horse page filters from three characters on, the stable page's from two.
inline constexpr int HorseSearchMinimum = 3;
inline constexpr int StableSearchMinimum = 2;

// What the list shows after the search text changed: every line while the text is shorter
// than `minimum`; otherwise the lines of `all` that hold the text (upper case of the ASCII
// letters compared), or `shown` unchanged when none does.
QStringList FindSearchResult(const QStringList &all, const QStringList &shown, const QString &text, int minimum);
// What the list shows when the lines changed under a standing search text (a horse or stable
// added, removed or renamed): the search over the new lines, where a text that matches none
// keeps only those lines shown before that still exist.
QStringList FindResultAfterChange(const QStringList &all, const QStringList &shown, const QString &text, int minimum);

// The line Enter opens: the only line of the list; none with no or several lines.
std::optional<QString> LineOpenedByEnter(const QStringList &shown);

// A horse line ("<horse>  [<stable>]") split into the horse name (before the first "[",
// trimmed) and the stable name (between the first "[" and the first "]" after it, trimmed).
struct HorseLine {
    QString horse;
    QString stable;
};
HorseLine SplitHorseLine(const QString &line);

// The stable of the horse with exactly that name and exactly that owner; of several such
// horses, the stable met last in tree order. Empty when there is none.
QString StableOfOwnersHorse(const ModelRegister &reg, const QString &horse, const QString &owner);

// The label over the owner's horses: "Paarden eigendom" + " " + '"' + owner + '"'.
QString OwnerHorsesCaption(const QString &owner);
// The message when the owner's horse is not in the tree.
QString OwnersHorseMissingText();

}  // namespace havrion

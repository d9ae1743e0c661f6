#pragma once
// The feed editor's print and mail of a feed's complete analysis, shared by both feed-list
// windows: printing goes through the HTML viewer (its print button), mailing hands a file
// of the analysis with the report header block to the mail program.

#include <QString>

namespace havrion {

class TPreferences;
class UserMessages;
class WindowServices;

// Shows the analysis (HTML) in a narrow viewer captioned with the feed's name, opened with
// the services of the window that asks.
void ShowFeedAnalysis(const WindowServices &services, const QString &html, const QString &feedName);
// Writes the analysis and the report header block to the temporary folder and hands it to
// the mail program as the attachment of a mail "<name>: Nütrient samenstelling"; the
// written file goes afterwards (the mail program has its own copy). False, after a
// message, when the file could not be written or nothing was handed over.
bool MailFeedAnalysis(UserMessages &messages, const TPreferences &preferences, const QString &html,
                      const QString &feedName);

}  // namespace havrion

/*
 * Passes a feed's finished HTML analysis either to the HTML viewer or, by way of a temporary file,
 * to the mail program.
 */
#include "windows/feedlist/feedanalysisoutput.h"

#include <QFile>

#include "feeds/keyedlistoutput.h"
#include "foundation/mailsending.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "windows/common/info_child.h"

namespace havrion {

void ShowFeedAnalysis(const WindowServices &services, const QString &html, const QString &feedName)
{
    VisHTMLText(services, html, feedName, 0, false);
}

bool MailFeedAnalysis(UserMessages &messages, const TPreferences &preferences, const QString &html,
                      const QString &feedName)
{
    const QString file = FeedAnalysisMailFile(preferences.TempDirectory(), feedName);
    // The header block goes after the analysis, and a failed write ends here, before any mail is
    // started.
    if (const Outcome saved = SaveTextAsUTF8(file, html + ReportHeaderBlock(false)); !saved) {
        messages.error(saved.error());
        return false;
    }
    const Reported<bool> handed = SendMapi_RapWareMail(FeedAnalysisMailSubject(feedName), QString(), {file}, {});
    Tell(messages, handed.notices);
    // Runs whether or not the hand-over succeeded, and only after the call has returned, since the
    // mail gets the file by its path.
    QFile::remove(file);
    return handed.value;
}

}  // namespace havrion

#pragma once
// Storing a horse report under a description the user types: the name is the report's
// file name cut before its first "_00", then "_", the description and ".htm", in the
// horse's folder. The description is checked before it becomes part of the name.

#include <QString>

#include "platform/result.h"

namespace havrion {

// The questions the store asks; the window answers them with its dialogs, tests with
// scripted answers.
class ReportStorePrompts {
public:
    enum class Overwrite { Yes, Cancel, Retry };

    virtual ~ReportStorePrompts() = default;
    // The description; false when the dialog was cancelled.
    virtual bool askDescription(const QString &caption, const QString &explanation, QString &description) = 0;
    // Whether an existing file is replaced, the store cancelled, or another name asked.
    virtual Overwrite askOverwrite(const QString &question) = 0;
    // A refused description (the description is then asked again).
    virtual void tell(const QString &message) = 0;
};

// The stored name: baseName up to (not including) its first "_00" (all of it without
// one), "_", description, ".htm".
QString StoredReportName(const QString &baseName, const QString &description);
// A description may become part of a file name: not empty or blank, no "/" or "\", no
// "..", no control character; a refused one comes with the reason.
Outcome IsValidReportDescription(const QString &description);
// The caption and explanation of the description dialog.
QString StoreDescriptionCaption();
QString StoreDescriptionExplanation(const QString &baseName);
// The overwrite question for a full path.
QString StoreOverwriteQuestion(const QString &fullPath);

// What a store did when nothing failed: the file it wrote, or nothing when the user
// cancelled.
struct StoredReport {
    QString path;  // empty when the user cancelled

    bool cancelled() const { return path.isEmpty(); }
};

// Asks for a description and writes html as one line into folder + the stored name,
// asking again on a refused description or when the user wants another name. No folder,
// or a write that fails, gives the reason with the path, and nothing more is asked; the
// caller tells the user.
Result<StoredReport> StoreReportWithDescription(const QString &html, const QString &baseName, const QString &folder,
                                                ReportStorePrompts &prompts);

}  // namespace havrion

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "platform/httpclient.h"
#include "support/fakewebservice.h"
#include "support/modalanswer.h"

namespace havrion {
namespace {

// The tests answer a dialog the program opens after a download: while the HTTP client
// waits for the reply its local event loop turns over and over, as many times as the
// machine's speed makes it. The answer must still reach the dialog that comes after,
// however slow the reply.
TEST(ModalAnswer, ADialogOpenedAfterASlowDownloadIsStillAnswered)
{
    test::FakeWebService web;
    web.setReply(QStringLiteral("/slow"), {200, "late", 400});
    bool answered = false;
    test::answerNextModal(
        [&answered](QWidget *dialog) {
            answered = true;
            static_cast<QDialog *>(dialog)->accept();
        },
        QStringLiteral("afterDownload"));

    HttpClient client;
    ASSERT_TRUE(client.get(web.rootUrl() + QStringLiteral("slow")).ok);

    QDialog dialog;
    dialog.setObjectName(QStringLiteral("afterDownload"));
    QTimer::singleShot(10000, &dialog, &QDialog::reject);  // the test fails rather than hangs
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace havrion

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <functional>
#include <memory>

#include "foundation/shoppassword.h"
#include "register/modelregister.h"
#include "register/registertexts.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/shop/passworddlg.h"
#include "windows/shop/shopwindowtexts.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// A window, page or dialog tells the user through the messages it was given, not through
// the program's: each case puts one message to messages that are not the installed ones.
class ProgramServicesTest : public GivenMessagesWindowTest {
public:
    // The main window, the owner of a dialog.
    QWidget &owner() { return mainWindow(); }
};

struct GivenMessagesCase {
    const char *name;
    // Makes the window with the services and lets it tell something; the kind and the text
    // told.
    std::function<void(ProgramServicesTest &, const WindowServices &)> act;
    const char *kind;
    std::function<QString()> text;
};

const GivenMessagesCase kGivenMessagesCases[] = {
    {"PictureDialogFileThatIsNoPicture",
     [](ProgramServicesTest &, const WindowServices &services) {
         TdlgBilde_Hest dialog(services);
         dialog.showPicture(QStringLiteral("/nonexistent/horse.jpg"));
     },
     "warning", [] { return QString(); }},
    {"ViewerOfAMissingFile",
     [](ProgramServicesTest &, const WindowServices &services) {
         EXPECT_EQ(VisHTMLFile(services, QStringLiteral("Lijst"), QStringLiteral("/nonexistent/list.htm")), nullptr);
     },
     "error", [] { return QString(); }},
    {"ReportViewThatCannotStore",
     [](ProgramServicesTest &, const WindowServices &services) {
         TReportView view;
         view.setServices(services);
         EXPECT_FALSE(view.storeTo(QStringLiteral("/nonexistent/folder/page.htm")));
     },
     "error", [] { return QString(); }},
    {"WrongStaffPassword",
     [](ProgramServicesTest &test, const WindowServices &services) {
         ShopPasswordThrottle throttle;
         TPasswordDlg dialog(services, throttle, &test.owner());
         dialog.show();
         QTest::keyClicks(control<QLineEdit>(&dialog, "Password"), QStringLiteral("fout"));
         click(&dialog, "OKBtn");
     },
     "warning", [] { return ShopWindowTexts::WachtwoordOnjuist; }},
    {"DeleteStableWithNoneSelected",
     [](ProgramServicesTest &, const WindowServices &services) {
         ModelRegister reg;
         QSplitter frame;
         auto *tree = new MainTree(reg, services, &frame);
         auto *mdi = new QMdiArea(&frame);
         MainCommands commands(reg, services, *tree, *mdi);
         commands.miMainDeleteStableClick();
     },
     "information", [] { return registertexts::SelecteerStal; }},
};

class ProgramServicesGivenMessages : public ProgramServicesTest,
                                     public ::testing::WithParamInterface<GivenMessagesCase> {};

TEST_P(ProgramServicesGivenMessages, TheWindowTellsThroughTheMessagesItWasGiven)
{
    const GivenMessagesCase &c = GetParam();
    const size_t installedBefore = messages().records.size();
    c.act(*this, WindowServices(*m_given));
    ASSERT_EQ(m_given->records.size(), 1u) << m_given->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_given->records.front().kind, QLatin1String(c.kind));
    if (const QString text = c.text(); !text.isEmpty()) {
        EXPECT_EQ(m_given->records.front().text, text);
    }
    EXPECT_EQ(messages().records.size(), installedBefore) << messages().texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ProgramServicesGivenMessages, ::testing::ValuesIn(kGivenMessagesCases),
                         [](const ::testing::TestParamInfo<GivenMessagesCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace havrion::test

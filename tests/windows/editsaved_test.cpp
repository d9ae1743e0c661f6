// What the user types into a window and leaves reaches the model at once: the main window's
// save of the open windows writes it without the window handing over its fields, and the
// program started again shows it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include "horses/hest.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "platform/rtf.h"
#include "register/modelregister.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowpages.h"

namespace havrion::test {
namespace {

// What the register holds after the restart, one value per stable or per horse.
using Stored = QStringList (*)(const ModelRegister &);

QStringList eachHorse(const ModelRegister &reg, QString (*value)(const THest &))
{
    QStringList values;
    for (const TStall *stall : reg.Staller())
        for (const THest *horse : stall->Hester())
            values.append(value(*horse));
    return values;
}

QStringList eachStable(const ModelRegister &reg, QString (*value)(const TStall &))
{
    QStringList values;
    for (const TStall *stall : reg.Staller())
        values.append(value(*stall));
    return values;
}

// The notes of every horse's treatments.
QStringList treatmentNotes(const ModelRegister &reg)
{
    QStringList notes;
    for (const TStall *stall : reg.Staller())
        for (const THest *horse : stall->Hester())
            if (const TTreatmentList *list = horse->TreatmentListe())
                for (int i = 0; i < list->count(); ++i)
                    notes.append(list->GetTreatment(i)->Notes());
    return notes;
}

QString memoText(const QByteArray &bytes) { return QString::fromLatin1(bytes).trimmed(); }

QString richText(const QByteArray &bytes)
{
    QTextDocument document;
    static_cast<void>(readRtf(bytes, document));
    return document.toPlainText().trimmed();
}

struct EditPath {
    const char *what;    // the test's name
    bool stable;         // the stable's window, else Blesen's horse window
    const char *page;    // the page of the field (null: the stable window's first)
    const char *opener;  // a button that shows the field first, or null
    const char *field;   // the control typed into
    const char *next;    // where the focus goes afterwards
    const char *typed;
    Stored stored;
};

void PrintTo(const EditPath &path, std::ostream *out) { *out << path.what; }

class EditSavedTest : public WindowTest, public ::testing::WithParamInterface<EditPath> {
protected:
    QWidget *openWindow(const EditPath &path)
    {
        QWidget *window = nullptr;
        if (path.stable) {
            world().stall->OpprettfrmStallChild();
            QCoreApplication::processEvents();
            window = StableWindowOf(world().stall);
            if (window && path.page)
                showPageChain(window->findChild<QWidget *>(QLatin1String(path.page)), window);
        } else {
            window = horseWindowPage(*m_env, path.page);
        }
        if (window) {
            mainWindow().show();
            QApplication::setActiveWindow(&mainWindow());
            window->activateWindow();
            QCoreApplication::processEvents();
        }
        return window;
    }

    // Types the text over the field's text, as the user does.
    static void typeInto(QWidget *field, const QString &text)
    {
        if (auto *box = qobject_cast<QComboBox *>(field))
            field = box->lineEdit();
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
};

TEST_P(EditSavedTest, ATypedFieldLeftIsWrittenByTheMainWindowsSave)
{
    const EditPath &path = GetParam();
    QWidget *window = openWindow(path);
    ASSERT_NE(window, nullptr);
    if (path.opener)
        click(window, path.opener);
    auto *field = control<QWidget>(window, path.field);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isVisible());
    const QString typed = QString::fromLatin1(path.typed);
    typeInto(field, typed);
    control<QWidget>(window, path.next)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();

    auto *save = control<QAction>(&mainWindow(), "actSaveOpenWindowsData");
    ASSERT_NE(save, nullptr);
    save->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(QStringLiteral("error")), QStringList());

    // Started again, the program reads what the save wrote.
    m_env->restart();
    EXPECT_TRUE(path.stored(mainWindow().Register()).contains(typed))
        << path.stored(mainWindow().Register()).join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryEditPath, EditSavedTest,
    ::testing::Values(
        EditPath{"horse_name", false, "tsHesteInformasjon", nullptr, "eNavn", "edRase", "Bleskop",
                 [](const ModelRegister &r) { return eachHorse(r, [](const THest &h) { return h.Navn(); }); }},
        EditPath{"horse_owner", false, "tsHesteInformasjon", nullptr, "cbHesteeier", "edRase", "Kari Nordmann",
                 [](const ModelRegister &r) { return eachHorse(r, [](const THest &h) { return h.EierNavn(); }); }},
        EditPath{"horse_breed", false, "tsHesteInformasjon", nullptr, "edRase", "eNavn", "Fries",
                 [](const ModelRegister &r) { return eachHorse(r, [](const THest &h) { return h.RaseNavn(); }); }},
        EditPath{"horse_ueln", false, "tsHesteOpplysninger", nullptr, "edUELN", "eFar", "528003000123456",
                 [](const ModelRegister &r) { return eachHorse(r, [](const THest &h) { return h.RegNr(); }); }},
        EditPath{"horse_father", false, "tsHesteOpplysninger", nullptr, "eFar", "eMor", "Jazz",
                 [](const ModelRegister &r) { return eachHorse(r, [](const THest &h) { return h.Father(); }); }},
        EditPath{"horse_markings", false, "tsHesteOpplysninger", nullptr, "meAvtegn", "eFar", "Bles en witte sok",
                 [](const ModelRegister &r) {
                     return eachHorse(r, [](const THest &h) { return memoText(h.AvtegnMemo()); });
                 }},
        EditPath{"horse_condition", false, "tsHesteOpplysninger", nullptr, "meKondisjon", "eFar", "Goed in vorm",
                 [](const ModelRegister &r) {
                     return eachHorse(r, [](const THest &h) { return memoText(h.KondisjonMemo()); });
                 }},
        EditPath{"horse_owner_notes", false, "tsHesteOpplysninger", nullptr, "meEierOpplysninger", "eFar",
                 "Belt na zes uur",
                 [](const ModelRegister &r) {
                     return eachHorse(r, [](const THest &h) { return memoText(h.EierOpplysningerMemo()); });
                 }},
        EditPath{"horse_diary", false, "tsHesteOpplysninger", nullptr, "reDagBok", "eFar", "Hoefsmid geweest",
                 [](const ModelRegister &r) {
                     return eachHorse(r, [](const THest &h) { return richText(h.DiaryMemo()); });
                 }},
        EditPath{"horse_chest_girth", false, "tsVekt", "btnShowWeightHelp", "nfChestGirth", "cbBreedWeights", "185",
                 [](const ModelRegister &r) {
                     return eachHorse(r, [](const THest &h) { return QString::number(h.brystmal()); });
                 }},
        // A treatment still open in its editor is stored as the window closing does.
        EditPath{"horse_open_treatment", false, "tsTreatments", "btnNewTreatment", "meNotes", "tvTreatments",
                 "Ontwormd", treatmentNotes},
        EditPath{"stable_owner", true, nullptr, nullptr, "cbStallEier", "eStallNavn", "P. Janssen",
                 [](const ModelRegister &r) { return eachStable(r, [](const TStall &s) { return s.StallEier(); }); }},
        EditPath{"stable_notes", true, "tsDagbok", nullptr, "reDivOpplysninger", "FontSize", "Hooi binnen",
                 [](const ModelRegister &r) {
                     return eachStable(r, [](const TStall &s) { return richText(s.DiverseOpplysninger()); });
                 }},
        EditPath{"stable_name", true, nullptr, nullptr, "eStallNavn", "cbStallEier", "Stal Noord",
                 [](const ModelRegister &r) { return eachStable(r, [](const TStall &s) { return s.stallNavn(); }); }}),
    [](const ::testing::TestParamInfo<EditPath> &info) { return std::string(info.param.what); });

}  // namespace
}  // namespace havrion::test

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "windows/stable/stableformparts.h"

namespace havrion {
namespace {

// The stable menu has its fixed captions as soon as it is built; only the items that carry
// the stable's name follow the stable, and renaming changes nothing else.
TEST(StableMenuCaptions, FixedCaptionsComeWithTheMenuAndTheNameFollowsTheStable)
{
    QWidget window;
    auto *frame = new QVBoxLayout(&window);
    const StableMenu menu = BuildStableMenu(&window, frame);
    const struct {
        QAction *item;
        const char *text;
    } fixed[] = {
        {menu.miStableSave, "Opslaan Stal"},
        {menu.miStableSaveAs, "Bewaar stal als ..."},
        {menu.miStableDelete, "Verwijder Stal"},
        {menu.miStableHelp, "Help"},
        {menu.miStableShowFeedlist, "Toon voederlijst stal"},
        {menu.miDeleteAllfeeds, "Verwijder alle voeder(s)"},
        {menu.miFeedsFromNewList, "Selecteer nieuw voederlijst"},
        {menu.miStableCreateHorse, "Nieuw paard"},
        {menu.miStableImportHorse, "Importeer paard van bestand"},
        {menu.miStableExportHorse, "Exporteer paard"},
    };
    for (const QString &name : {QStringLiteral("Stal A"), QStringLiteral("Stal B")}) {
        TranslateStableMenu(menu, name);
        EXPECT_EQ(menu.miStable->text(), name);
        EXPECT_EQ(menu.miBrands->text(), QStringLiteral("Selecteer voerleveranciers ") + name);
        EXPECT_EQ(menu.miStableFeedlist->title(), QStringLiteral("Voederlijst stal"));
        for (const auto &row : fixed)
            EXPECT_EQ(row.item->text(), QString::fromUtf8(row.text)) << row.text;
    }
}

}  // namespace
}  // namespace havrion

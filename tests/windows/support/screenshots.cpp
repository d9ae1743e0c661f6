// The screenshot program of scripts/screenshots: starts the program's windows offscreen
// over the window tests' save folder and writes one PNG per window and page into the
// folder given as the first argument. It is for looking at, not a test.
//
// To add a window: one line in kShots below, a name (the window's objectName, and the
// page's after a "-") and a function that opens the window and returns the widget to take.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <cstdio>
#include <functional>

#include "feeds/for.h"
#include "feeds/labimport.h"
#include "feeds/templatechoice.h"
#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "foundation/vekt.h"
#include "foundation/windowopening.h"
#include "horses/animal.h"
#include "horses/hest.h"
#include "horses_xml/breed.h"
#include "horses_xml/horse.h"
#include "register/modelregister.h"
#include "shell/frmbackupchoice.h"
#include "shell/frmhavriondownload.h"
#include "shell/frmsplash.h"
#include "shell/frmtestxml.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "widgets/imagelist.h"
#include "widgets/mdichildwindow.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmail.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/common/info_child.h"
#include "windows/common/sharedwindows.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/feedmix/frmgenerateforliste.h"
#include "windows/feeds/frmacceptxmlfeed.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmselectusertemplate.h"
#include "windows/feeds/frmteststringsinlistbox.h"
#include "windows/find/frmfindhorse_child.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horseoptimiserpage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"
#include "windows/person/frmperson_child.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/settings/frmglobalconfig.h"
#include "windows/settings/frmpreferences.h"
#include "windows/settings/frmservers.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopmealtimes.h"
#include "windows/shop/frmshopstart.h"
#include "windows/shop/frmshoptermination.h"
#include "windows/shop/passworddlg.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"
#include "windows/welcome/frmwelcome_child.h"
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>

namespace havrion::test {
namespace {

// Drives the real windows of the program through a table of entries, each pairing a name with a
// function that brings one window into the wanted state. After preparing a throwaway home folder,
// main walks the table in order with a single WindowWorld, and takeShot opens, settles, grabs and
// hides each window. The world, the preferences, the address book and the feed collection are
// shared by the whole run, so a change an entry makes to a horse or a list is still there for the
// entries after it. Only the on-line flag and the windows opened inside the main window are put
// back between pictures.
struct Shot {
    // Serves both as the file name, with ".png" added, and as the word that selects the entry on
    // the command line. It therefore has to be unique in the table, since a second entry of the
    // same name would write over the first one's picture, and it must be usable as a file name.
    const char *name;
    // Returns the widget to take, or nullptr when the window could not be brought up; takeShot
    // reports nullptr and counts it as a failed picture. The widget may be a page or child deep
    // inside a window, because takeShot goes up to its top-level window itself.
    std::function<QWidget *(WindowWorld &)> open;
};

// A horse picture drawn for the picture dialog.
QString drawnHorsePicture(const QString &folder)
{
    // A new QImage has undefined pixels, so the fill below has to come before any drawing. The
    // format has no alpha channel, which suits the JPEG written at the end.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(0xa8, 0xd0, 0x8a));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 400, 150), QColor(0xbf, 0xe0, 0xf5));
    // From here on the picture is a grid of 16 by 16 units, each 25 pixels wide and 18.75 high.
    // The shift below is therefore in units too: the icon's 12 by 14 box starts at pixel (50,
    // 18.75) and ends at (350, 281.25), leaving an even margin on each side. The sky is filled
    // before this line because its rectangle is given in plain pixels.
    p.scale(400 / 16.0, 300 / 16.0);
    p.translate(2, 1);
    TImageList::icon(19).paint(&p, QRect(0, 0, 12, 14));
    // The painter has to let go of the image before the image is saved, otherwise it would be read
    // while still being painted on.
    p.end();
    // The name is appended without a separator, so the folder passed in has to end with a slash
    // for the file to land inside it.
    const QString path = folder + QStringLiteral("Blesen.jpg");
    image.save(path, "JPEG");
    return path;
}

// Every picture of the image list with its number, on a sheet.
QWidget *imageListSheet()
{
    // The numbers come from the list itself and need not run from 0 without gaps, so below i gives
    // only the place on the sheet, while numbers[i] picks the picture and is the caption.
    const QList<int> numbers = TImageList::indexes();
    const int columns = 8, cell = 72;
    // Division rounded up, so that a last row that is only partly filled still gets its space: 17
    // pictures give (17 + 7) / 8 = 3 rows, and 16 give 23 / 8 = 2.
    const int rows = (int(numbers.size()) + columns - 1) / columns;
    QImage sheet(columns * cell, rows * cell, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < numbers.size(); ++i) {
        // Cells fill row by row. With 8 columns of 72 pixels, i = 10 lands in column 2 of row 1,
        // so its cell starts at (144, 72).
        const QRect box((i % columns) * cell, (i / columns) * cell, cell, cell);
        // Within a cell the large picture covers x 8 to 40 and y 4 to 36, the small one starts at
        // x 48, and the number is written from y 40 down, so the three don't overlap. A change of
        // the cell size or of the icon sizes has to keep these offsets in step.
        p.drawPixmap(box.left() + 8, box.top() + 4, TImageList::pixmap(numbers[i], 32));
        p.drawPixmap(box.left() + 48, box.top() + 12, TImageList::pixmap(numbers[i], 16));
        p.drawText(box.adjusted(0, 40, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(numbers[i]));
    }
    // Painting must be finished before the sheet is turned into a pixmap below.
    p.end();
    // The label has no parent, so it is a top-level window of its own and takeShot grabs exactly
    // the sheet, without the main window around it. It is sized to the sheet so that nothing is
    // cut off.
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("ImageList1"));
    label->setPixmap(QPixmap::fromImage(sheet));
    label->resize(sheet.size());
    label->show();
    return label;
}

// The find window as the find button opens it over the main window, on the page of that
// objectName (the world's horses with an owner, so that the owner page shows).
QWidget *findWindowPage(WindowWorld &w, const char *page)
{
    // Goes over all horses of the world and not just one. The owner's name stays on them after
    // this picture, so the entries further down the table see horses with this owner too.
    for (THest *horse : w.world().horses)
        horse->SetEierNavn(QStringLiteral("J. de Vries"));
    // The main window may be hidden at this point, because takeShot hides the top-level window
    // after each picture. Entries that open something inside the main window show it again first.
    w.mainWindow().show();
    w.mainWindow().btnFindHorseClick();
    // The click returns no window, so the find window is looked up as the active one of the main
    // window. If nothing was opened, or another kind of window is active, the cast gives null and
    // the picture is reported as failed.
    QMdiSubWindow *sub = w.mainWindow().mdiArea()->activeSubWindow();
    auto *find = sub ? qobject_cast<TfrmFindHorse_Child *>(sub->widget()) : nullptr;
    if (!find)
        return nullptr;
    // The page is found by its objectName and made current directly, without a click on its tab.
    // If the tab control isn't found, the find window is still returned, on whatever page it
    // opened.
    if (auto *tabs = find->findChild<QTabWidget *>(QStringLiteral("pcSearch")))
        tabs->setCurrentWidget(find->findChild<QWidget *>(QLatin1String(page)));
    return find;
}

// The world's stable window, maximised in the main window, on the page of that objectName
// (its page control's pages above it made current as well).
QWidget *stableWindowPage(WindowWorld &w, const char *page)
{
    TStall *stall = w.world().stall;
    // Opens the window as a side effect and hands nothing back here, which is why the window is
    // fetched from the stable on the next line and checked for null before use.
    stall->OpprettfrmStallChild();
    TStallinfo *window = StableWindowOf(stall);
    if (!window)
        return nullptr;
    w.mainWindow().show();
    // The window sits in a frame inside the main window, and it is that frame, its parent, that
    // has to be maximised.
    window->parentWidget()->showMaximized();
    // Takes the page itself and the window as the upper end, so a page nested in another page
    // control becomes visible as well; making only the innermost page current would leave it
    // behind the page above it.
    showPageChain(window->findChild<QWidget *>(QLatin1String(page)), window);
    return window;
}

// The main window with the world's save folder and feed lists in its tree (as the start
// loaded them), a horse selected.
QWidget *mainWindowWithTree(WindowWorld &w)
{
    // Nothing is opened inside the main window here: the picture is of its tree, so the main
    // window itself is returned.
    Tmainform &form = w.mainWindow();
    ModelRegister &reg = form.Register();
    mainTree(&form).expandAll();
    // The node is looked up by the stable's and the horse's name together. Tinka is used here,
    // while most other entries work on Blesen, so the changes those make don't show in the
    // selection.
    mainTree(&form).selectObject(reg.LeverHesteNode_prStall(QStringLiteral("Stal A"), QStringLiteral("Tinka")));
    // Called after the selection has been made, so that it works with the horse that is now
    // selected.
    form.SetProgramFunctions();
    return &form;
}

// The ration page of Blesen's horse window: 0 the complete report, 1 the short report,
// 2 the extra-nutrients page followed from the complete report.
QWidget *rationPage(WindowWorld &w, int view)
{
    // If the window doesn't open, page is null as well and the null window is returned, which
    // counts as a failure. If the window opens without a ration page, the window is still returned
    // and pictured as it is.
    auto *window = qobject_cast<TfrmHorseInfo *>(horseWindowPage(w, "tsForplan"));
    THorseRationPage *page = window ? window->findChild<THorseRationPage *>() : nullptr;
    if (!page)
        return window;
    // Any view other than 1 or 2 falls through both tests and leaves the page as it opened, which
    // is what 0 relies on.
    if (view == 1)
        page->btnSimpleRationsheetClick();
    // Passes the address straight to the page's own handler, in place of a user following the link
    // in the report. The short report must not be chosen first, since this state is meant to be
    // reached from the complete one; the two tests exclude each other.
    if (view == 2)
        page->browserReached(QUrl(QStringLiteral("https://resources.example/nl/extranutrients.html")));
    return window;
}

// A dialog of its own, shown.
QWidget *shownWindow(QWidget *window)
{
    // Uses show, never exec: a modal run would not return, and the table could not go on to the
    // grab. The window passed in must not be null.
    window->show();
    return window;
}

// The welcome window in the main window at 1366 x 768, on the page of that objectName.
QWidget *welcomePage(WindowWorld &w, const char *page)
{
    // The size is set before the window is opened, so it is laid out at once in the space it will
    // have in the picture.
    w.mainWindow().resize(1366, 768);
    w.mainWindow().show();
    TfrmWelcome_Child *welcome = w.mainWindow().ShowWelcomeWindow();
    if (!welcome)
        return nullptr;
    // The names are wrapped in QLatin1String because == on two plain const char pointers compares
    // addresses and not text. A page that matches neither name, such as tsWelcome, needs no
    // preparation and shows as ShowWelcomeWindow leaves it.
    if (QLatin1String(page) == QLatin1String("tsErrors"))
        welcome->SetStartErrors({QStringLiteral("Blesen [Stal A]   Geboortedatum van het veulen ligt na vandaag"),
                                 QStringLiteral(" ** Tinka [Stal A]   Dekdatum ligt voor de geboortedatum")});
    else if (QLatin1String(page) == QLatin1String("tsAlternativeSavePaths"))
        welcome->ShowSaveFolderPage();
    return welcome;
}

// The preferences dialog on the page of that objectName.
QWidget *preferencesPage(WindowWorld &w, const char *page)
{
    // This is the main window's own dialog, the same object for each preferences entry. ShowPage
    // is therefore called on each visit, and what an earlier entry clicked open can still be in
    // place on its page.
    TfrmPreferences &dialog = w.mainWindow().preferencesDialog();
    dialog.ShowPage(QLatin1String(page));
    // Three of the pages only show something worth a picture after a further step, so those steps
    // are done here and just for the page asked for. A missing button is passed over and the page
    // is pictured without it.
    if (QLatin1String(page) == QLatin1String("tsDiagnostics"))
        if (auto *list = dialog.findChild<QPushButton *>(QStringLiteral("btnListPaths")))
            list->click();
    if (QLatin1String(page) == QLatin1String("tsNutrients"))
        if (auto *ration = dialog.findChild<QPushButton *>(QStringLiteral("btnNutrientsInRation")))
            ration->click();
    if (QLatin1String(page) == QLatin1String("tsEnergyProtein"))
        dialog.lbEPListeDblClick(1);
    return &dialog;
}

// Blesen's weighings page with a second weighing, so the curve is drawn; the button of
// that objectName clicked first (when given).
QWidget *weighingsPageShowing(WindowWorld &w, const char *button)
{
    // Blesen needs to have at least one weighing already, because the added one takes its date
    // from the first: a first weighing of 15 June gets a neighbour of 15 March at 505. The count
    // is tested because several entries call this function on the same horse; only the first call
    // adds a weighing, the later ones find two. It happens before the window is opened, so the
    // page is filled with both.
    THest *horse = w.world().horse(QStringLiteral("Blesen"));
    if (horse->VektListe()->count() < 2)
        horse->VektListe()->Insert(0, horse->VektListe()->GetVekt(0)->date().addMonths(-3), 505);
    TfrmHorseInfo *window = horseWindowPage(w, "tsHesteInformasjon");
    if (!window)
        return nullptr;
    // The page is brought up before the button is clicked, so that whatever the button shows
    // appears on the visible page.
    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
    // A null button means the page with its curve alone. The test has to come before the lookup,
    // since a null pointer gives no name to search for.
    if (button)
        if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
            b->click();
    return window;
}

// The feed-mixing window of the world's loose list on the page of that objectName, with hay
// and oats in the mix (2 and 3 kg).
QWidget *feedMixPage(WindowWorld &w, const char *page)
{
    w.mainWindow().show();
    TForListe &list = *w.world().feedList;
    // As with the stable, the call opens the window and the next line looks it up, here by the
    // list it belongs to and by the kind of window. Without the kind, another window open on the
    // same list could be meant.
    list.OpprettfrmFeedCalc_Child();
    auto *window = qobject_cast<TfrmFeedCalc_Child *>(OpenedWindow(list, WindowKind::FeedMix));
    if (!window)
        return nullptr;
    // The main window has been shown above; the frame around the mixing window is what gets
    // maximised in it.
    window->mdiFrame()->showMaximized();
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("tvFeeds"));
    // Three entries use this function. Feeds are added only to an empty mix, so if the mix is
    // still filled from an earlier call, hay and oats aren't put in twice and the amounts stay as
    // they were.
    if (window->mixList().Count() == 0) {
        // The feeds go in the way a user puts them in, by a double click in the tree, sent as a
        // signal. The search is recursive because the feeds hang below group nodes, and exact so
        // that a longer name containing the word doesn't match; the first hit is taken.
        for (const char *name : {"Weidehooi", "Haver"})
            emit tree->itemDoubleClicked(
                tree->findItems(QLatin1String(name), Qt::MatchExactly | Qt::MatchRecursive).value(0), 0);
        // The index follows the order of the double clicks above: 0 is the hay and 1 the oats, so
        // the mix is 2 + 3 = 5 kg, 40 % hay and 60 % oats. Changing the order of the names above
        // would swap the amounts.
        window->mixList().GetFor(0)->SetTildeltKg(2.0);
        window->mixList().GetFor(1)->SetTildeltKg(3.0);
    }
    tree->expandAll();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    // The mixing page is entered through the OK button of the feed choice and not by switching the
    // tab, so the window does the same work as when a user finishes choosing. The other pages are
    // simply made current.
    if (QLatin1String(page) == QLatin1String("tsFeedMixing"))
        window->findChild<QPushButton *>(QStringLiteral("btnFeedsOK"))->click();
    else
        tabs->setCurrentWidget(window->findChild<QWidget *>(QLatin1String(page)));
    return window;
}

// Zwerver's window on a page (horseScreenPage), with the main figures of an analysis in
// the stable's own feeds, so that the graphics and the ration show something to add up.
TfrmHorse *analysedHorseScreenPage(WindowWorld &w, const char *page)
{
    // The six figures stand in the same order as the nutrient names below, and the loop pairs them
    // by index. A nutrient added to one has to be added to the other, and the 6 in the array and
    // in the loop changed with it.
    struct Analysis {
        const char *feed;
        double figures[6];
    };
    static const char *const nutrients[] = {"Energy", "Protein", "Calcium", "Phosphorus", "Magnesium", "Sodium"};
    // For example, the third figure of Hooi, index 2, pairs with "Calcium" and sets it to 4. A 0,
    // as for the energy of Mineralen, writes a zero where a zero already was.
    static const Analysis analyses[] = {{"Mineralen", {0, 0, 180, 60, 40, 80}},
                                        {"Hooi", {0.55, 60, 4, 2.5, 1.5, 0.5}},
                                        {"Krachtvoer", {0.95, 110, 9, 5.5, 3, 3}},
                                        {"Weide", {0.9, 100, 5, 4, 2, 0.5}}};
    // The stable is loaded before its feeds are looked up and before the window is opened, so the
    // window's first calculation already has the figures. If loading fails, the figures are
    // skipped and it is left to horseScreenPage whether a window comes up.
    if (importXmlStable(w)) {
        // The feeds live in the global collection, so the figures remain for the rest of the run.
        // A feed that isn't found by its name is passed over.
        for (const Analysis &a : analyses)
            if (const auto feed = EnsureGlobalFeedCollection().GetFeed(QString::fromLatin1(a.feed)))
                for (int n = 0; n < 6; ++n) {
                    const QString key = QString::fromLatin1(nutrients[n]);
                    // Only a value of 0 is filled in. Figures a feed brought with it are kept, and
                    // the many entries that come through here don't write over the figures set the
                    // first time.
                    if (feed->NutrientValue(key) == 0)
                        feed->SetNutrient(key, TNutrient(key, a.figures[n], TNutrientSource::nsAnalysed));
                }
    }
    return horseScreenPage(w, page);
}

// The producers' catalogue the download pages read, where the program keeps it, and the
// program on-line (the pages show only then; takeShot puts it back after the picture).
void offerProducerCatalogue()
{
    // Must run before the download page is opened, so that both the file and the on-line flag are
    // there when the page is built. The file object goes out of scope at the end of the function,
    // which flushes and closes the file in time for that.
    QFile catalogue(QDir(preferences().TempDirectory()).filePath(QStringLiteral("FeedCompanyAnalyses.xml")));
    // The nesting of country, producer and analysis in this text is the same three levels that
    // withFirstAnalysisChosen walks down in the tree. If the file can't be opened, nothing is
    // written and the program is still put on-line, so the page then shows without this catalogue.
    if (catalogue.open(QIODevice::WriteOnly))
        catalogue.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnalysisInfo><Nederland ID=\"31\">"
                        "<FeedProducer name=\"Hooihandel De Vries\" address=\"Dijkweg 4\" mail_code=\"9201 AB\""
                        " telephone=\"0512 123456\" email=\"info@hooi.example\" url=\"https://hooi.example/\">"
                        "<FeedAnalysis name=\"Hooi eerste snede 2026\" analysis_id=\"HV-1\" "
                        "description=\"Grashooi, vroeg gemaaid\"/>"
                        "<FeedAnalysis name=\"Kuil 2026\" analysis_id=\"HV-2\" description=\"Tweede snede\"/>"
                        "</FeedProducer></Nederland></AnalysisInfo>\n");
    shellState().online = true;
}

// A download page with the catalogue's first analysis chosen, as a double click chooses it.
QWidget *withFirstAnalysisChosen(QWidget *window)
{
    // Each step down the tree gives null if the one before did, so an absent window, an absent
    // tree or an empty catalogue ends in no analysis and no click. The window is returned in any
    // case, so an empty tree still gives a picture and only a null window counts as failed.
    auto *tree = window ? window->findChild<QTreeWidget *>(QStringLiteral("tvFarmAnalysis")) : nullptr;
    QTreeWidgetItem *country = tree ? tree->topLevelItem(0) : nullptr;
    QTreeWidgetItem *producer = country ? country->child(0) : nullptr;
    if (QTreeWidgetItem *analysis = producer ? producer->child(0) : nullptr) {
        tree->expandAll();
        // Making the item current doesn't send a double click, so that signal is emitted
        // separately. The item is current first, as it would be under a real double click, in case
        // the receiver looks at the current item.
        tree->setCurrentItem(analysis);
        emit tree->itemDoubleClicked(analysis, 0);
    }
    return window;
}

// The XML feed-list window's new-feed page: a feed without analysis, named, with the
// template choice open.
QWidget *xmlNewFeedWithTemplateChoice(WindowWorld &w)
{
    // Starts on the information page, because the new-feed page is reached through its button and
    // not by a page name. The clicks depend on each other: the first opens the new-feed page, the
    // second the form for a feed without analysis, and the name is typed there before the template
    // choice is opened.
    QWidget *window = feedListInfoPage(w, "tsInfo");
    if (!window)
        return nullptr;
    click(window, "btnNewFeed");
    click(window, "btnCreateFeedWithMissingAnalysis");
    control<QLineEdit>(window, "edFeedName_NewFeed")->setText(QStringLiteral("Hooi van de buren"));
    click(window, "btnFeedTemplate");
    return window;
}

// The functions are stored before main runs but called only from takeShot, when the application
// and the world exist, so nothing in an entry may be worked out earlier. Entries run from top to
// bottom and leave their changes to the data behind, so an entry that alters a horse others
// picture belongs after them. Lambdas with several kinds of return value spell out QWidget * as
// their result, since the compiler could not settle on one type by itself.
const Shot kShots[] = {
    {"Info_Child",
     [](WindowWorld &w) -> QWidget * {
         // The report is generated directly from the horse, without its window being opened, and
         // then given to the general text window with a title.
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         return VisHTMLText(w.services(), horse->ForplanExtendedAsHTML(false), QStringLiteral("Rantsoen Blesen"), 2,
                            false);
     }},
    {"frmProgress",
     [](WindowWorld &) -> QWidget * {
         // This is a shared window, not one made for the picture: the same object is told in main
         // that the job is done once the table has been worked through. It holds back its painting
         // between quick changes, which is what the waiting loop in takeShot is for.
         TfrmProgress &p = frmProgress();
         p.Init(QStringLiteral("Voedersysteem starten"));
         // The upper end is set before any progress is reported, so that the 3 below stands for
         // three steps out of five.
         p.SetMax(5);
         for (const char *line : {"Voedercollectie laden", "Voederlijsten laden", "Stal A"})
             p.ReportTask(QString::fromUtf8(line));
         p.ReportTaskProgress(QStringLiteral("Paard 1 van 2: Blesen"));
         p.ReportProgress(3);
         return &p;
     }},
    {"frmEdit",
     [](WindowWorld &) -> QWidget * {
         // A shared dialog used without its modal run: it is filled, shown and returned at once.
         // Title and explanation are set by hand here because no caller in the program has done
         // so.
         TfrmEdit &e = frmEdit();
         e.setWindowTitle(QStringLiteral("Bestand beschrijving"));
         e.setExplanation(QStringLiteral("Havrion zal bestandsnaam en beschrijving opslaan.\n"
                                         "Geef een korte beschrijving van het rapport."));
         e.show();
         return &e;
     }},
    {"frmMemo",
     [](WindowWorld &) -> QWidget * {
         TfrmMemo &m = frmMemo();
         m.setWindowTitle(QStringLiteral("Consultants voederadvies "));
         m.show();
         return &m;
     }},
    {"dlgBilde_Hest",
     [](WindowWorld &w) -> QWidget * {
         TdlgBilde_Hest &d = dlgBilde_Hest();
         d.fillBreeds();
         // The picture is drawn into the world's save folder first, so the file exists by the time
         // the dialog is given its name.
         d.setFileName(drawnHorsePicture(w.saveFolder()));
         d.show();
         return &d;
     }},
    {"TForListeInfo-tsInfo", [](WindowWorld &w) { return feedListPage(w, "tsInfo"); }},
    {"TForListeInfo-tsFeedEdit", [](WindowWorld &w) { return feedListPage(w, "tsFeedEdit"); }},
    {"TForListeInfo-tsNewFeed", [](WindowWorld &w) { return feedListPage(w, "tsNewFeed"); }},
    {"TForListeInfo-tsFeedPrices", [](WindowWorld &w) { return feedListPage(w, "tsFeedPrices"); }},
    {"TForListeInfo-tsRekkeFolge", [](WindowWorld &w) { return feedListPage(w, "tsRekkeFolge"); }},
    {"TStallinfo-tsOpplysninger", [](WindowWorld &w) { return stableWindowPage(w, "tsOpplysninger"); }},
    {"TStallinfo-tsHester", [](WindowWorld &w) { return stableWindowPage(w, "tsHester"); }},
    {"TStallinfo-tsDagbok", [](WindowWorld &w) { return stableWindowPage(w, "tsDagbok"); }},
    {"TStallinfo-tsForing", [](WindowWorld &w) { return stableWindowPage(w, "tsForing"); }},
    {"TStallinfo-tsReports", [](WindowWorld &w) { return stableWindowPage(w, "tsReports"); }},
    {"TStallinfo-tsTreatmentsTreeView", [](WindowWorld &w) { return stableWindowPage(w, "tsTreatmentsTreeView"); }},
    {"TStallinfo-tsStabletreatmentReport",
     [](WindowWorld &w) { return stableWindowPage(w, "tsStabletreatmentReport"); }},
    {"TForListeInfo-tsCompareFeeds", [](WindowWorld &w) { return feedListPage(w, "tsCompareFeeds"); }},
    {"ImageList1", [](WindowWorld &) { return imageListSheet(); }},
    {"frmSplash",
     [](WindowWorld &w) -> QWidget * {
         auto *splash = new TfrmSplash(w.services(), &w.mainWindow(), &w.mainWindow());
         splash->show();
         return splash;
     }},
    {"frmMain",
     [](WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         return &w.mainWindow();
     }},
    {"frmHorseInfo-tsHesteInformasjon", [](WindowWorld &w) { return horseWindowPage(w, "tsHesteInformasjon"); }},
    {"frmHorseInfo-tsVekt", [](WindowWorld &w) { return horseWindowPage(w, "tsVekt"); }},
    {"frmHorseInfo-tsRequirements", [](WindowWorld &w) { return horseWindowPage(w, "tsRequirements"); }},
    {"frmHorseInfo-tsSelectFeeds", [](WindowWorld &w) { return horseWindowPage(w, "tsSelectFeeds"); }},
    {"frmHorseInfo-tsAllocateFeed", [](WindowWorld &w) { return horseWindowPage(w, "tsAllocateFeed"); }},
    {"frmHorseInfo-tsForplan", [](WindowWorld &w) { return horseWindowPage(w, "tsForplan"); }},
    {"frmHorseInfo-tsNutrientGraphics", [](WindowWorld &w) { return horseWindowPage(w, "tsNutrientGraphics"); }},
    {"frmHorseInfo-tsForplanSoyler", [](WindowWorld &w) { return horseWindowPage(w, "tsForplanSoyler"); }},
    {"frmHorseInfo-tsNutrientContribution",
     [](WindowWorld &w) { return horseWindowPage(w, "tsNutrientContribution"); }},
    {"frmHorseInfo-tsMealSheet", [](WindowWorld &w) { return horseWindowPage(w, "tsMealSheet"); }},
    {"frmHorseInfo-tsHesteOpplysninger", [](WindowWorld &w) { return horseWindowPage(w, "tsHesteOpplysninger"); }},
    {"frmHorseInfo-tsTreatments", [](WindowWorld &w) { return horseWindowPage(w, "tsTreatments"); }},
    {"frmDefYoungHorse",
     [](WindowWorld &w) -> QWidget * {
         // The dialog is filled by hand with a title, a weight as text and a date, so no horse has
         // to be made young for it. Blesen stays as it is for the entries that follow.
         TfrmDefYoungHorse &d = frmDefYoungHorse(&w.mainWindow(), w.services());
         d.setWindowTitle(QStringLiteral("Blesen: Definieer Geboortedatum & Verwacht volwassen gewicht"));
         d.setAdultWeightText(QStringLiteral("  550"));
         // Uses the program's clock and not the system date directly, so the foal is seven months
         // old by the same today the rest of the program reckons with.
         d.setDate(clock().today().addMonths(-7));
         d.show();
         return &d;
     }},
    {"frmHorseInfo-tsOptimize",
     [](WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         // The page is built on its own and not taken from the horse window, so it needs a size
         // here; there is no surrounding window to give it one.
         auto *page = new HorseOptimiserPage(*horse, w.services());
         // Qt::Window keeps the page a top-level window although it gets a parent; without it the
         // page would be embedded in the main window. Setting a parent also hides a widget, so
         // show has to come after this line.
         page->setParent(&w.mainWindow(), Qt::Window);
         page->resize(1000, 760);
         page->show();
         page->fill();
         return page;
     }},
    {"frmRoughages",
     [](WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         auto *dialog = new TfrmRoughages(&w.mainWindow(), w.world().stall->ForListe(), horse, w.services(), nullptr);
         dialog->resize(739, 687);
         dialog->show();
         // The source is chosen before the button is clicked, so the click acts on that choice.
         // Both controls are used without a check, so their objectNames must stay the same as in
         // the dialog.
         dialog->findChild<TRadioGroup *>(QStringLiteral("rgSelectFeedSource"))->setItemIndex(0);
         dialog->findChild<QPushButton *>(QStringLiteral("btnCreateMiniFeedWithoutXMLAnalysis"))->click();
         return dialog;
     }},
    {"frmMain-tvAll", [](WindowWorld &w) { return mainWindowWithTree(w); }},
    {"tsForplan-complete", [](WindowWorld &w) { return rationPage(w, 0); }},
    {"tsForplan-short", [](WindowWorld &w) { return rationPage(w, 1); }},
    {"tsForplan-back", [](WindowWorld &w) { return rationPage(w, 2); }},
    {"frmFindHorse_Child-tsFindHorse", [](WindowWorld &w) { return findWindowPage(w, "tsFindHorse"); }},
    {"frmFindHorse_Child-tsFindStable", [](WindowWorld &w) { return findWindowPage(w, "tsFindStable"); }},
    {"frmFindHorse_Child-tsFindOwner", [](WindowWorld &w) { return findWindowPage(w, "tsFindOwner"); }},
    {"frmServers", [](WindowWorld &w) { return shownWindow(new TfrmServers(w.services(), &w.mainWindow())); }},
    // The country and requirement-system choice as the start shows it: filled by its own
    // ShowGlobalConfig from the loaded settings, whose modal run is ended at once, then shown
    // again as it was left for the picture.
    {"frmGlobalConfig",
     [](WindowWorld &w) -> QWidget * {
         auto *d = new TfrmGlobalConfig(w.services(), &w.mainWindow());
         // Without loaded settings the filling is skipped and the dialog is pictured empty.
         if (const TEnProList *list = ShellState::settingsList()) {
             // The answer has to be arranged before ShowGlobalConfig is called, because that call
             // doesn't return until its modal run has ended. The objectName given here makes sure
             // the answer goes to this dialog.
             answerNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); },
                             QStringLiteral("frmGlobalConfig"));
             d->ShowGlobalConfig(*list, false);
         }
         return shownWindow(d);
     }},
    {"frmBackupChoice",
     [](WindowWorld &w) { return shownWindow(new TfrmBackupChoice(w.services(), &w.mainWindow())); }},
    {"frmHavrionDownload",
     [](WindowWorld &w) { return shownWindow(new TfrmHavrionDownload(w.services(), &w.mainWindow())); }},
    {"frmTestXML", [](WindowWorld &w) { return shownWindow(new TfrmTestXML(w.services(), &w.mainWindow())); }},
    {"frmFeedSample_XMLFeed", [](WindowWorld &w) { return shownWindow(new TfrmFeedSample_XMLFeed(w.services(), &w.mainWindow())); }},
    {"frmTestStringsInListbox",
     [](WindowWorld &w) -> QWidget * {
         // The developer list as the stable model fills it: the feed collection's numbers.
         auto *list = new TfrmTestStringsInListbox(&w.mainWindow());
         // The list is filled through the parameter, so it is declared empty here and handed on
         // afterwards.
         QStringList numbers;
         EnsureGlobalFeedCollection().GetFeedIDList(numbers);
         list->ShowString(numbers);
         return list;
     }},
    {"frmMail",
     [](WindowWorld &w) -> QWidget * {
         // The horse prepares the mail itself, and the shared mail window is then returned. This
         // works because HorseMail comes back without waiting for the mail to be sent or closed.
         w.world().horse(QStringLiteral("Blesen"))->HorseMail();
         return &frmMail();
     }},
    {"frmWelcome_Child-tsWelcome", [](WindowWorld &w) { return welcomePage(w, "tsWelcome"); }},
    {"frmWelcome_Child-tsErrors", [](WindowWorld &w) { return welcomePage(w, "tsErrors"); }},
    {"frmWelcome_Child-tsAlternativeSavePaths",
     [](WindowWorld &w) { return welcomePage(w, "tsAlternativeSavePaths"); }},
    {"frmPreferences-tsConsultant", [](WindowWorld &w) { return preferencesPage(w, "tsConsultant"); }},
    {"frmPreferences-tsNutrients", [](WindowWorld &w) { return preferencesPage(w, "tsNutrients"); }},
    {"frmPreferences-tsRequirements", [](WindowWorld &w) { return preferencesPage(w, "tsRequirements"); }},
    {"frmPreferences-tsEnergyProtein", [](WindowWorld &w) { return preferencesPage(w, "tsEnergyProtein"); }},
    {"frmPreferences-tsTreatments", [](WindowWorld &w) { return preferencesPage(w, "tsTreatments"); }},
    {"frmPreferences-tsDiagnostics", [](WindowWorld &w) { return preferencesPage(w, "tsDiagnostics"); }},
    {"frmPreferences-tsProxy", [](WindowWorld &w) { return preferencesPage(w, "tsProxy"); }},
    // The requirement editor and the template-feed windows, on a screen of 1366 x 768.
    {"frmUttr_Child",
     [](WindowWorld &w) -> QWidget
                            * {
                                w.mainWindow().resize(1366, 768);
                                TfrmUttr_Child *editor = OpenRequirementEditor();
                                if (!editor)
                                    return nullptr;
                                // The editor is maximised only if it has a frame in the main
                                // window; otherwise it is pictured at its own size.
                                if (QMdiSubWindow *frame = editor->mdiFrame())
                                    frame->showMaximized();
                                // A requirement has to be on show before the test button is
                                // clicked, so the order of these two steps matters.
                                editor->VisBehovsobj(1);
                                if (auto *test = editor->findChild<QPushButton *>(QStringLiteral("btnTestAll")))
                                    test->click();
                                return editor;
                            }},
    {"frmAcceptXMLFeed",
     [](WindowWorld &w) -> QWidget
                            * {
                                auto *dialog =
                                    new TfrmAcceptXMLFeed(w.services(), &w.mainWindow().Register(), &w.mainWindow());
                                // The feed lives only until this function returns, while the
                                // dialog stays on for the picture. The dialog is therefore given
                                // the feed's name, type and texts, and not the feed itself.
                                TFor feed;
                                // The folder is a macro holding a string literal, joined to the
                                // rest of the path when the program is compiled. An export that
                                // can't be read gives a null result and a failed picture, not an
                                // empty dialog.
                                if (!LoadFeedAnalysisFromXML(
                                        feed, QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/blgg_export.xml")))
                                    return nullptr;
                                dialog->setImportedFeed(feed.Fornavn(), feed.Fortype());
                                dialog->Oversett();
                                // Carriage returns in the documentation are turned into line feeds
                                // so that each part starts a new line: "a\rb" becomes two lines.
                                // The nutrient lines are put below it, joined in the same way, to
                                // form a single text.
                                dialog->SetAnalysisResults(
                                    feed.Documentation().replace(QLatin1Char('\r'), QLatin1Char('\n')) +
                                    QLatin1Char('\n') + feed.GetNutrientsInfo(false).join(QLatin1Char('\n')));
                                // The choices offered depend on the type of feed, so they are
                                // worked out from the feed just read.
                                dialog->SetTemplateHandlingItems(TemplateHandlingItems(feed.Fortype()));
                                dialog->show();
                                return dialog;
                            }},
    {"frmSelectUserTemplate",
     [](WindowWorld &w) -> QWidget
                            * {
                                auto *dialog = new TfrmSelectUserTemplate(w.services(), &w.mainWindow().Register(),
                                                                          &w.mainWindow());
                                // The feed type is set before the dialog is shown, so that the
                                // templates offered are already those for this type.
                                dialog->SetFortypeXMLFeed(1);
                                dialog->show();
                                return dialog;
                            }},
    // The shop windows.
    {"frmShopKeeper",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The shop's names are put in the preferences before the dialog is
                                // made, so that it finds them when it fills its fields. They stay
                                // set for the rest of the run.
                                preferences().SetShopName(QStringLiteral("Ruiterhuis"));
                                preferences().SetShopStableName(QStringLiteral("Stal Ruiterhuis"));
                                preferences().SetShopAdvisorName(QStringLiteral("Anna de Boer"));
                                auto *d = new TfrmShopKeeper(w.services(), {}, &w.mainWindow());
                                d->show();
                                return d;
                            }},
    {"PasswordDlg",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The dialog is only hidden after its picture and lives on after
                                // this function, so the throttle it is given is static and lasts
                                // as long as the program.
                                static ShopPasswordThrottle throttle;
                                auto *d = new TPasswordDlg(w.services(), throttle, &w.mainWindow());
                                d->show();
                                return d;
                            }},
    {"frmShopStart",
     [](WindowWorld &w) -> QWidget
                            * {
                                auto *d = new TfrmShopStart(TfrmSplash::drawnSplash(QSize(800, 500)), w.services());
                                // Makes the window a top-level one that belongs to the main
                                // window. The change of parent hides it, so the size and show
                                // follow after it.
                                d->setParent(&w.mainWindow(), Qt::Window);
                                d->resize(1000, 640);
                                d->show();
                                return d;
                            }},
    {"frmShopMealTimes",
     [](WindowWorld &w) -> QWidget
                            * {
                                THest *horse = w.world().horse(QStringLiteral("Blesen"));
                                // The number of meals and the list of times have to agree: seven
                                // meals, seven entries. Both stay set on Blesen, so the entries
                                // further down work with seven meals as well.
                                horse->SetHestNoMeals(7);
                                horse->SetHFTider({"25200", "36000", "43200", "50400", "57600", "64800", "75600"});
                                auto *d = new TfrmShopMealTimes(&w.mainWindow());
                                d->setHorse(horse);
                                d->show();
                                return d;
                            }},
    {"frmShopTermination",
     [](WindowWorld &w) -> QWidget
                            * {
                                auto *d = new TfrmShopTermination(w.services(), &w.mainWindow());
                                d->setHorse(w.world().horse(QStringLiteral("Blesen")),
                                            {QStringLiteral("jan@example.org")});
                                d->show();
                                return d;
                            }},
    // The treatments page with its editor open and the treatment's report shown, and the
    // information page with notes and a formatted diary.
    {"frmHorseInfo-tsTreatments-editor",
     [](WindowWorld &w) -> QWidget
                            * {
                                // A window that didn't open skips both clicks and is returned as
                                // null. The order of the buttons counts: the first opens the
                                // editor for a new treatment, and the second shows the report of
                                // the treatment that is then there.
                                TfrmHorseInfo *window = horseWindowPage(w, "tsTreatments");
                                for (const char *button : {"btnNewTreatment", "btnShowHTML"})
                                    if (auto *b =
                                            window ? window->findChild<QPushButton *>(QLatin1String(button)) : nullptr)
                                        b->click();
                                return window;
                            }},
    {"frmHorseInfo-tsHesteOpplysninger-diary",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorseInfo *window = horseWindowPage(w, "tsHesteOpplysninger");
                                if (!window)
                                    return nullptr;
                                // The text is set through the property name, so this works for
                                // either of Qt's multi-line text fields without knowing which of
                                // them the window uses.
                                if (auto *memo = window->findChild<QWidget *>(QStringLiteral("meAvtegn")))
                                    memo->setProperty("plainText", QStringLiteral("Bles, linker achterbeen wit"));
                                if (auto *b = window->findChild<QPushButton *>(QStringLiteral("btnAddHorseInfo")))
                                    b->click();
                                return window;
                            }},
    // The weighings page with its chart, weight help and report (a young horse's growth
    // curve and a mare late in pregnancy come last).
    {"frmHorseInfo-tsVekt-chart", [](WindowWorld &w) -> QWidget * { return weighingsPageShowing(w, nullptr); }},
    {"frmHorseInfo-tsVekt-weighthelp",
     [](WindowWorld &w) -> QWidget * { return weighingsPageShowing(w, "btnShowWeightHelp"); }},
    {"frmHorseInfo-tsVekt-report",
     [](WindowWorld &w) -> QWidget * { return weighingsPageShowing(w, "btnVisVektRapport"); }},
    // The stable window of the XML model, over a copy of the world's stable.
    {"TfrmStableInfo-tsOpplysninger", [](WindowWorld &w) { return xmlStableWindowPage(w, "tsOpplysninger"); }},
    {"TfrmStableInfo-tsDagbok", [](WindowWorld &w) { return xmlStableWindowPage(w, "tsDagbok"); }},
    {"TfrmStableInfo-tsForing", [](WindowWorld &w) { return xmlStableWindowPage(w, "tsForing"); }},
    // The feed-mixing window and the feed-list generator.
    {"TfrmFeedCalc_Child-tsFeedselection", [](WindowWorld &w) { return feedMixPage(w, "tsFeedselection"); }},
    {"TfrmFeedCalc_Child-tsFeedMixing", [](WindowWorld &w) { return feedMixPage(w, "tsFeedMixing"); }},
    {"TfrmFeedCalc_Child-tsSaveMix", [](WindowWorld &w) { return feedMixPage(w, "tsSaveMix"); }},
    {"frmGenerateForliste",
     [](WindowWorld &w) -> QWidget
                            * {
                                // Two brands in the loose list to choose from.
                                TForListe &loose = *w.world().feedList;
                                // The feeds are added to the world's own loose list, not to a
                                // copy, so "Acme brok" and "Zorro brok" remain there for the
                                // entries below. They have to be in the list before the generator
                                // is prepared, since their brands are what it offers.
                                for (const char *brand : {"Acme", "Zorro"}) {
                                    auto *feed = new TFor(&loose);
                                    feed->SetFornavn(QLatin1String(brand) + QStringLiteral(" brok"));
                                    feed->SetBrand(QLatin1String(brand));
                                    feed->SetFortype(7);
                                    loose.Add(feed);
                                }
                                auto *d = new TfrmGenerateForliste(&w.mainWindow().Register(), &w.mainWindow());
                                QStringList names = w.mainWindow().Register().Navneliste_AlleForlister();
                                // Clears out empty names and then puts one name at the top.
                                // Removing it first keeps it from appearing twice: "", "Zomer",
                                // "Winterrantsoen" becomes "Winterrantsoen", "Zomer". If the
                                // register doesn't have that name, it is still placed first.
                                names.removeAll(QString());
                                names.removeAll(QStringLiteral("Winterrantsoen"));
                                names.prepend(QStringLiteral("Winterrantsoen"));
                                d->prepare(QStringLiteral("Selecteer voerleveranciers Stal A"),
                                           *w.world().stall->ForListe(), names);
                                d->show();
                                return d;
                            }},
    // The feed-list window's pages in use: copying with the duplicate controller, a brand's
    // list, a comparison, a brand's prices, a new feed from a template and the producer
    // catalogue.
    {"TForListeInfo-tsCopyFeeds",
     [](WindowWorld &w) -> QWidget
                            * {
                                TForListeInfo *window = feedListPage(w, "tsCopyFeeds");
                                click(window, "btnCopyFullList");
                                return window;
                            }},
    {"TForListeInfo-tsRekkeFolge-gbBrandlist",
     [](WindowWorld &w) -> QWidget
                            * {
                                TForListeInfo *window = feedListPage(w, "tsRekkeFolge");
                                auto *brands = window->findChild<QListWidget *>(QStringLiteral("lbBrands"));
                                // With no brands in the list there is nothing to open, and the
                                // page is pictured as it stands. Selecting the row alone would not
                                // open the brand's list, because that hangs on the double click,
                                // which is why the signal is sent as well.
                                if (brands && brands->count() > 0) {
                                    brands->setCurrentRow(0);
                                    emit brands->itemDoubleClicked(brands->item(0));
                                }
                                return window;
                            }},
    {"TForListeInfo-tsCompareFeeds-grbResults",
     [](WindowWorld &w) -> QWidget
                            * {
                                TForListeInfo *window = feedListPage(w, "tsCompareFeeds");
                                auto *feeds = window->findChild<QListWidget *>(QStringLiteral("lbPickFeeds"));
                                auto *nutrients =
                                    window->findChild<QListWidget *>(QStringLiteral("lbSelectedNutrients"));
                                for (int i = 0; i < feeds->count(); ++i)
                                    feeds->item(i)->setSelected(true);
                                for (int line : {0, 1, 3, 4, 6})
                                    nutrients->item(line)->setSelected(true);
                                // Comes last because the comparison works on what is selected in
                                // the two lists at the moment of the click.
                                click(window, "btnCompare");
                                return window;
                            }},
    {"TForListeInfo-tsFeedPrices-otFeedprices",
     [](WindowWorld &w) -> QWidget
                            * {
                                TForListeInfo *window = feedListPage(w, "tsInfo");
                                // The prices are opened through the menu action, as a user would
                                // get there, and not by going to their page by name. That is why
                                // this entry begins on the information page.
                                emit window->findChild<QAction *>(QStringLiteral("miForpriser"))->triggered();
                                auto *brands = window->findChild<QListWidget *>(QStringLiteral("lbFeedListBrands"));
                                if (brands && brands->count() > 0) {
                                    brands->setCurrentRow(0);
                                    emit brands->itemDoubleClicked(brands->item(0));
                                }
                                return window;
                            }},
    {"TForListeInfo-tsNewFeed-gbDefineFeedWithMissingAnalyses",
     [](WindowWorld &w) -> QWidget
                            * {
                                // Follows the same path as xmlNewFeedWithTemplateChoice does in
                                // the other feed-list window: new feed, feed without analysis,
                                // name, and then the template choice. The page has no entry by
                                // name alone that would show this state.
                                TForListeInfo *window = feedListPage(w, "tsInfo");
                                click(window, "btnNewFeed");
                                click(window, "btnCreateFeedWithMissingAnalysis");
                                window->findChild<QLineEdit *>(QStringLiteral("edFeedName_NewFeed"))
                                    ->setText(QStringLiteral("Eigen hooi"));
                                click(window, "btnFeedTemplate");
                                return window;
                            }},
    {"TForListeInfo-tsDownloadAnalysis",
     [](WindowWorld &w) -> QWidget
                            * {
                                // Has to be done before the page is asked for on the next line,
                                // because the page shows only when the program is on-line.
                                offerProducerCatalogue();
                                return withFirstAnalysisChosen(feedListPage(w, "tsDownloadAnalysis"));
                            }},
    // The meal sheet with the hay split evenly and the meal chart shown; the diet help of the
    // first nutrient.
    {"frmHorseInfo-tsMealSheet-chart",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorseInfo *window = horseWindowPage(w, "tsMealSheet");
                                if (!window)
                                    return nullptr;
                                // The hay is divided before the chart is shown, so the chart is
                                // drawn from the even split. Either button may be missing without
                                // the picture failing.
                                if (auto *split = window->findChild<QPushButton *>(QStringLiteral("btnFordelLikt")))
                                    split->click();
                                if (auto *chart = window->findChild<QPushButton *>(QStringLiteral("btnShowWB")))
                                    chart->click();
                                return window;
                            }},
    {"frmHorseInfo-tsDiethelp-nutrient",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorseInfo *window = horseWindowPage(w, "tsForplan");
                                // One test further on covers three cases: no window, no list in
                                // it, or an empty list. Each gives a failed picture, because
                                // without a nutrient to click there is no diet help to show.
                                auto *lines =
                                    window ? window->findChild<QListWidget *>(QStringLiteral("vlbGetNutrientInfo"))
                                           : nullptr;
                                if (!lines || lines->count() == 0)
                                    return nullptr;
                                emit lines->itemDoubleClicked(lines->item(0));
                                return window;
                            }},
    // The person register: the selection mode with a contact opened, and one owner from the
    // stable window's "R".
    {"frmPerson_Child",
     [](WindowWorld &w) -> QWidget
                            * {
                                TAdresser &book = GlobalAddressBook();
                                // This is the program-wide address book, so the contacts added
                                // here are still in it for the single-person entry that follows.
                                const struct {
                                    const char *name, *street, *post, *mail;
                                    TAdrKategori category;
                                } contacts[] = {
                                    {"J. de Vries", "Stalweg 4", "1234 AB Paardendorp", "jdevries@example.org",
                                     TAdrKategori::StableOwner},
                                    {"Anna Bos", "Weideland 12", "4321 CD Hoefstad", "anna.bos@example.org",
                                     TAdrKategori::Horseowner},
                                    {"Dierenkliniek Oost", "Kliniekweg 9", "5678 EF Veldhoven",
                                     "info@kliniek.example.org", TAdrKategori::Vet},
                                    {"Hoefsmid Smid", "Aambeeld 2", "8765 GH Smeden", "", TAdrKategori::Blacksmith},
                                };
                                // The records are added before the register is opened, so the
                                // window lists them from the start. Each pass fills a fresh
                                // record, so no field carries over from one contact to the next;
                                // an empty mail address is allowed and occurs in the table.
                                for (const auto &c : contacts) {
                                    TAdrRec r;
                                    r.navn = QString::fromUtf8(c.name);
                                    r.Gate = QString::fromUtf8(c.street);
                                    r.Post = QString::fromUtf8(c.post);
                                    r.Land = QStringLiteral("Nederland");
                                    r.epost = QString::fromUtf8(c.mail);
                                    r.AdressatKategori = c.category;
                                    book.AddRecord(r);
                                }
                                w.mainWindow().show();
                                TfrmPerson_Child *p = OpenPersonRegister();
                                if (auto *list =
                                        p ? p->findChild<QListWidget *>(QStringLiteral("lbNameList")) : nullptr) {
                                    // Row 2 is the third line, which exists because at least four
                                    // contacts have just been added. Which of them stands there
                                    // depends on how the list is ordered. The row is made current
                                    // and then activated by a signal, which is what opens the
                                    // contact.
                                    list->setCurrentRow(2);
                                    emit list->itemActivated(list->item(2));
                                }
                                return p;
                            }},
    {"frmPerson_Child-single",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The plain cast is right because stableWindowPage returns either
                                // a stable window or null, and null stays null.
                                TStallinfo *stable = static_cast<TStallinfo *>(stableWindowPage(w, "tsOpplysninger"));
                                if (auto *r = stable ? stable->findChild<QPushButton *>(QStringLiteral("btnRegistrer"))
                                                     : nullptr)
                                    r->click();
                                // The person window is opened by the click and not returned by it,
                                // so it is looked up through the address book it belongs to.
                                // Person windows of earlier pictures have been closed by then, so
                                // the one found is the one just opened. If there is none, the cast
                                // gives null and the picture fails.
                                return qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
                            }},
    // The horse window of the XML model, on each page it builds.
    {"frmHorse-tsHesteInformasjon",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsHesteInformasjon"); }},
    {"frmHorse-tsRequirements",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsRequirements"); }},
    {"frmHorse-tsSelectFeeds", [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsSelectFeeds"); }},
    {"frmHorse-tsAllocateFeed",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsAllocateFeed"); }},
    {"frmHorse-tsForplan", [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsForplan"); }},
    // The feed-list window of the XML model, on each page it builds.
    {"frmFeedListInfo-tsInfo", [](WindowWorld &w) { return feedListInfoPage(w, "tsInfo"); }},
    {"frmFeedListInfo-tsCopyFeeds", [](WindowWorld &w) { return feedListInfoPage(w, "tsCopyFeeds"); }},
    {"frmFeedListInfo-tsRekkeFolge", [](WindowWorld &w) { return feedListInfoPage(w, "tsRekkeFolge"); }},
    {"frmFeedListInfo-tsFeedEdit", [](WindowWorld &w) { return feedListInfoPage(w, "tsFeedEdit"); }},
    // The XML horse window's shared graphics, treatments and information pages.
    {"frmHorse-tsDiethelp", [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsDiethelp"); }},
    {"frmHorse-tsForplanSoyler",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsForplanSoyler"); }},
    {"frmHorse-tsNutrientContribution",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsNutrientContribution"); }},
    {"frmHorse-tsTreatments",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The click is made only if the window came up; a null window goes
                                // back unchanged and is reported by takeShot.
                                TfrmHorse *window = analysedHorseScreenPage(w, "tsTreatments");
                                if (auto *b = window
                                                  ? window->findChild<QPushButton *>(QStringLiteral("btnNewTreatment"))
                                                  : nullptr)
                                    b->click();
                                return window;
                            }},
    {"frmHorse-tsHesteOpplysninger",
     [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsHesteOpplysninger"); }},
    // The XML horse's feed choice with grass chosen and the pasture box open.
    {"frmHorse-tsSelectFeeds-pasture",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorse *window = analysedHorseScreenPage(w, "tsSelectFeeds");
                                auto *tree =
                                    window ? window->findChild<QTreeWidget *>(QStringLiteral("tvFeeds")) : nullptr;
                                if (!tree)
                                    return nullptr;
                                // Goes through the whole tree but takes only items without
                                // children, so a group with the same name as the feed is not
                                // clicked. The feed is chosen by a double click, as in the other
                                // feed trees.
                                for (QTreeWidgetItemIterator it(tree); *it; ++it)
                                    if ((*it)->childCount() == 0 && (*it)->text(0) == QStringLiteral("Weide"))
                                        emit tree->itemDoubleClicked(*it, 0);
                                // Follows after the grass has been chosen, and before the hours
                                // are set, because the hours belong to the box this button opens.
                                // Six hours give the picture a value other than the one it opens
                                // with.
                                if (auto *grazing = window->findChild<QPushButton *>(QStringLiteral("btnBeite")))
                                    grazing->click();
                                if (auto *hours = window->findChild<QSpinBox *>(QStringLiteral("nfBeitetimer")))
                                    hours->setValue(6);
                                return window;
                            }},
    // The XML horse window's definition page on the user's own breeds, a lactating mare with
    // the new-mating button; the XML stable window's owner registered through "R".
    {"frmHorse-tsHesteInformasjon-userbreeds",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorse *window = analysedHorseScreenPage(w, "tsHesteInformasjon");
                                THorse *horse = importXmlStable(w)->GetHorse(QStringLiteral("Zwerver"));
                                if (!window || !horse)
                                    return nullptr;
                                // The horse is changed after its window has been opened, so the
                                // window has to be told. Each edit goes through EditData, which
                                // lends out the data to be changed, and MarkChanged follows once,
                                // after the last edit.
                                horse->EditData([&](TAnimalData &data) { data.Sex = TSex::seFemale; });
                                horse->EditData(
                                    [&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
                                // The foaling is put 30 days before the clock's today, so the mare
                                // is still in milk whatever the date of the run. The mating date
                                // is cleared with a null QDate, as a new mating has yet to be
                                // entered.
                                horse->EditData(
                                    [&](TAnimalData &data) { data.PartusDate = clock().today().addDays(-30); });
                                horse->EditData([&](TAnimalData &data) { data.MatingDate = QDate(); });
                                horse->MarkChanged();
                                // Lets the window take over the changed horse before the breed
                                // source is clicked; otherwise the click would act on a page that
                                // still shows the old data.
                                QApplication::processEvents();
                                if (auto *source = window->findChild<TRadioGroup *>(QStringLiteral("rgBreedSource")))
                                    source->button(1)->click();
                                return window;
                            }},
    {"TfrmStableInfo-owner-registered",
     [](WindowWorld &w) -> QWidget
                            * {
                                QWidget *stable = xmlStableWindowPage(w, "tsOpplysninger");
                                auto *owner =
                                    stable ? stable->findChild<QComboBox *>(QStringLiteral("cbStallEier")) : nullptr;
                                if (!owner)
                                    return nullptr;
                                // The name is typed in as free text and needn't be among the
                                // choices of the box. It has to be there before the button is
                                // clicked, since the click registers the owner who is named at
                                // that moment.
                                owner->setEditText(QStringLiteral("Bert Smid"));
                                if (auto *r = stable->findChild<QPushButton *>(QStringLiteral("btnRegistrer")))
                                    r->click();
                                // The picture is of the person window that the click opened, not
                                // of the stable window the entry started from.
                                return qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
                            }},
    // The XML model's horse window on the weighings (two weighings: the curve), training
    // and meal-sheet pages it shares with the first model's window.
    {"frmHorse-tsVekt",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorse *window = analysedHorseScreenPage(w, "tsHesteInformasjon");
                                THorse *horse =
                                    window ? importXmlStable(w)->GetHorse(QStringLiteral("Zwerver")) : nullptr;
                                if (!horse)
                                    return nullptr;
                                // Adds a weighing only when there are fewer than two, as a curve
                                // needs two points. In weighingsPageShowing the weighing is added
                                // before the window opens; here the window is already open, so the
                                // change has to be announced with MarkChanged.
                                if (horse->BodyWeights().Count() < 2) {
                                    horse->EditBodyWeights(
                                        [&](TWeights &weights) { weights.Add(QDate(2026, 12, 13), 492); });
                                    horse->MarkChanged();
                                }
                                // The window was opened on its definition page, and the change to
                                // the weighings is made only now, when the new weighing is in
                                // place.
                                showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
                                return window;
                            }},
    {"frmHorse-tsTrening",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorse *window = analysedHorseScreenPage(w, "tsHesteInformasjon");
                                THorse *horse =
                                    window ? importXmlStable(w)->GetHorse(QStringLiteral("Zwerver")) : nullptr;
                                if (!horse)
                                    return nullptr;
                                // The horse is made a horse in training before the training page
                                // is brought up, so the page is shown for a horse it applies to.
                                // The work factor is set in the same round, and both are announced
                                // together.
                                horse->EditData(
                                    [&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
                                horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.5; });
                                horse->MarkChanged();
                                QApplication::processEvents();  // the window follows the horse
                                showPageChain(window->findChild<QWidget *>(QStringLiteral("tsTrening")), window);
                                return window;
                            }},
    {"frmHorse-tsMealSheet", [](WindowWorld &w) -> QWidget * { return analysedHorseScreenPage(w, "tsMealSheet"); }},
    // The XML feed-list window's download page, on-line, with a producer's analysis chosen,
    // and the feed-mixing window over that list's feeds.
    {"frmFeedListInfo-tsDownloadAnalysis",
     [](WindowWorld &w) -> QWidget
                            * {
                                // As for the other feed-list window, the catalogue and the on-line
                                // state must be in place before the page is opened on the next
                                // line.
                                offerProducerCatalogue();
                                return withFirstAnalysisChosen(feedListInfoPage(w, "tsDownloadAnalysis"));
                            }},
    {"frmFeedCalc_Child-xmlFeedList",
     [](WindowWorld &w) -> QWidget
                            * {
                                QWidget *window = feedListInfoPage(w, "tsInfo");
                                auto *mix =
                                    window ? window->findChild<QAction *>(QStringLiteral("miFeedCalculator")) : nullptr;
                                if (!mix)
                                    return nullptr;
                                // The action opens the mixing window but doesn't return it, so the
                                // windows inside the main window are searched for one of that
                                // type. The first match is the right one because windows of
                                // earlier pictures are closed between entries.
                                mix->trigger();
                                for (QMdiSubWindow *sub : w.mainWindow().mdiArea()->subWindowList())
                                    if (auto *mixing = qobject_cast<TfrmFeedCalc_Child *>(sub->widget())) {
                                        sub->showMaximized();
                                        return mixing;
                                    }
                                return nullptr;
                            }},
    // The XML feed-list window's new-feed page with its template choice open, and the new
    // feed made from a template in the feed editor.
    {"frmFeedListInfo-tsNewFeed", [](WindowWorld &w) -> QWidget * { return xmlNewFeedWithTemplateChoice(w); }},
    {"frmFeedListInfo-tsNewFeed-editor",
     [](WindowWorld &w) -> QWidget
                            * {
                                QWidget *window = xmlNewFeedWithTemplateChoice(w);
                                if (!window)
                                    return nullptr;
                                // Picks up where the template choice was left open. With templates
                                // in the list the first is clicked, by signal, before the button
                                // that finishes the choice; with none, the button is clicked all
                                // the same and the picture shows what follows from that.
                                auto *templates = control<QListWidget>(window, "lbselectfeed");
                                if (templates->count() > 0) {
                                    templates->setCurrentRow(0);
                                    emit templates->itemClicked(templates->item(0));
                                }
                                click(window, "btnInfoReady");
                                return window;
                            }},
    // Last: these make Blesen a horse in training, a foal and then an in-foal mare, which
    // the pictures above must not show. The work page is offered to a horse in training
    // and an in-foal mare only.
    {"frmHorseInfo-tsTrening",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The page is brought up only after Blesen has been turned into a
                                // horse in training, because the window doesn't offer it
                                // otherwise.
                                TfrmHorseInfo *window = horseDefinitionAs(w, -1, int(TDyreKategori::Trening));
                                if (window)
                                    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsTrening")), window);
                                return window;
                            }},
    {"frmHorseInfo-tsHesteInformasjon-young",
     [](WindowWorld &w) -> QWidget * { return horseDefinitionAs(w, -1, int(TDyreKategori::Ungdyr)); }},
    {"frmHorseInfo-tsHesteInformasjon-pregnant",
     [](WindowWorld &w) -> QWidget * { return horseDefinitionAs(w, int(TKjonn::Hunn), int(TDyreKategori::Drektig)); }},
    {"frmHorseInfo-tsVekt-young",
     [](WindowWorld &w) -> QWidget
                            * {
                                TfrmHorseInfo *window = horseDefinitionAs(w, -1, int(TDyreKategori::Ungdyr));
                                if (window)
                                    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
                                return window;
                            }},
    {"frmHorseInfo-tsTrening-pregnant",
     [](WindowWorld &w) -> QWidget
                            * {
                                // Blesen is made an in-foal mare first, and the horse is fetched
                                // again by name below to move the mating date, because the helper
                                // hands back only the window.
                                TfrmHorseInfo *window =
                                    horseDefinitionAs(w, int(TKjonn::Hunn), int(TDyreKategori::Drektig));
                                if (!window)
                                    return nullptr;
                                THest *horse = w.world().horse(QStringLiteral("Blesen"));
                                // Moves the mating nine months back from the date it has, so 1
                                // October becomes 1 January, which makes the mare late in
                                // pregnancy.
                                horse->SetParringsDato(horse->ParringsDato().addMonths(-9));
                                // The open window still has the earlier mating date in its field,
                                // so the field is set to the horse's new date. Without this the
                                // window and the horse would disagree.
                                if (auto *date =
                                        window->findChild<QDateTimeEdit *>(QStringLiteral("dtpBedekkingsDato")))
                                    date->setDate(horse->ParringsDato());
                                showPageChain(window->findChild<QWidget *>(QStringLiteral("tsTrening")), window);
                                // The session's name is typed before the button that adds the
                                // session is clicked, so the session added carries the name.
                                if (auto *name = window->findChild<QLineEdit *>(QStringLiteral("edSessionName")))
                                    name->setText(QStringLiteral("Rustige draf"));
                                if (auto *add = window->findChild<QPushButton *>(QStringLiteral("btnAddSession")))
                                    add->click();
                                return window;
                            }},
    // The XML horse's control-data window over Zwerver, a new name typed.
    {"frmViewHorseControl",
     [](WindowWorld &w) -> QWidget
                            * {
                                TStable *stable = importXmlStable(w);
                                // Both a stable that can't be loaded and a horse that isn't in it
                                // end in the null test below.
                                THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
                                if (!horse)
                                    return nullptr;
                                w.mainWindow().show();
                                // Opens the window without returning it; it is then asked for from
                                // the window manager, by the horse and by the kind of window,
                                // because a horse can have other windows open too.
                                horse->ShowViewControlData();
                                auto *window = w.mainWindow().windowManager().windowOf<TfrmViewHorseControl>(
                                    *horse, WindowKind::ControlData);
                                if (auto *name = window ? window->findChild<QLineEdit *>(QStringLiteral("edHorseName"))
                                                        : nullptr)
                                    name->setText(QStringLiteral("Zwerver II"));
                                return window;
                            }},
    // The horse window's shop page, as a shop customer's horse window opens on it.
    {"frmHorseInfo-tsShop",
     [](WindowWorld &w) -> QWidget
                            * {
                                // Shop mode has to be on before the horse window is opened, since
                                // the window opens on its shop page because of it.
                                SetShopMode(true);
                                // Closing the shop's horse window after the picture ends the
                                // customer's visit: its closing dialog is closed again, so that
                                // the pictures go on.
                                answerNextModal([](QWidget *end) { end->close(); },
                                                QStringLiteral("frmShopTermination"));
                                TfrmHorseInfo *window = horseWindowPage(w, "tsShop");
                                // Work the window has put off, and further work which that sets
                                // off, is given several rounds to run while shop mode is still on.
                                for (int i = 0; i < 5; ++i)
                                    QApplication::processEvents();
                                // Switched off again before returning, also when no window came
                                // up, because the entries after this one, and the closing of other
                                // windows, are not meant to run in shop mode.
                                SetShopMode(false);
                                return window;
                            }},
    // The dialog in which the user defines a breed of his own.
    {"frmDefineBreed",
     [](WindowWorld &w) -> QWidget
                            * {
                                // The dialog gets a pointer to the breed and is still in use after
                                // this function has returned, so the breed is static and not a
                                // local that would be gone by then.
                                static TBreed breed = TBreed::CreateTest();
                                auto *d = new TfrmDefineBreed(w.services(), &w.mainWindow());
                                // The dialog frees itself when it is closed. Being hidden, which
                                // is all takeShot does to it, doesn't set this off.
                                d->setAttribute(Qt::WA_DeleteOnClose);
                                d->setBreed(&breed, 31);
                                d->show();
                                return d;
                            }},
};

// A picture may put the program on-line (the download pages show only then); it stays so
// until the picture is taken, and the next picture starts as the world was.
struct OnlineKept {
    // Read when the object is made, so an OnlineKept has to be created before the entry's function
    // runs; one made later would remember the changed state.
    bool online = shellState().online;
    ~OnlineKept() { shellState().online = online; }
};

// The windows a picture opens in the main window close after it (without the close
// question: the pictures save nothing), so the next picture starts without them; hiding the
// main window after its picture left them open in it.
class MdiWindowsKept {
public:
    // Remembers which windows are open now, so that the destructor closes only those that came
    // later. It must therefore be made before the entry opens anything.
    explicit MdiWindowsKept(Tmainform &main) : m_main(main)
    {
        for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
            m_before.append(sub);
    }
    // Runs on each way out of takeShot, also when nothing was opened or the file couldn't be
    // written, so a failed entry leaves no windows for the next one.
    ~MdiWindowsKept()
    {
        for (QMdiSubWindow *sub : m_main.mdiArea()->subWindowList()) {
            if (m_before.contains(sub))
                continue;
            // The program's own child windows have a way of closing that skips their question
            // about unsaved changes. A plain close could put up that question, and nobody is there
            // to answer it. Other windows in the area don't have it and are closed in the usual
            // way.
            if (auto *child = qobject_cast<MdiChildWindow *>(sub->widget()))
                child->closeUnasked();
            else
                sub->close();
        }
        // Closed windows are deleted later by the event loop. Doing it now means they are really
        // gone before the next entry searches the main window for its own window, and none turns
        // up there by mistake.
        runDeferredDeletes();
    }
    // Not to be copied: a second object with the same list would close the windows again when it
    // is destroyed.
    MdiWindowsKept(const MdiWindowsKept &) = delete;
    MdiWindowsKept &operator=(const MdiWindowsKept &) = delete;

private:
    // Held by reference, so the main window has to outlive this object; in takeShot it does, since
    // it belongs to the world.
    Tmainform &m_main;
    // Guarded pointers, because an entry may cause one of these windows to be deleted. The entry
    // then turns null, and a new window that happens to get the same address isn't taken for the
    // old one and left open.
    QList<QPointer<QMdiSubWindow>> m_before;
};

// Takes one picture: opens the window, lets it settle, saves the top-level window around the
// returned widget, and hides it. Returns false if nothing was opened or the file couldn't be
// written; the message goes to the error output and the caller goes on with the next entry. The
// paths of written files go to the standard output, apart from the errors.
bool takeShot(WindowWorld &world, const Shot &shot, const QString &folder)
{
    // Both guards are made before the window is opened, and they are undone in reverse order:
    // first the new windows close, then the on-line state goes back. The windows thus close in the
    // same state in which they were pictured.
    const OnlineKept online;
    const MdiWindowsKept windows(world.mainWindow());
    QWidget *w = shot.open(world);
    if (!w) {
        fprintf(stderr, "%s: nothing opened\n", shot.name);
        return false;
    }
    // Windows in the main window are taken in a main window of a 1366 x 768 screen.
    if (w->window() == &world.mainWindow())
        world.mainWindow().resize(1366, 768);
    // Handling one event can post others, such as a layout followed by a repaint, so a single
    // round might catch the window half laid out.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // A window that holds its painting back between quick changes (the progress window)
    // is taken once it paints again.
    for (QDeadlineTimer due(2000); !w->window()->updatesEnabled() && !due.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The folder is given without a slash at its end, so one is added here. An existing file of
    // that name is written over.
    const QString file = folder + QLatin1Char('/') + QLatin1String(shot.name) + QStringLiteral(".png");
    // Grabs the top-level window and not the widget itself: for a window inside the main window
    // the picture shows the whole main window, and for a dialog just the dialog.
    if (!w->window()->grab().save(file, "PNG")) {
        fprintf(stderr, "%s: cannot write %s\n", shot.name, qPrintable(file));
        return false;
    }
    printf("%s\n", qPrintable(file));
    // For a window inside the main window this hides the main window as well. That is why the
    // functions above show the main window again before they open anything in it.
    w->window()->hide();
    return true;
}

}  // namespace

// The screenshots run in a fresh temporary folder, as the tests do.
QString g_root;
// Stands outside the unnamed namespace so that other source files can link to it. It is empty
// until main has filled g_root, so nothing may ask for it earlier.
QString testRoot() { return g_root; }

}  // namespace havrion::test

// Ends with 2 when the arguments are missing or no temporary folder can be made, with 1 when the
// world can't be set up or at least one picture failed, and with 0 otherwise. The order inside
// matters: the folders and environment come first, then the application, then the world.
int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s OUTPUT-FOLDER [NAME...]\n", argv[0]);
        return 2;
    }
    // Made absolute at the start, so the pictures go to the same place even if the working
    // directory changes while the windows are in use.
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Removes the folder and its contents when main ends. It is declared before the application
    // and the world, so it is destroyed after them and the folder is still there while they shut
    // down.
    QTemporaryDir root;
    if (!root.isValid())
        return 2;
    // The path in the encoding of the file system, as environment variables hold bytes and not
    // QString.
    const QByteArray r = QFile::encodeName(root.path());
    for (const char *sub : {"home", "data", "config", "cache", "runtime", "tmp"})
        QDir().mkpath(root.path() + QLatin1Char('/') + QLatin1String(sub));
    // The runtime folder must be open to its owner alone; Qt checks its permissions and complains
    // about one that others can get into.
    QFile::setPermissions(root.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // All of these have to be set before the QApplication is made, since Qt and the program look
    // them up from then on. They point the home, settings, data and cache of this run into the
    // temporary folder, so the user's own files are neither read nor changed.
    qputenv("HOME", r + "/home");
    qputenv("XDG_DATA_HOME", r + "/data");
    qputenv("XDG_CONFIG_HOME", r + "/config");
    qputenv("XDG_CACHE_HOME", r + "/cache");
    qputenv("XDG_RUNTIME_DIR", r + "/runtime");
    qputenv("XDG_DOCUMENTS_DIR", r + "/home/Documents");
    qputenv("TMPDIR", r + "/tmp");
    // Chooses the platform plugin that draws into memory, so the program runs without a display.
    // It is read when the application is constructed and has no effect after that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before the world is created, so that testRoot gives the right folder to code that asks
    // for it during the set-up.
    havrion::test::g_root = root.path();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havrion"));
    QApplication::setApplicationDisplayName(QStringLiteral("Havrion"));
    QDir().mkpath(out);

    // The further arguments are the names of the entries to take, compared whole and with
    // attention to capitals. Without any, the whole table is taken. A name that matches no entry
    // selects nothing and isn't counted as a failure.
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted.append(QString::fromLocal8Bit(argv[i]));
    int failed = 0;
    {
        // The block around the world makes sure that it and its windows are destroyed while the
        // application still exists, as Qt requires of widgets.
        havrion::test::WindowWorld world(root.path());
        if (!world.ok()) {
            fprintf(stderr, "the national tables could not be read\n");
            return 1;
        }
        // Gives the main window the size of the pictures from the start, so that the first entries
        // already open their windows in the right space.
        world.mainWindow().resize(1366, 768);
        world.mainWindow().show();
        // The table decides the order, not the command line: entries that change a horse stay
        // behind those that need it unchanged, and a name given twice is still taken once.
        for (const auto &shot : havrion::test::kShots)
            if (wanted.isEmpty() || wanted.contains(QLatin1String(shot.name)))
                failed += havrion::test::takeShot(world, shot, out) ? 0 : 1;
        // Ends the job that the progress entry started on the shared window, while the world is
        // still there. It is called even if that entry was not among those wanted.
        havrion::frmProgress().JobDone();
    }
    // The number of failures is reduced to 0 or 1, because an exit status holds only the low eight
    // bits on Unix: 256 failures would otherwise read as success.
    return failed ? 1 : 0;
}

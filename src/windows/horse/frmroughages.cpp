// The roughage dialog.

#include "windows/horse/frmroughages.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/grovforvalg.h"
#include "horses/hest.h"
#include "widgets/radiogroup.h"

namespace havrion {
namespace {

QDoubleSpinBox *entry(const char *name, int decimals, double max, QWidget *parent)
{
    auto *e = new QDoubleSpinBox(parent);
    e->setObjectName(QLatin1String(name));
    e->setDecimals(decimals);
    e->setRange(0, max);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
}

QListWidget *checkList(const char *name, QWidget *parent)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setToolTip(QStringLiteral("Klik voer soort aan"));
    return l;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

void fill(QListWidget *list, const QStringList &names)
{
    list->clear();
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

const QString kSelecteerRuwvoer = QStringLiteral("Selecteer ruwvoer");

}  // namespace

TfrmRoughages::TfrmRoughages(QWidget *horseWindow, TForListe *list, THest *horse, const TForListe *guaranty,
                             bool alreadyDone)
    : QDialog(horseWindow), m_list(list), m_horse(horse), m_guaranty(guaranty), m_done(alreadyDone)
{
    setObjectName(QStringLiteral("frmRoughages"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    pcRoughages = new QTabWidget(this);
    pcRoughages->setObjectName(QStringLiteral("pcRoughages"));
    tsSelectFeedSource = new QWidget;
    tsSelectFeedSource->setObjectName(QStringLiteral("tsSelectFeedSource"));
    tsOwnFeeds = new QWidget;
    tsOwnFeeds->setObjectName(QStringLiteral("tsOwnFeeds"));
    tsSelectRoughages = new QWidget;
    tsSelectRoughages->setObjectName(QStringLiteral("tsSelectRoughages"));
    pcRoughages->addTab(tsSelectFeedSource, kSelecteerRuwvoer);
    pcRoughages->addTab(tsOwnFeeds, QStringLiteral("Ik zal mijn eigen ruwvoer gegevens nu invoeren"));
    pcRoughages->addTab(tsSelectRoughages, QStringLiteral("Ik zal standaard ruwvoeders gebruiken"));

    // Source.
    rgSelectFeedSource = new TRadioGroup(tsSelectFeedSource);
    rgSelectFeedSource->setObjectName(QStringLiteral("rgSelectFeedSource"));
    rgSelectFeedSource->setTitle(kSelecteerRuwvoer);
    rgSelectFeedSource->setItems(
        {QStringLiteral(
             "Ik heb informatie over het ruwvoer ik voeden, en ik zal dit iformation invoeren in het programma"),
         QStringLiteral("Ik zal standaard ruwvoeders gebruiken ") + LowerFirst(QStringLiteral("Geleverd door")) +
             QStringLiteral(" Havrion")});
    (new QVBoxLayout(tsSelectFeedSource))->addWidget(rgSelectFeedSource);

    // Own roughage.
    gbUseMYOwnRoughgage = new QGroupBox(QStringLiteral("Ruwvoer"), tsOwnFeeds);
    gbUseMYOwnRoughgage->setObjectName(QStringLiteral("gbUseMYOwnRoughgage"));
    gbMyOwnRoughage = new QGroupBox(QStringLiteral("Geef informatie over de ruwvoer (hooi of voordroogkuil) u voeden"),
                                    gbUseMYOwnRoughgage);
    gbMyOwnRoughage->setObjectName(QStringLiteral("gbMyOwnRoughage"));
    FornavnEdit_NyttFor = new QLineEdit(gbMyOwnRoughage);
    FornavnEdit_NyttFor->setObjectName(QStringLiteral("FornavnEdit_NyttFor"));
    rgFeedQuality = new TRadioGroup(gbMyOwnRoughage);
    rgFeedQuality->setObjectName(QStringLiteral("rgFeedQuality"));
    rgFeedQuality->setTitle(QStringLiteral("Voeder type en de kwaliteit"));
    QStringList qualities;
    for (int i = 0; i < kRoughageQualityCount; ++i)
        qualities << RoughageQualityItem(i).text;
    rgFeedQuality->setItems(qualities);
    rgFeedQuality->setColumns(2);
    gbEgneAnalyser = new QGroupBox(QStringLiteral("Geef uw eigen voeder analyses (Als beschikbaar)"), gbMyOwnRoughage);
    gbEgneAnalyser->setObjectName(QStringLiteral("gbEgneAnalyser"));
    pfDryMatter = entry("pfDryMatter", 1, 9999.9, gbEgneAnalyser);
    pfEnergy = entry("pfEnergy", 2, 999.99, gbEgneAnalyser);
    pfProtein = entry("pfProtein", 1, 999.9, gbEgneAnalyser);
    pfCalcium = entry("pfCalcium", 2, 999.99, gbEgneAnalyser);
    pfFosfor = entry("pfFosfor", 2, 999.99, gbEgneAnalyser);
    auto perKgDM = [](int nutrient, const QString &name) {
        return name + QStringLiteral(", ") + NationalNutrientUnit(nutrient) + QStringLiteral(" per kg droge stof");
    };
    auto *analyses = new QFormLayout(gbEgneAnalyser);
    analyses->addRow(QStringLiteral("% Droge stof"), pfDryMatter);
    analyses->addRow(perKgDM(0, QStringLiteral("Energie")), pfEnergy);
    analyses->addRow(perKgDM(1, m_guaranty ? m_guaranty->ProteinInfoStreng() : NationalNutrientName(1)), pfProtein);
    analyses->addRow(perKgDM(3, NationalNutrientName(3)), pfCalcium);
    analyses->addRow(perKgDM(4, NationalNutrientName(4)), pfFosfor);
    btnResetOwnFeed = button("btnResetOwnFeed", QStringLiteral("Reset"), gbMyOwnRoughage);
    btnOwnFeedOK = button("btnOwnFeedOK", QStringLiteral("Doorgaan "), gbMyOwnRoughage);
    auto *own = new QFormLayout(gbMyOwnRoughage);
    own->addRow(QStringLiteral("Voedernaam (Voor gebruik in Havrion)"), FornavnEdit_NyttFor);
    own->addRow(rgFeedQuality);
    own->addRow(gbEgneAnalyser);
    auto *ownButtons = new QHBoxLayout;
    ownButtons->addWidget(btnResetOwnFeed);
    ownButtons->addWidget(btnOwnFeedOK);
    own->addRow(ownButtons);
    btnCreateMiniFeedWithoutXMLAnalysis = button(
        "btnCreateMiniFeedWithoutXMLAnalysis",
        QStringLiteral("Maak een nieuw voeder ") + LowerFirst(QStringLiteral("Handmatig ")), gbUseMYOwnRoughgage);
    btnCreateMiniFeedWithoutXMLAnalysis->setToolTip(QStringLiteral(
        "Geen xml-bestand. Voer gegevens op basis van diervoeder eigenschappen of voeden analyserapport"));
    btnOwnAnalysedFeed =
        button("btnOwnAnalysedFeed", QStringLiteral("Ik heb een datafile (xml-formaat)"), gbUseMYOwnRoughgage);
    btnOwnAnalysedFeed->setToolTip(QStringLiteral(
        "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)"));
    auto *useOwn = new QVBoxLayout(gbUseMYOwnRoughgage);
    useOwn->addWidget(btnCreateMiniFeedWithoutXMLAnalysis);
    useOwn->addWidget(btnOwnAnalysedFeed);
    useOwn->addWidget(gbMyOwnRoughage);
    gbMyOwnRoughage->hide();
    (new QVBoxLayout(tsOwnFeeds))->addWidget(gbUseMYOwnRoughgage);

    // Standard roughages.
    gbGuarantyfeeds = new QGroupBox(tsSelectRoughages);
    gbGuarantyfeeds->setObjectName(QStringLiteral("gbGuarantyfeeds"));
    clDryRoughages = checkList("clDryRoughages", gbGuarantyfeeds);
    clSilages = checkList("clSilages", gbGuarantyfeeds);
    clPastures = checkList("clPastures", gbGuarantyfeeds);
    auto *standard = new QGridLayout(gbGuarantyfeeds);
    standard->addWidget(new QLabel(QStringLiteral("hooi, stro en andere gedroogde ruwvoedergewassen")), 0, 0);
    standard->addWidget(new QLabel(QStringLiteral("Silagevoeder")), 0, 1);
    standard->addWidget(
        new QLabel(QStringLiteral("NB! Voor een grazend paard kan alleen ëen weidegras worden geselecteerd.")), 0, 2);
    standard->addWidget(clDryRoughages, 1, 0);
    standard->addWidget(clSilages, 1, 1);
    standard->addWidget(clPastures, 1, 2);
    gbLocalFeeds = new QGroupBox(
        QStringLiteral("Selecteer ") + LowerFirst(QStringLiteral("ruwvoer uit uw eigen regio")), tsSelectRoughages);
    gbLocalFeeds->setObjectName(QStringLiteral("gbLocalFeeds"));
    clOwnRoughages = checkList("clOwnRoughages", gbLocalFeeds);
    (new QVBoxLayout(gbLocalFeeds))->addWidget(clOwnRoughages);
    auto *roughages = new QVBoxLayout(tsSelectRoughages);
    roughages->addWidget(gbGuarantyfeeds);
    roughages->addWidget(gbLocalFeeds);

    btnClose = button("btnClose", QStringLiteral("Doorgaan "), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcRoughages);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    connect(rgSelectFeedSource, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        if (item < 0)
            return;
        QWidget *page = item == 0 ? tsOwnFeeds : tsSelectRoughages;
        for (int i = 0; i < pcRoughages->count(); ++i)
            pcRoughages->setTabVisible(i,
                                       pcRoughages->widget(i) == page || pcRoughages->widget(i) == tsSelectFeedSource);
        pcRoughages->setCurrentWidget(page);
    });
    connect(rgFeedQuality, &TRadioGroup::itemIndexChanged, this, [this](int item) {
        if (item < 0)
            return;
        pfDryMatter->setValue(RoughageQualityItem(item).dryMatter);
        if (gbEgneAnalyser->isVisible())
            pfDryMatter->setFocus();
    });
    connect(btnCreateMiniFeedWithoutXMLAnalysis, &QPushButton::clicked, this, [this] {
        gbMyOwnRoughage->show();
        gbEgneAnalyser->show();
    });
    connect(btnResetOwnFeed, &QPushButton::clicked, this, [this] { resetOwnFeed(); });
    connect(btnOwnFeedOK, &QPushButton::clicked, this, [this] { btnOwnFeedOKClick(); });
    connect(btnOwnAnalysedFeed, &QPushButton::clicked, this, [this] { btnOwnAnalysedFeedClick(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    fillCheckLists();
    resetOwnFeed();
    if (m_horse)
        setWindowTitle(QStringLiteral("Paard: ") + m_horse->Navn() + QStringLiteral(". ") + kSelecteerRuwvoer);
}

void TfrmRoughages::fillCheckLists()
{
    RoughageLists lists;
    if (m_list)
        lists = FillRoughageLists(*m_list);
    fill(clDryRoughages, lists.dry);
    fill(clSilages, lists.silages);
    fill(clPastures, lists.pastures);
    fill(clOwnRoughages, lists.local);
    gbLocalFeeds->setVisible(clOwnRoughages->count() > 0);
}

void TfrmRoughages::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The chosen feeds are ticked in the first list that holds their name.
    if (m_list)
        for (const TFor *feed : m_list->Liste()) {
            if (!feed->Valgt())
                continue;
            for (QListWidget *l : {clDryRoughages, clSilages, clPastures, clOwnRoughages}) {
                const QList<QListWidgetItem *> found = l->findItems(feed->Fornavn(), Qt::MatchExactly);
                if (!found.isEmpty()) {
                    found.first()->setCheckState(Qt::Checked);
                    break;
                }
            }
        }
    pcRoughages->setTabVisible(pcRoughages->indexOf(tsSelectRoughages), false);
    pcRoughages->setTabVisible(pcRoughages->indexOf(tsOwnFeeds), false);
    pcRoughages->setCurrentWidget(tsSelectFeedSource);
}

QStringList TfrmRoughages::ticked() const
{
    QStringList names;
    for (QListWidget *l : {clDryRoughages, clSilages, clPastures, clOwnRoughages})
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked)
                names << l->item(i)->text();
    return names;
}

void TfrmRoughages::resetOwnFeed()
{
    FornavnEdit_NyttFor->clear();
    rgFeedQuality->setItemIndex(1);
    pfProtein->setValue(0);
    pfEnergy->setValue(0);
    pfDryMatter->setValue(85);
}

void TfrmRoughages::btnOwnFeedOKClick()
{
    if (!m_horse)
        return;
    OwnRoughageValues v;
    v.name = FornavnEdit_NyttFor->text();
    v.quality = std::max(rgFeedQuality->itemIndex(), 0);
    v.dryMatter = pfDryMatter->value();
    v.energy = pfEnergy->value();
    v.protein = pfProtein->value();
    v.calcium = pfCalcium->value();
    v.phosphorus = pfFosfor->value();
    if (v.name.trimmed().isEmpty()) {
        AddOwnRoughageFromTemplate(*m_horse, m_guaranty.data(), v);  // tells the user
        FornavnEdit_NyttFor->setFocus();
        return;
    }
    TFor *feed = AddOwnRoughageFromTemplate(*m_horse, m_guaranty.data(), v);
    if (!feed) {
        resetOwnFeed();
        return;
    }
    if (v.dryMatter > 0)
        userMessages().information(OwnRoughageAddedMessage(*m_horse, *feed));
    gbMyOwnRoughage->hide();
    gbUseMYOwnRoughgage->hide();
    ownFeedDone();
}

void TfrmRoughages::btnOwnAnalysedFeedClick()
{
    if (!m_horse)
        return;
    const QString title = QStringLiteral(
        "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)");
    const QString filter = QStringLiteral("Voeder analyse XML-") + LowerFirst(QStringLiteral("Bestand")) +
                           QStringLiteral(" (Eurofins)(*.xml)");
    const QString folder = HasPreferences() ? preferences().FeedsDirectory() : QString();
    const QString fileName = userMessages().openFileName(title, folder, filter);
    if (fileName.isEmpty())
        return;
    TFor *feed = AddOwnRoughageFromFile(*m_horse, m_guaranty.data(), fileName);
    if (!feed)
        return;
    feed->Documentation += QStringLiteral("\r") + grovfortekster::Voeders + QStringLiteral("  \"") + feed->Fornavn() +
                           QStringLiteral("\" ") + LowerFirst(grovfortekster::IsToegevoegdAan) + QLatin1Char(' ') +
                           (m_list ? m_list->ForlisteNavn() : QString());
    userMessages().information(feed->Documentation);
    feed->Documentation.clear();
    gbUseMYOwnRoughgage->hide();
    ownFeedDone();
}

void TfrmRoughages::ownFeedDone()
{
    if (m_done || !m_horse)
        return;
    m_done = true;
    emit roughagesDone();
    if (m_horse->ForListe()->AntallBeitegrasValgt() == 0) {
        nextStep();
        return;
    }
    m_horseOnPasture = true;
    emit moveToFeedChoice();
    emit openPasture();
}

void TfrmRoughages::nextStep()
{
    m_done = true;
    if (!m_horse)
        return;
    const TForListe &list = *m_horse->ForListe();
    if (list.AntallFor() == 0) {
        emit moveToFeedChoice();
        return;
    }
    userMessages().information(SuggestionMessage(*list.GetFor(0)));
    emit moveToAllocation();
}

void TfrmRoughages::closeEvent(QCloseEvent *event)
{
    if (m_done || !m_horse || !m_list) {
        event->accept();
        return;
    }
    if (!ApplyRoughageChoice(*m_horse, *m_list, ticked())) {
        event->ignore();
        return;
    }
    int pastures = 0;
    for (int i = 0; i < clPastures->count(); ++i)
        pastures += clPastures->item(i)->checkState() == Qt::Checked ? 1 : 0;
    if (pastures == 1)
        m_horseOnPasture =
            userMessages().question(grovfortekster::IsHetPaardInDeWei, false) == UserMessages::Answer::Yes;
    m_done = true;
    emit roughagesDone();
    nextStep();
    if (m_horseOnPasture)
        emit openPasture();
    event->accept();
}

}  // namespace havrion

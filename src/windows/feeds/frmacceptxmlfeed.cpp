/*
 * Reads a feed analysis from an XML file into a new feed and lets the user decide which template
 * goes with it. AcceptAnalysedFeedFile drives the whole course: it loads the feed, fills the
 * dialog, runs it modally and applies the choice to the feed. Inside the dialog each click on a
 * handling option updates m_choice, in two of the cases through a further dialog, and the label
 * shows the result. The imported name and type must be set first, since the caption and those
 * further dialogs use them.
 */
#include "windows/feeds/frmacceptxmlfeed.h"

#include <QPushButton>
#include <QRadioButton>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "register/modelregister.h"
#include "ui_frmacceptxmlfeed.h"
#include "widgets/radiogroup.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmselectusertemplate.h"

namespace havrion {

TfrmAcceptXMLFeed::TfrmAcceptXMLFeed(const WindowServices &services, const ModelRegister *models, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAcceptXMLFeed>()), m_services(services), m_models(models)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAcceptXMLFeed"));
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnOwnAnalysedFeed_Help, &QToolButton::clicked, this, [this] { btnOwnAnalysedFeed_HelpClick(); });
}

TfrmAcceptXMLFeed::~TfrmAcceptXMLFeed() = default;

void TfrmAcceptXMLFeed::setImportedFeed(const QString &name, int type)
{
    // Oversett reads the name only when it is called, so the caption is right only if this ran
    // before it.
    EditFornavn = name;
    EditForType = type;
}

void TfrmAcceptXMLFeed::Oversett() { setWindowTitle(AcceptFeedCaption(EditFornavn)); }

void TfrmAcceptXMLFeed::SetAnalysisResults(const QString &text) { ui->lblAnalysisResults->setText(text); }

void TfrmAcceptXMLFeed::SetTemplateHandlingItems(const QStringList &items)
{
    // Starts from an empty choice to go with the new items. setItems has to precede the loop,
    // which connects to the buttons themselves; each lambda keeps its own copy of i as the
    // position.
    m_choice = {};
    ui->rgTemplateHandling->setItems(items);
    // A click runs the choice again, also on the item already chosen (a second look at
    // the user's lists).
    for (int i = 0; i < ui->rgTemplateHandling->count(); ++i)
        connect(ui->rgTemplateHandling->button(i), &QRadioButton::clicked, this,
                [this, i] { rgTemplateHandlingClick(i); });
}

int TfrmAcceptXMLFeed::TemplateHandlingIndex() const { return ui->rgTemplateHandling->itemIndex(); }

void TfrmAcceptXMLFeed::rgTemplateHandlingClick(int index)
{
    m_choice.position = index;
    // The cast relies on the items standing in the order of the TemplateHandling values;
    // ResetTemplateChoice casts the other way under the same rule.
    switch (TemplateHandling(index)) {
    case TemplateHandling::None:
        m_choice.TemplateSelectedByScreen = false;
        m_choice.SelectedFeed_Name.clear();
        m_choice.SelectedForlistePTR = nullptr;
        ui->lblSuggestedTemplateFeed->setText(feedtexts::GebruikGeenSjabloon);
        break;
    case TemplateHandling::FromUserLists: SelectTemplateFromUserLists(); break;
    case TemplateHandling::BySampleType: SelectTemplateBySampleType(); break;
    }
}

void TfrmAcceptXMLFeed::SelectTemplateFromUserLists()
{
    TfrmSelectUserTemplate select(m_services, m_models, this);
    select.SetFortypeXMLFeed(EditForType);
    // Accepting without a feed name counts the same as cancelling and falls through to the reset
    // below.
    if (select.exec() == QDialog::Accepted && !select.SelectedFeed_Name().isEmpty()) {
        m_choice.TemplateSelectedByScreen = true;
        m_choice.SelectedFeed_Name = select.SelectedFeed_Name();
        m_choice.SelectedForlistePTR = select.ForlistePtr();
        // Clears a kind that an earlier pass through SelectTemplateBySampleType may have left, so
        // the choice names only the user's feed.
        m_choice.sampleType = TTemplateFeedCategory::tfCategoryMissing;
        ui->lblSuggestedTemplateFeed->setText(SelectedTemplateLabel(m_choice.SelectedFeed_Name));
        return;
    }
    ResetTemplateChoice();
}

void TfrmAcceptXMLFeed::SelectTemplateBySampleType()
{
    TfrmFeedSample_XMLFeed sample(m_services, this);
    sample.setSampleName(EditFornavn);
    // The result of exec is not looked at: closing the dialog also makes a choice, and
    // TemplateSelectedByScreen becomes true either way.
    sample.exec();
    m_choice.TemplateSelectedByScreen = true;
    // Drops the list of an earlier pick from the user's lists, as this template comes from none of
    // them.
    m_choice.SelectedForlistePTR = nullptr;
    m_choice.sampleType = sample.SelectedCategory();
    // Closed without a kind, the program picks the standard roughage by the analysis.
    m_choice.SelectedFeed_Name = sample.SelectedText().isEmpty() ? feedtexts::HavrionSelecteert : sample.SelectedText();
    ui->lblSuggestedTemplateFeed->setText(SelectedTemplateLabel(m_choice.SelectedFeed_Name));
}

void TfrmAcceptXMLFeed::ResetTemplateChoice()
{
    // Runs when the pick from the user's lists gave nothing, and removes any template chosen
    // earlier.
    m_choice.TemplateSelectedByScreen = false;
    m_choice.SelectedForlistePTR = nullptr;
    m_choice.SelectedFeed_Name.clear();
    // Only with three items is the selection set to the user-lists position and the label changed.
    // With another count, the position stored by the click and the label's text stay as they were.
    if (ui->rgTemplateHandling->count() == 3) {
        m_choice.position = int(TemplateHandling::FromUserLists);
        ui->rgTemplateHandling->setItemIndex(m_choice.position);
        ui->lblSuggestedTemplateFeed->setText(HavrionSelectedTemplateCaption);
    }
}

void TfrmAcceptXMLFeed::btnOKClick()
{
    // Only the option itself is required. After a cancelled pick from the user's lists an option
    // is still selected while the template name is empty, and OK goes through. With no option
    // selected the message appears and the dialog stays open.
    if (ui->rgTemplateHandling->itemIndex() < 0) {
        m_services.messages().error(NoTemplateHandlingMessage());
        return;
    }
    accept();
}

void TfrmAcceptXMLFeed::btnOwnAnalysedFeed_HelpClick()
{
    VisHelpScreenURL(m_services, windowtexts::Help + QStringLiteral(": ") + windowtexts::HelpImport,
                     m_services.preferences().LocalInfofilePath() + QStringLiteral("/feed-lists/importfeedanalysis"));
}

// The caller owns the returned feed. Null stands for both an unreadable file and a cancelled
// dialog, but only the first shows a message; in both cases the half-made feed is destroyed on
// return.
std::unique_ptr<TFor> AcceptAnalysedFeedFile(const WindowServices &services, const QString &fileName,
                                             const ModelRegister *models, const TForListe *guaranty, QWidget *parent)
{
    auto feed = std::make_unique<TFor>();
    if (const Outcome read = LoadFeedAnalysisFromXML(*feed, fileName); !read) {
        services.messages().error(read.error());
        return nullptr;
    }
    TfrmAcceptXMLFeed dialog(services, models, parent);
    dialog.setImportedFeed(feed->Fornavn(), feed->Fortype());
    dialog.Oversett();
    // The import log keeps its lines apart with carriage returns; the label breaks at line feeds.
    const QString results =
        feed->Documentation() + QLatin1Char('\r') + feed->GetNutrientsInfo(false).join(QLatin1Char('\r'));
    // Documentation "A" with nutrient lines "B" and "C" reaches this call as A, B and C with a
    // single carriage return between each.
    dialog.SetAnalysisResults(LabelText(results));
    // The items depend on the feed's type, so the file must have been read by now.
    dialog.SetTemplateHandlingItems(TemplateHandlingItems(feed->Fortype()));
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The template touches the feed only after OK; until then it holds just what the file gave.
    ApplyTemplateChoice(*feed, dialog.Choice(), guaranty);
    return feed;
}

}  // namespace havrion

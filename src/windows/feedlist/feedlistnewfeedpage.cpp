#include "windows/feedlist/feedlistnewfeedpage.h"

#include <algorithm>

#include "feeds/newfeedrules.h"
#include "foundation/nationaltables.h"
#include "foundation/usermessages.h"
#include "ui_forlisteinfo.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feedlistcommandcontrols.h"

namespace havrion {

FeedListNewFeedPage::FeedListNewFeedPage(const WindowServices &services, Ui::TForListeInfo &form,
                                         std::unique_ptr<NewFeedPageModel> model, QList<QAbstractButton *> entryModes,
                                         QObject *parent)
    : QObject(parent), m_services(services), ui(form), m_owned(std::move(model)), m_model(*m_owned)
{
    for (QAbstractButton *button : entryModes)
        m_entryModes << button;
    connect(ui.btnCreateFeedWithMissingAnalysis, &QPushButton::clicked, this,
            [this] { btnCreateFeedWithMissingAnalysisClick(); });
    connect(ui.btnFeedTemplate, &QPushButton::clicked, this, [this] {
        ui.grbMalValg->setVisible(true);
        refreshTemplateList();
    });
    connect(ui.cbAndreLister, &QComboBox::activated, this, [this] { refreshTemplateList(); });
    connect(ui.cbSameFeedCathegory, &QCheckBox::clicked, this, [this] { refreshTemplateList(); });
    connect(ui.lbselectfeed, &QListWidget::itemClicked, this, [this] { lbselectfeedClick(); });
    connect(ui.lbselectfeed, &QListWidget::itemDoubleClicked, this, [this] { lbselectfeedClick(); });
    for (QPushButton *b : {ui.btnNoTemplateFeed, ui.btnNoTemplatefeed2})
        connect(b, &QPushButton::clicked, this, [this] { btnNoTemplateFeedClick(); });
    connect(ui.btnInfoReady, &QPushButton::clicked, this, [this] { btnInfoReadyClick(); });
}

FeedListNewFeedPage::~FeedListNewFeedPage() = default;

void FeedListNewFeedPage::enter()
{
    ui.btnInfoReady->setEnabled(false);
    ui.gbDefineFeedWithMissingAnalyses->setVisible(false);
    enableEntryModes();
}

void FeedListNewFeedPage::cancel()
{
    m_model.discard();
    enableEntryModes();
}

void FeedListNewFeedPage::enableEntryModes()
{
    for (QAbstractButton *button : m_entryModes)
        if (button)
            ApplyFeedListCommand(button, FeedListNeed::FreeEntryMode, 1);
}

void FeedListNewFeedPage::setEntryMode(const QObject *chosen)
{
    const bool aMode = std::any_of(m_entryModes.cbegin(), m_entryModes.cend(),
                                   [chosen](const QPointer<QAbstractButton> &button) { return button == chosen; });
    for (QAbstractButton *button : m_entryModes)
        if (button)
            ApplyFeedListCommand(button, FeedListNeed::FreeEntryMode, !aMode || button == chosen ? 1 : 0);
}

void FeedListNewFeedPage::btnCreateFeedWithMissingAnalysisClick()
{
    ui.gbDefineFeedWithMissingAnalyses->setVisible(true);
    ui.edFeedName_NewFeed->clear();
    ui.cbFortypeBox_NyttFor->clear();
    for (int category = 0; category <= 4; ++category)
        ui.cbFortypeBox_NyttFor->addItem(FeedTypeName(category));
    ui.cbFortypeBox_NyttFor->setCurrentIndex(1);
    ui.cbAndreLister->clear();
    ui.cbAndreLister->addItems(m_model.templateListNames());
    ui.cbAndreLister->setCurrentIndex(std::max(0, int(ui.cbAndreLister->findText(m_model.ownListName()))));
    ui.lblFeedSelected->clear();
    ui.lbselectfeed->clear();
    ui.grbMalValg->setVisible(false);
    ui.edFeedName_NewFeed->setFocus();
    setEntryMode(ui.btnCreateFeedWithMissingAnalysis);
    m_model.startWithoutTemplate(false);
}

void FeedListNewFeedPage::refreshTemplateList()
{
    const QString list = ui.cbAndreLister->currentText();
    const int count = m_model.templateListFeedCount(list);
    if (count < 0)
        return;
    if (count == 0) {
        m_services.messages().information(EmptyTemplateListMessage());
        return;
    }
    ui.lbselectfeed->clear();
    ui.lbselectfeed->addItems(
        m_model.templateFeedNames(list, ui.cbSameFeedCathegory->isChecked(), ui.cbFortypeBox_NyttFor->currentIndex()));
    ui.grbMalValg->setTitle(TemplateListCaption(list));
}

void FeedListNewFeedPage::lbselectfeedClick()
{
    int line = ui.cbFortypeBox_NyttFor->currentIndex();
    const QString name = m_model.takeTemplate(ui.cbAndreLister->currentText(), ui.cbSameFeedCathegory->isChecked(),
                                              line, ui.lbselectfeed->currentRow(), &line);
    if (name.isEmpty())
        return;
    ui.lblFeedSelected->setText(TemplateSelectedLabel(name));
    ui.grbMalValg->setVisible(false);
    ui.cbFortypeBox_NyttFor->setCurrentIndex(line);
    ui.btnInfoReady->setEnabled(true);
}

void FeedListNewFeedPage::btnNoTemplateFeedClick()
{
    ui.btnInfoReady->setEnabled(true);
    ui.lblFeedSelected->setText(NoTemplateLabel());
    ui.grbMalValg->setVisible(false);
    m_model.startWithoutTemplate(true);
}

void FeedListNewFeedPage::btnInfoReadyClick()
{
    const QString name = ui.edFeedName_NewFeed->text();
    if (name.isEmpty()) {
        m_services.messages().information(windowtexts::NaamMist);
        ui.edFeedName_NewFeed->setFocus();
        return;
    }
    m_model.openInEditor(name, ui.cbFortypeBox_NyttFor->currentIndex());
    m_services.messages().information(NewFeedNotice(name));
}

}  // namespace havrion

/*
 * Asks for one of four roughage kinds by radio buttons and hands back the choice as a position, a
 * category or a text. Showing the window drops an earlier choice and rebuilds the caption from the
 * sample name, so the name has to be set first. The continue button closes the window once an item
 * is checked; until then it asks for a choice and stays open.
 */
#include "windows/feeds/frmfeedsample_xmlfeed.h"

#include <QButtonGroup>

#include "foundation/usermessages.h"
#include "ui_frmfeedsample_xmlfeed.h"
#include "windows/common/windowtexts.h"

namespace havrion {

TfrmFeedSample_XMLFeed::TfrmFeedSample_XMLFeed(const WindowServices &services, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfrmFeedSample_XMLFeed>()), m_services(services)
{
    ui->setupUi(this);
    ui->rgFeedType->setTitle(windowtexts::SelectFeedType);
    m_items = new QButtonGroup(this);
    m_buttons = {ui->rgFeedType_0, ui->rgFeedType_1, ui->rgFeedType_2, ui->rgFeedType_3};
    const QString items[] = {windowtexts::Grass, windowtexts::Clover, windowtexts::Alfalfa, windowtexts::Straw};
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setText(items[i]);
        // The id is the position in the list, so ItemIndex can return checkedId as it is, -1 when
        // nothing is checked.
        m_items->addButton(m_buttons[i], i);
    }
    ui->btnContinue->setText(windowtexts::Continue);
    connect(ui->btnContinue, &QPushButton::clicked, this, &TfrmFeedSample_XMLFeed::btnContinueClick);
    // The designed size, grown where the texts of the choices need more room.
    Oversett();
    resize(QSize(373, 204).expandedTo(sizeHint()));
}

TfrmFeedSample_XMLFeed::~TfrmFeedSample_XMLFeed() = default;

int TfrmFeedSample_XMLFeed::ItemIndex() const { return m_items->checkedId(); }

void TfrmFeedSample_XMLFeed::SetItemIndex(int index)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // meanwhile; -1 then matches no button and clears them all.
    m_items->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
    m_items->setExclusive(true);
}

TTemplateFeedCategory TfrmFeedSample_XMLFeed::SelectedCategory() const
{
    const int index = ItemIndex();
    // The position is cast straight to the category, so the buttons must keep the order of the
    // enumerators.
    return index < 0 ? TTemplateFeedCategory::tfCategoryMissing : TTemplateFeedCategory(index);
}

QString TfrmFeedSample_XMLFeed::SelectedText() const
{
    const int index = ItemIndex();
    return index < 0 ? QString() : m_buttons.at(index)->text();
}

void TfrmFeedSample_XMLFeed::showEvent(QShowEvent *event)
{
    SetItemIndex(-1);
    Oversett();
    QDialog::showEvent(event);
}

void TfrmFeedSample_XMLFeed::Oversett()
{
    setWindowTitle(m_sampleName + QStringLiteral(": ") + windowtexts::SelectFeedType);
}

void TfrmFeedSample_XMLFeed::btnContinueClick()
{
    if (ItemIndex() < 0) {
        m_services.messages().information(windowtexts::ChooseOne);
        return;
    }
    accept();
}

}  // namespace havrion

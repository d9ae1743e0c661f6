#include "windows/feeds/frmfeedsample_xmlfeed.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/usermessages.h"
#include "windows/common/windowtexts.h"

namespace havrion {

TfrmFeedSample_XMLFeed::TfrmFeedSample_XMLFeed(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmFeedSample_XMLFeed"));
    rgFeedType = new QGroupBox(windowtexts::SelectFeedType, this);
    rgFeedType->setObjectName(QStringLiteral("rgFeedType"));
    m_items = new QButtonGroup(this);
    auto *itemsLayout = new QVBoxLayout(rgFeedType);
    const QString items[] = {windowtexts::Grass, windowtexts::Clover, windowtexts::Alfalfa, windowtexts::Straw};
    for (int i = 0; i < 4; ++i) {
        auto *button = new QRadioButton(items[i], rgFeedType);
        button->setObjectName(QStringLiteral("rgFeedType_%1").arg(i));
        m_items->addButton(button, i);
        itemsLayout->addWidget(button);
        m_buttons << button;
    }
    btnContinue = new QPushButton(windowtexts::Continue, this);
    btnContinue->setObjectName(QStringLiteral("btnContinue"));
    connect(btnContinue, &QPushButton::clicked, this, &TfrmFeedSample_XMLFeed::btnContinueClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnContinue);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgFeedType);
    layout->addLayout(buttons);
    // The designed size, grown where the texts of the choices need more room.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    Oversett();
    resize(QSize(373, 204).expandedTo(sizeHint()));
}

int TfrmFeedSample_XMLFeed::ItemIndex() const { return m_items->checkedId(); }

void TfrmFeedSample_XMLFeed::SetItemIndex(int index)
{
    m_items->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i == index);
    m_items->setExclusive(true);
}

TTemplateFeedCategory TfrmFeedSample_XMLFeed::SelectedCategory() const
{
    const int index = ItemIndex();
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
    setWindowTitle(SampleName + QStringLiteral(": ") + windowtexts::SelectFeedType);
}

void TfrmFeedSample_XMLFeed::btnContinueClick()
{
    if (ItemIndex() < 0) {
        userMessages().information(windowtexts::ChooseOne);
        return;
    }
    accept();
}

}  // namespace havrion

/*
 * Sets a one-column header above the rows of a list widget and can give the rows one height. The
 * header is a child of the list, not of its viewport, so it stays in place while the rows scroll,
 * and a top viewport margin leaves room for it. Changes of heading text, row height, font, style
 * or geometry all end in placeHeading, which keeps margin and header together.
 */
#include "widgets/headedlist.h"

#include <QEvent>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace havrion {

namespace {

class RowHeightDelegate final : public QStyledItemDelegate {
public:
    explicit RowHeightDelegate(const THeadedList *list) : QStyledItemDelegate(const_cast<THeadedList *>(list)), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (m_list->rowHeight() > 0)
            size.setHeight(m_list->rowHeight());
        return size;
    }

private:
    const THeadedList *m_list;
};

}  // namespace

THeadedList::THeadedList(QWidget *parent)
    : QListWidget(parent), m_heading(new QHeaderView(Qt::Horizontal, this)), m_headingModel(new QStandardItemModel(0, 1, this))
{
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setModel(m_headingModel);
    m_heading->setStretchLastSection(true);
    m_heading->setSectionsClickable(false);
    m_heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setUniformItemSizes(true);
    setItemDelegate(new RowHeightDelegate(this));
    placeHeading();
}

void THeadedList::setHeadingText(const QString &text)
{
    m_headingModel->setHorizontalHeaderLabels({text});
    placeHeading();
}

QString THeadedList::headingText() const { return m_headingModel->headerData(0, Qt::Horizontal).toString(); }

void THeadedList::setRowHeight(int pixels)
{
    m_rowHeight = pixels;
    doItemsLayout();
    placeHeading();
}

int THeadedList::rowHeight() const
{
    // 0 means that no height was set and the delegate keeps its own. With a font line of 16
    // pixels, a setting of 12 gives 16 and one of 20 stays 20.
    return m_rowHeight > 0 ? qMax(m_rowHeight, fontMetrics().height()) : 0;
}

void THeadedList::setShownRows(int rows)
{
    m_shownRows = rows;
    updateGeometry();
}

QSize THeadedList::sizeHint() const
{
    QSize size = QListWidget::sizeHint();
    // A heading of 22, five rows of 18 and a frame of 1 ask for 22 + 90 + 2 = 114.
    if (m_shownRows > 0 && rowHeight() > 0)
        size.setHeight(m_heading->sizeHint().height() + m_shownRows * rowHeight() + 2 * frameWidth());
    return size;
}

void THeadedList::updateGeometries()
{
    QListWidget::updateGeometries();
    placeHeading();
}

void THeadedList::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        placeHeading();
}

void THeadedList::placeHeading()
{
    const int height = m_heading->sizeHint().height();
    // Setting the margin lays the viewport out again and can lead back here through
    // updateGeometries; the comparison ends that round.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    const QRect area = viewport()->geometry();
    const QRect place(area.left(), area.top() - height, area.width(), height);
    if (m_heading->geometry() != place)
        m_heading->setGeometry(place);

}

}  // namespace havrion

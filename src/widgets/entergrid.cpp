#include "widgets/entergrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace havrion {

TEnterGrid::TEnterGrid(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    verticalHeader()->hide();
}

void TEnterGrid::moveDown()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model())
        return;
    int row = current.row() + 1;
    if (m_wrap && row >= model()->rowCount(current.parent()))
        row = 0;
    if (row < model()->rowCount(current.parent()))
        setCurrentIndex(model()->index(row, current.column(), current.parent()));
}

void TEnterGrid::moveOnEnter()
{
    if (!m_next) {
        moveDown();
        return;
    }
    const QModelIndex next = currentIndex().isValid() ? m_next(currentIndex()) : QModelIndex();
    if (next.isValid())
        setCurrentIndex(next);
}

void TEnterGrid::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        moveOnEnter();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TEnterGrid::commitData(QWidget *editor)
{
    const QModelIndex index = currentIndex();
    QTableView::commitData(editor);
    if (index.isValid())
        emit cellStored(index);
}

void TEnterGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in an editor: the delegate has stored the value; go on to the next cell.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        moveOnEnter();
        return;
    }
    QTableView::closeEditor(editor, hint);
}

}  // namespace havrion

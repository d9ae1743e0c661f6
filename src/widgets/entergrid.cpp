#include "widgets/entergrid.h"

#include <QApplication>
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

bool TEnterGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const EditTrigger last = m_lastTrigger;
    m_lastTrigger = trigger;
    if (trigger != SelectedClicked || !editTriggers().testFlag(SelectedClicked)) {
        // Any other way into the cell (a key, a double click, another cell) ends the wait.
        m_clickEdit.stop();
        return QTableView::edit(index, trigger, event);
    }
    // Qt's own wait for a double click refuses every key typed meanwhile, so the first
    // digits typed after the click would be lost: the grid waits itself and lets a key in.
    if (QTableView::edit(index, NoEditTriggers, event))
        return true;  // the delegate took the click (a check box)
    if (last == DoubleClicked)
        return false;  // the release of a double click: its editor is open
    m_clickedCell = index;
    m_clickEdit.start(QApplication::doubleClickInterval(), this);
    return true;
}

void TEnterGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_clickEdit.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    m_clickEdit.stop();
    if (m_clickedCell.isValid() && m_clickedCell == currentIndex() && state() != EditingState)
        edit(currentIndex());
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

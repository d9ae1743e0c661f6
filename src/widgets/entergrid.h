#pragma once
// A grid over a table model in which Enter stores the edited cell and moves to the same
// column of the next row (also when no cell is being edited), or to the cell a grid's own
// order gives. The model's header is the heading row. A click on the selected cell opens
// its editor after the double-click time, unless a key typed meanwhile opened it already:
// that key is the editor's first.

#include <QBasicTimer>
#include <QPersistentModelIndex>
#include <QTableView>
#include <functional>

namespace havrion {

class TEnterGrid : public QTableView {
    Q_OBJECT
public:
    explicit TEnterGrid(QWidget *parent = nullptr);

    // Moves the current cell one row down (stays on the last row, or goes back to the
    // first row when wrapping is on).
    void moveDown();
    void setWrapToFirstRow(bool wrap) { m_wrap = wrap; }
    using QTableView::edit;
    // The cell Enter moves to from a cell, in place of the one below it.
    void setEnterOrder(std::function<QModelIndex(const QModelIndex &)> next) { m_next = std::move(next); }

signals:
    // A cell's edit was stored in the model.
    void cellStored(const QModelIndex &index);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget *editor) override;

private:
    // Enter's move: the grid's own order, else one row down.
    void moveOnEnter();

    bool m_wrap = false;
    // The editor a click on the selected cell opens once the double-click time has passed.
    QBasicTimer m_clickEdit;
    QPersistentModelIndex m_clickedCell;
    EditTrigger m_lastTrigger = NoEditTriggers;
    std::function<QModelIndex(const QModelIndex &)> m_next;
};

}  // namespace havrion

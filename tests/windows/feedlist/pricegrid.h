#pragma once
// The price grid of both feed-list windows, as a user types in it: a cell's editor opened,
// its text typed over, Enter; and a cell as the grid shows it.

#include <gtest/gtest.h>

#include <QStyledItemDelegate>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QTest>

namespace havrion::test {

// The price cell of `row` as the grid draws it.
inline QString shownPrice(const QTableWidget &grid, int row)
{
    const QModelIndex cell = grid.model()->index(row, 1);
    const auto *delegate = qobject_cast<const QStyledItemDelegate *>(grid.itemDelegateForIndex(cell));
    return delegate ? delegate->displayText(cell.data(), grid.locale()) : QString();
}

// Types `typed` over the price of `row` and ends it with Enter. The editor must show the
// price it opens with in the user's own number text and take the typed text as it stands.
inline void typePrice(QTableWidget &grid, int row, const QString &typed)
{
    grid.setCurrentCell(row, 1);
    grid.editItem(grid.item(row, 1));
    auto *editor = grid.viewport()->findChild<QDoubleSpinBox *>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), shownPrice(grid, row)) << "the editor opens with the price as shown";
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    EXPECT_EQ(editor->text(), typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace havrion::test

#pragma once
// A list of text rows under a heading row, as the nutrient lists show them: a list widget
// whose frame holds a one-column header above its rows, and whose rows have one height.

#include <QListWidget>

class QHeaderView;
class QStandardItemModel;

namespace havrion {

class THeadedList final : public QListWidget {
    Q_OBJECT
public:
    explicit THeadedList(QWidget *parent = nullptr);

    void setHeadingText(const QString &text);
    QString headingText() const;
    QHeaderView *heading() const { return m_heading; }

    // Every row this many pixels high, or the font's line where that is taller, so that no
    // row's text is cut.
    void setRowHeight(int pixels);
    int rowHeight() const;
    // The list asks for room for this many rows below its heading; with less room it
    // scrolls.
    void setShownRows(int rows);
    QSize sizeHint() const override;

protected:
    void updateGeometries() override;
    void changeEvent(QEvent *event) override;

private:
    void placeHeading();

    QHeaderView *m_heading;
    QStandardItemModel *m_headingModel;
    int m_rowHeight = 0;
    int m_shownRows = 0;
};

}  // namespace havrion

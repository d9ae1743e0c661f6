#pragma once

#include <QMainWindow>

class QMdiArea;

namespace havrion {

// The program's main window: an MDI frame that holds the stable, horse and
// feed-list windows.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdi; }

private:
    QMdiArea *m_mdi;
};

}  // namespace havrion

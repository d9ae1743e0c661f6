#pragma once
// A developer window: shows a text or the lines of a list in one list box.

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class TfrmTestStringsInListbox;
}

namespace havrion {

class TfrmTestStringsInListbox : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestStringsInListbox(QWidget *parent = nullptr);
    ~TfrmTestStringsInListbox() override;

    // Shows the window with the text as the list's only item.
    void ShowString(const QString &text);
    // Shows the window with the list's lines.
    void ShowString(const QStringList &lines);

private:
    std::unique_ptr<Ui::TfrmTestStringsInListbox> ui;
};

}  // namespace havrion

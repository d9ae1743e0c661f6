#pragma once
// The shared one-line text dialog: the caller sets the caption, the explanation and the
// text, shows it modally and reads the text after OK.

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmEdit;
}

namespace havrion {

class TfrmEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEdit(QWidget *parent = nullptr);
    ~TfrmEdit() override;

    void setExplanation(const QString &explanation);
    // The one line of text (edText).
    QString text() const;
    void setText(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmEdit> ui;
};

}  // namespace havrion

#pragma once
// The shared comment dialog: a memo the caller fills and reads after OK; it keeps the
// text of its last use.

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmMemo;
}

namespace havrion {

class TfrmMemo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMemo(QWidget *parent = nullptr);
    ~TfrmMemo() override;

    // The memo's text (meTekst).
    QString text() const;
    void setText(const QString &text);

private:
    std::unique_ptr<Ui::TfrmMemo> ui;
};

}  // namespace havrion

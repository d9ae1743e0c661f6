#pragma once
// TfrmShopMealTimes: a shop customer's meal times of the horse. The count field sets the
// number of meals (another count resets every time to midnight); the table shows one row
// per meal with its time as "hh:mm", edited in place (Enter stores it and moves to the next
// meal, from the last back to the first). At most six rows show; the keyboard reaches the
// others. The rules are the core's (register/shopversion.h).

#include <QDialog>
#include <QPointer>
#include <memory>

namespace Ui {
class TfrmShopMealTimes;
}

namespace havrion {

class THest;
class ShopMealTimesModel;

class TfrmShopMealTimes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShopMealTimes(QWidget *parent = nullptr);
    ~TfrmShopMealTimes() override;

    // The horse whose meal times are edited (Hest); set before the window shows.
    void setHorse(THest *horse);
    THest *horse() const { return Hest; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nfNoMealsShopChange(int count);
    // The table's height: the rows that show at once (heading included), plus 5.
    void fitTable();
    // The time cell after the row (from the last back to the first), in edit.
    void editNextRow(int row);

    std::unique_ptr<Ui::TfrmShopMealTimes> ui;
    QPointer<THest> Hest;
    ShopMealTimesModel *m_model = nullptr;
    bool m_filling = false;
};

}  // namespace havrion

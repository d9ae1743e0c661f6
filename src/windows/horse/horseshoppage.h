#pragma once
// The shop page of the horse window, on which a shop customer describes the horse before
// its ration is planned, and the layout shop mode imposes on the horse window.

#include <QWidget>
#include <functional>
#include <memory>

#include "horses/shophorse.h"
#include "widgets/windowservices.h"

namespace Ui {
class HorseShopPage;
}

namespace havrion {

class THest;

class THorseShopPage : public QWidget {
    Q_OBJECT
public:
    // What the page's entry does to the horse (ApplyShopHorseEntry of its model).
    using Apply = std::function<ShopEntryFault(const ShopHorseEntry &entry, const QDate &today)>;
    THorseShopPage(Apply apply, const WindowServices &services, QWidget *parent = nullptr);
    THorseShopPage(THest &horse, const WindowServices &services, QWidget *parent = nullptr);
    ~THorseShopPage() override;

    // Sets the texts of the national tables (the sex names), fills the breed choice and
    // empties the edits (part of the window's translation).
    void oversett();
    // Checks the page and takes it into the horse; false (with a message and the focus on
    // the offending control) when a name, the owner or the birth date is not right.
    bool btnShopContinueClick();
    // The product's and the consultant's logos in the partner box (a file that cannot be
    // read leaves its picture empty).
    void showPartnerLogos(const ShopPartnerLogos &logos);

signals:
    // The horse was taken from the page: the window hides this page and shows the horse,
    // its breed choice on the breed the customer chose (the index of the breed table).
    void continued(int breedIndex);

private:
    Apply m_apply;
    std::unique_ptr<Ui::HorseShopPage> ui;
    WindowServices m_services;
};

// Shop mode's layout of a horse window: hides the controls a shop customer does not use
// (found by their object names; a missing one is skipped), the information page's tab and
// the horse menu; shows the roughage choice and the report switch; disables the stable's
// feeding hours.
void ApplyShopLayout(QWidget *window);

}  // namespace havrion

/*
 * Wires a combo box so that a button and a double-click in its edit field share one open action,
 * and refills its names whenever the global address book reports a change.
 */
#include "windows/person/ownerbox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "widgets/doubleclickfilter.h"
#include "windows/person/frmperson_child.h"

namespace havrion {

void ConnectOwnerBox(QComboBox *box, QAbstractButton *registerButton, TAdrKategori category, bool focusStreet,
                     std::function<bool()> active)
{
    const auto openOwner = [box, category, focusStreet, active] {
        if (!active || active())
            OpenOwnerInPersonRegister(box->currentText(), category, focusStreet);
    };
    if (registerButton)
        QObject::connect(registerButton, &QAbstractButton::clicked, box, openOwner);
    if (box->lineEdit())
        box->lineEdit()->installEventFilter(new DoubleClickFilter(box, openOwner));
    // A contact saved in the person register is offered at once; the owner shown stays.
    QObject::connect(&GlobalAddressBook(), &TAdresser::changed, box, [box] {
        const QSignalBlocker quiet(box);
        const QString owner = box->currentText();
        box->clear();
        box->addItems(GlobalAddressBook().NameList());
        // Filling an empty box makes Qt select the first name. Deselecting also blanks the edit
        // field, so the owner's text has to be put back last.
        box->setCurrentIndex(-1);
        box->setEditText(owner);
    });
}

}  // namespace havrion

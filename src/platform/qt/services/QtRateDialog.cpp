/*
 * Shows the rate question as a message box and turns the button pressed into at most one outcome
 * event. The choice is read when the box finishes, and every outcome goes through sendLater, which
 * posts the dispatch to the runtime instead of calling listeners from inside Qt's signal. A store
 * page that opens sends no event.
 */
#include "platform/qt/services/QtRateDialog.hpp"

#include "platform/qt/services/QtDialogPlacement.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/UrlOpener.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void QtRateDialog::show(const Texts& texts) {
    const auto sendLater = [this, alive = _lifetime.watch()](std::string outcome) {
        Runtime::current().post([this, alive, outcome] {
            // The posted work may run after this object is gone, so the token is asked before
            // dispatchEvent touches it.
            if (alive.alive()) dispatchEvent(Event(outcome));
        });
    };
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Trace::error("rate dialog without the widgets application: dismissed");
        sendLater(DISMISSED);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(texts.title),
                                QString::fromStdString(texts.message));
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* rate = box->addButton(QString::fromStdString(texts.rateLabel), QMessageBox::AcceptRole);
    auto* decline = box->addButton(QString::fromStdString(texts.declineLabel), QMessageBox::DestructiveRole);
    // As the only button with the reject role, this is also the one Escape presses.
    auto* later = box->addButton(QString::fromStdString(texts.laterLabel), QMessageBox::RejectRole);
    QObject::connect(box, &QMessageBox::finished, box, [this, box, rate, decline, later, sendLater](int) {
        const auto* clicked = box->clickedButton();
        if (clicked == rate) {
            if (!UrlOpener::hasCurrent()) return sendLater(STORE_NOT_OPENED);
            UrlOpener::current().openURL(storePageUrl(), [sendLater](bool opened) {
                if (!opened) sendLater(STORE_NOT_OPENED);
            });
        } else if (clicked == decline) {
            sendLater(DECLINE);
        } else {
            sendLater(clicked == later ? LATER : DISMISSED);
        }
    });
    showOverWindow(*box, _applicationWindow);
}

}  // namespace platform

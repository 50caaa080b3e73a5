#include "platform/qt/services/QtNativeAlert.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace platform {

struct QtNativeAlert::Impl {
    std::vector<QPointer<QMessageBox>> open;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

QtNativeAlert::QtNativeAlert() : _impl(std::make_unique<Impl>()) {}

QtNativeAlert::~QtNativeAlert() {
    *_impl->alive = false;
    for (auto& box : _impl->open)
        if (box) {
            QObject::disconnect(box, nullptr, nullptr, nullptr);
            box->close();
        }
}

void QtNativeAlert::show(int id, const std::string& title, const std::string& message, const std::string& cancelLabel,
                         const std::vector<std::string>& otherLabels) {
    const auto closeLater = [this, alive = _impl->alive, id](std::string answer) {
        // Through the loop, so that listeners run with the loop's error rule and never inside show().
        Runtime::current().post([this, alive, id, answer] {
            if (*alive) notifyClosed(id, answer);
        });
    };
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Trace::error("alert without the widgets application: " + title + ": " + message);
        closeLater("0");
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(message));
    box->setAttribute(Qt::WA_DeleteOnClose);
    std::vector<QAbstractButton*> buttons;
    buttons.push_back(box->addButton(QString::fromStdString(cancelLabel), QMessageBox::RejectRole));
    for (const auto& label : otherLabels)
        buttons.push_back(box->addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    box->setEscapeButton(buttons.front());
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, closeLater](int) {
        size_t answer = 0;
        for (size_t index = 0; index < buttons.size(); ++index)
            if (box->clickedButton() == buttons[index]) answer = index;
        closeLater(std::to_string(answer));
    });
    _impl->open.emplace_back(box);
    box->show();
}

}  // namespace platform

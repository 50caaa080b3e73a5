/*
 * Opens a message box for each alert and reports the index of the chosen button as text, "0" being
 * cancel. Every answer, also that of an alert which could not be shown, is posted to the runtime's
 * loop and reaches notifyClosed() from there. The boxes delete themselves on closing, so the list
 * of open alerts holds guarded pointers that must be tested before use. Dismissing and painting
 * work from that same list.
 */
#include "platform/qt/services/QtNativeAlert.hpp"

#include "platform/events/LifetimeToken.hpp"
#include "platform/qt/services/QtDialogPlacement.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
#include <QImage>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace platform {

struct QtNativeAlert::Impl {
    struct Open {
        int id;
        // Becomes null by itself when the box is deleted. The entry stays in the list until the
        // next show() sweeps it out.
        QPointer<QMessageBox> box;
    };
    explicit Impl(QWindow* window) : applicationWindow(window) {}

    QWindow* applicationWindow;
    std::vector<Open> open;
    LifetimeToken lifetime;
};

QtNativeAlert::QtNativeAlert(QWindow* applicationWindow) : _impl(std::make_unique<Impl>(applicationWindow)) {}

// Boxes still open are closed without an answer: their signals are cut first, because closing
// would otherwise run the finished handler.
QtNativeAlert::~QtNativeAlert() {
    for (auto& [id, box] : _impl->open)
        if (box) {
            QObject::disconnect(box, nullptr, nullptr, nullptr);
            box->close();
        }
}

void QtNativeAlert::show(int id, const std::string& title, const std::string& message, const std::string& cancelLabel,
                         const std::vector<std::string>& otherLabels) {
    // Holds the id by value and a lifetime token, since the posted task may run after this object
    // is gone.
    const auto closeLater = [this, alive = _impl->lifetime.watch(), id](std::string answer) {
        // Through the loop, so that listeners run with the loop's error rule and never inside show().
        Runtime::current().post([this, alive, id, answer] {
            if (alive.alive()) notifyClosed(id, answer);
        });
    };
    // Qt aborts when a widget is built without a QApplication, so this test must come before the
    // box is made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Trace::error("alert without the widgets application: " + title + ": " + message);
        closeLater("0");
        return;
    }
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(message));
    // The box has no parent to delete it, so it has to delete itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* cancel = box->addButton(QString::fromStdString(cancelLabel), QMessageBox::RejectRole);
    // A button's place in this list is its answer, so cancel must come first. With the further
    // labels "Delete" and "Archive" the answers are "0" for cancel, "1" for Delete and "2" for
    // Archive.
    std::vector<QAbstractButton*> buttons{cancel};
    for (const auto& label : otherLabels)
        buttons.push_back(box->addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    box->setEscapeButton(cancel);
    // The further buttons act (a deletion): Enter alone must not choose one.
    box->setDefaultButton(cancel);
    // The result code passed in is ignored, since for custom buttons it does not give their index.
    // The clicked button is looked up instead; where none was clicked, the answer stays 0.
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, closeLater](int) {
        size_t answer = 0;
        for (size_t index = 0; index < buttons.size(); ++index)
            if (box->clickedButton() == buttons[index]) answer = index;
        closeLater(std::to_string(answer));
    });
    std::erase_if(_impl->open, [](const Impl::Open& open) { return !open.box; });
    _impl->open.push_back({id, box});
    showOverWindow(*box, _impl->applicationWindow);
}

void QtNativeAlert::paintOpenAlerts(QImage& picture) const {
    std::vector<QMessageBox*> shown;
    for (const auto& open : _impl->open)
        if (open.box && open.box->isVisible()) shown.push_back(open.box.data());
    // Leaves before the painter dims anything, so the picture stays as it was.
    if (shown.empty()) return;
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 100));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (auto* box : shown) {
        // The window's title is drawn by the desktop, outside the box: the picture draws it above.
        const QPixmap face = box->grab();
        const QFontMetrics metrics(box->font());
        const int titleHeight = box->windowTitle().isEmpty() ? 0 : metrics.height() + 8;
        // Fits the width into nine tenths of the picture and never enlarges. In a picture 400
        // wide, a box of 500 gets 360 / 500 = 0.72 and starts at x = 20, while a box of 300 keeps
        // its size. The lower bound of 1 prevents a division by zero.
        const double scale = std::min(1.0, picture.width() * 0.9 / std::max(1, face.width()));
        const QSizeF size(face.width() * scale, (face.height() + titleHeight) * scale);
        const QPointF corner((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2);
        // From here to restore() the title and the face are drawn in the box's own pixels, with
        // its corner as the origin. Without the restore, the next alert would inherit this one's
        // offset and scale.
        painter.save();
        painter.translate(corner);
        painter.scale(scale, scale);
        if (titleHeight > 0) {
            const QRect titleBar(0, 0, face.width(), titleHeight);
            painter.fillRect(titleBar, box->palette().color(QPalette::Window).darker(115));
            painter.setPen(box->palette().color(QPalette::WindowText));
            QFont bold = box->font();
            bold.setBold(true);
            painter.setFont(bold);
            painter.drawText(titleBar, Qt::AlignCenter, box->windowTitle());
        }
        painter.drawPixmap(QPoint(0, titleHeight), face);
        painter.restore();
    }
}

// An id with no visible box does nothing. The visibility test passes over a box that has closed
// but that Qt has not deleted yet. The answer takes the same path as a click, through the finished
// handler and the loop.
void QtNativeAlert::dismiss(int id) {
    for (auto& open : _impl->open)
        if (open.id == id && open.box && open.box->isVisible()) {
            // No button is clicked, so the box answers as its cancel button.
            open.box->reject();
            return;
        }
}

}  // namespace platform

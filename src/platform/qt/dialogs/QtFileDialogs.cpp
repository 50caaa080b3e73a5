/*
 * Shows file dialogs and hands each result, a path or nothing, to the caller's answer function
 * through a task posted to the runtime. Both public requests go through Impl::show, which also
 * records the dialog so that the destructor can close those still on screen. Dialogs delete
 * themselves on closing, which is why the record holds guarded pointers.
 */
#include "platform/qt/dialogs/QtFileDialogs.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/trace/Trace.hpp"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QString>

#include <vector>

namespace platform {

struct QtFileDialogs::Impl {
    // Dialogs still open; closed with the backend so that no answer outlives it.
    std::vector<QPointer<QFileDialog>> open;

    void show(QFileDialog::AcceptMode mode, const QString& title, const QString& proposedName, Answer answer) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            Trace::error("file dialogs need the widgets application; the dialog is cancelled");
            Runtime::current().post([answer = std::move(answer)] { answer(std::nullopt); });
            return;
        }
        auto* dialog = new QFileDialog(nullptr, title, QDir::homePath());
        dialog->setAcceptMode(mode);
        // Opening accepts one file that exists; saving must also accept a name that does not exist
        // yet.
        dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (!proposedName.isEmpty()) dialog->selectFile(proposedName);
        // After the deletion the QPointer in the list reads null, which the destructor checks.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Any end of the dialog comes here, and a rejected one leaves the path empty. The dialog
        // is also the connection's context, so the captured pointer is valid whenever this runs.
        QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, answer = std::move(answer)](int result) {
            std::optional<std::filesystem::path> chosen;
            const QStringList files = dialog->selectedFiles();
            if (result == QDialog::Accepted && !files.isEmpty())
                chosen = std::filesystem::path(files.front().toStdString());
            // Through the loop, so that the answer has the loop's error rule and never runs inside a call.
            Runtime::current().post([answer, chosen] { answer(chosen); });
        });
        open.emplace_back(dialog);
        dialog->open();
    }
};

QtFileDialogs::QtFileDialogs() : _impl(std::make_unique<Impl>()) {}

QtFileDialogs::~QtFileDialogs() {
    for (auto& dialog : _impl->open)
        if (dialog) {
            // Closing a visible dialog emits finished, which would post an answer; the signal is
            // cut first.
            QObject::disconnect(dialog, &QFileDialog::finished, nullptr, nullptr);
            dialog->close();
        }
}

void QtFileDialogs::askFileToOpen(Answer answer) {
    _impl->show(QFileDialog::AcceptOpen, QStringLiteral("Open a file"), QString(), std::move(answer));
}

void QtFileDialogs::askFileToSave(const std::string& proposedName, Answer answer) {
    _impl->show(QFileDialog::AcceptSave, QStringLiteral("Save as"), QString::fromStdString(proposedName),
                std::move(answer));
}

}  // namespace platform

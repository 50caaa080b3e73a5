/*
 * Answers dialogs from two queues, one for opening and one for saving. A request is recorded and
 * its answer taken from the queue at once, but the answer is delivered in a posted task, after the
 * asking call.
 */
#include "platform/dialogs/ScriptedFileDialogs.hpp"

#include "platform/runtime/Runtime.hpp"

namespace platform {

ScriptedFileDialogs::ScriptedFileDialogs() = default;

void ScriptedFileDialogs::scriptOpenAnswer(std::optional<std::filesystem::path> answer) {
    _openAnswers.push_back(std::move(answer));
}

void ScriptedFileDialogs::scriptSaveAnswer(std::optional<std::filesystem::path> answer) {
    _saveAnswers.push_back(std::move(answer));
}

void ScriptedFileDialogs::askFileToOpen(Answer answer) {
    ++_openDialogsShown;
    answerLater(_openAnswers, std::move(answer));
}

void ScriptedFileDialogs::askFileToSave(const std::string& proposedName, Answer answer) {
    _proposedSaveNames.push_back(proposedName);
    answerLater(_saveAnswers, std::move(answer));
}

void ScriptedFileDialogs::answerLater(std::deque<std::optional<std::filesystem::path>>& script, Answer answer) {
    std::optional<std::filesystem::path> chosen;
    if (!script.empty()) {
        // Taken when asked, not when delivered, so two dialogs opened in a row get successive
        // answers.
        chosen = std::move(script.front());
        script.pop_front();
    }
    // The watch drops the answer if these dialogs are destroyed before the task runs.
    Runtime::current().post([alive = _lifetime.watch(), answer = std::move(answer), chosen = std::move(chosen)] {
        if (alive.alive()) answer(chosen);
    });
}

}  // namespace platform

/*
 * Reads the units and messages of a translation fragment, finds messages by id and dumps them as
 * text. Repeated reads add to the same list.
 */
#include "framework/gui/messagequeuebox/MessageQueueBoxTranslations.hpp"

#include "framework/gui/messagequeuebox/MessageQueueBoxError.hpp"

void MessageQueueBoxTranslations::read(const platform::XmlList& fragment) {
    // Set before the messages are checked, so a refused message leaves the new units in place.
    validResultUnit = fragment.children("validResultUnit").text();
    timeLeftUnit = fragment.children("timeLeftUnit").text();
    maxTimeLeftUnit = fragment.children("maxTimeLeftUnit").text();
    // Collected apart and appended only after the whole loop, so a refusal half-way leaves the
    // stored messages untouched.
    std::vector<QueueBoxMessage> read;
    for (const auto& element : fragment.children("message")) {
        const std::string id = element.attribute("id"), type = element.attribute("type"), body = element.text();
        if (id.empty() || type.empty() || body.empty())
            throw MessageQueueBoxError(ErrorManager::MISSING_PARAMETER,
                                       "Missing message attribute in messageQueueBoxTranslationsXml");
        const int typeId = MessageTypesEnum::getIdOfWord(type);
        // Negative ids stop here, which keeps the cast to unsigned below from turning -1 into a
        // huge type.
        if (typeId < 0)
            throw MessageQueueBoxError(ErrorManager::INVALID_PARAMETER,
                                       "Invalid message type messageQueueBoxTranslationsXml.");
        read.emplace_back(id, body, static_cast<uint32_t>(typeId));
    }
    messages.insert(messages.end(), read.begin(), read.end());
}

std::unique_ptr<QueueBoxMessage> MessageQueueBoxTranslations::getMessage(const std::optional<std::string>& id) const {
    if (!id) return nullptr;
    // The first match wins: when a later fragment repeats an id, its message is stored but not
    // found here.
    for (const auto& message : messages)
        if (message.id() == *id) return std::make_unique<QueueBoxMessage>(message);
    return nullptr;
}

std::string MessageQueueBoxTranslations::toString() const {
    std::string dump = "-------------- MessageQueueBox translations -----------\n";
    for (size_t i = 0; i < messages.size(); ++i)
        dump += std::to_string(i + 1) + ". " + messages[i].id() + " (" +
                MessageTypesEnum::toString(messages[i].type()) + "): " + messages[i].body() + "\n";
    return dump + "validResultUnit: " + validResultUnit + "\n";
}

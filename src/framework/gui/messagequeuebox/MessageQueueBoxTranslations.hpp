#pragma once

#include "framework/gui/messagequeuebox/QueueBoxMessage.hpp"
#include "platform/xml/XmlElement.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The texts of one message queue box, read from its translation fragment.
struct MessageQueueBoxTranslations {
    std::string validResultUnit;
    std::string timeLeftUnit = "s";
    std::string maxTimeLeftUnit = "s (max)";
    std::vector<QueueBoxMessage> messages;

    // Replaces the three units (absent: "") and appends the messages in document order; refusals are
    // MessageQueueBoxError with the texts of the translation checks.
    void read(const platform::XmlList& fragment);
    // A copy of the first message of that id; none for no id or no match.
    std::unique_ptr<QueueBoxMessage> getMessage(const std::optional<std::string>& id) const;
    std::string toString() const;
};

#pragma once

#include "framework/gui/message/Message.hpp"
#include "framework/gui/messagequeuebox/MessageTypesEnum.hpp"

// A message of a queue box: priority 0, a NOTICE unless told otherwise.
class QueueBoxMessage : public Message {
public:
    explicit QueueBoxMessage(std::string id, std::string body = "", uint32_t type = MessageTypesEnum::NOTICE)
        : Message(std::move(id), std::move(body), static_cast<int>(type), 0) {}

    std::string toString() const override;
};

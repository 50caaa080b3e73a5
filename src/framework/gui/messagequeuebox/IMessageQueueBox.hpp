/*
 * Contract for a box that shows messages chosen by id, with one call each for ordinary, success,
 * error and time-left messages, and init to start over.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class IMessageQueueBox {
public:
    virtual ~IMessageQueueBox() = default;

    virtual uint32_t state() const = 0;
    virtual std::string getMessageBodyWithId(const std::optional<std::string>& id) const = 0;
    // A call through this interface takes the default arguments written here, whatever an
    // implementing class declares, so both should state the same values.
    virtual void addMessage(const std::string& messageId, bool clearQueue = false, bool freezeQueue = false) = 0;
    virtual void displaySuccessMessage(const std::string& messageId,
                                       const std::optional<std::string>& leadInMessageId = std::nullopt,
                                       const std::optional<std::string>& resultValue = std::nullopt) = 0;
    virtual void displayErrorMessage(const std::string& messageId,
                                     const std::optional<std::string>& leadInMessageId = std::nullopt) = 0;
    virtual void displayTimeLeftMessage(const std::string& messageId, const std::string& timeLeft,
                                        bool clearQueue = true, bool useMaxTimeLeftUnit = true) = 0;
    virtual void init() = 0;
};

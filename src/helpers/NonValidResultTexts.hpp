#pragma once

#include "framework/gui/message/Message.hpp"
#include "platform/xml/XmlElement.hpp"

#include <string>
#include <vector>

// The texts of the failed-measure page, from the "nonValidResult" page of the console translations:
// one line for the error of the measure, one per warning recorded, and one piece of advice, the
// error's or, when warnings were recorded, that of the most telling one (highest priority, the first
// recorded among equals).
struct NonValidResultTexts {
    std::string mainTitle;
    std::string warningTitle;
    // "• " + prefix + body + "\n" per line.
    std::string warningText;
    std::string adviceText;
    // The closing suggestion; empty after a motion failure without warnings, or when the advice is
    // that of a low frame rate.
    std::string advice2Text;

    // The error id of an ending and a status; combinations that name none (a run that ended without
    // a valid mean under another status, a motion ending with another status) count as the mean
    // heart rate that could not be calculated.
    static std::string errorMessageId(int endingType, int measureStatus);

    static NonValidResultTexts compose(const platform::XmlElement& consoleTranslations, int endingType,
                                       int measureStatus, const std::vector<Message>& warnings);
};

/*
 * Holds the texts of the pop-up, usable before any translation is loaded. MessagePopUp::setUp
 * overwrites a copy of them from XML and stores it only when every mandatory text was found.
 */
#pragma once

#include <string>

// The ten pop-up texts, with their built-in English defaults.
struct MessagePopUpTranslations {
    // A new text also needs an entry in requiredTexts() of MessagePopUp.cpp, or its own read in
    // setUp; otherwise it keeps its default.
    std::string errorMessageTitle = "Error !";
    std::string stdErrorMessage =
        "Application error: the program stopped unexpectedly. We apologize for the inconvenience. Please fill in "
        "our bug report form to help us correct this bug promptly";
    std::string stdIOErrorMessage =
        "Communication error: the program stopped unexpectedly. We apologize for the inconvenience. Please fill in "
        "our bug report form to help us correct this bug promptly";
    std::string stdSecurityErrorMessage =
        "Communication error (domain not allowed): the program stopped unexpectedly. We apologize for the "
        "inconvenience. Please fill in our bug report form to help us correct this bug promptly";
    std::string stdServerErrorMessage =
        "Server application error: the program stopped unexpectedly. We apologize for the inconvenience. Please "
        "fill in our bug report form to help us correct this bug promptly";
    std::string stdDBErrorMessage =
        "Database application error: the program stopped unexpectedly. We apologize for the inconvenience. Please "
        "fill in our bug report form to help us correct this bug promptly";
    std::string fileLoadingMessage = "Loading file...please wait : ";
    std::string warningMessageTitle = "Warning !";
    std::string noticeMessageTitle = "Information";
    // The one default that can outlast a successful setUp, since a translation may leave this
    // label out.
    std::string closeBtnLabel = "Close";
};

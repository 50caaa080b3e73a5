#pragma once

#include <string>

// Locale codes, which are also the suffixes of the translation file names.
struct AppLocaleEnum {
    static constexpr int fr_FR = 1;
    static constexpr int en_EN = 2;
    static constexpr int en_US = 3;
    static constexpr int de_DE = 4;
    static constexpr int es_ES = 5;
    static constexpr int it_IT = 6;
    static constexpr int po_PO = 7;
    static constexpr int cn_CN = 8;
    static constexpr int jp_JP = 9;
    static constexpr int kr_KR = 10;
    static constexpr int ru_RU = 11;

    static std::string toString(int id);
    // -1 when the text names no member.
    static int getId(const std::string& text);
};
